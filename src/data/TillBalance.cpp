/*
 * Turns a document, either still in its work table or already in the journal, into signed
 * movements by account and money, then asks about the tills those movements would take below zero.
 * Both sources fill the same map, in which a positive amount raises an account, so the balance
 * check needs no knowledge of where a movement came from. Nothing here writes to the database.
 */
#include "data/TillBalance.h"

#include <QStringList>

#include "controls/AfiseazaMesaj.h"
#include "data/JournalBalance.h"
#include "data/PostingChecks.h"
#include "platform/Format.h"
#include "platform/Rounding.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace data {

namespace {

const QString kRadacinaCasa = QStringLiteral("531");

double suma(const platform::Variant& valoare) {
    return valoare.isNull() ? 0.0 : valoare.toDouble();
}

bool esteCasa(platform::db::Connection& db, const QString& cont) {
    if (cont.isEmpty()) return false;
    // The prefix settles accounts such as 5311 without a query. The others are compared with
    // trimmed journal accounts, so `cont` must come already trimmed, as both builders of movements
    // give it.
    if (cont.startsWith(kRadacinaCasa)) return true;
    return !db.scalar(QStringLiteral("SELECT 1 FROM Vu_JUR WHERE upper(TIP) = 'R' AND "
                                     "trim(CONT) = ? COLLATE NOCASE"),
                      {cont})
                .isNull();
}

}  // namespace

MiscariConturi miscariDocument(platform::db::Connection& db, const DocumentNepostat& d) {
    MiscariConturi rezultat;
    const bool valuta = !d.moneda.isEmpty();
    // A currency row counts twice, under the account in lei and under the account in its currency,
    // because each balance is checked separately.
    const auto adauga = [&](const QString& cont, double lei, double deviza) {
        rezultat[{cont, QString()}] += lei;
        if (valuta) rezultat[{cont, d.moneda}] += deviza;
    };
    double lei = 0, deviza = 0;
    for (platform::db::Recordset rs = db.query(
             QStringLiteral("SELECT trim(CONT), PLATA, INCASARE FROM %1 WHERE UserName = ? "
                            "COLLATE RO_NOCASE")
                 .arg(d.tabel),
             {d.utilizator});
         !rs.eof(); rs.moveNext()) {
        const double plata = suma(rs.value(1));
        const double incasare = suma(rs.value(2));
        // Each side is rounded before and after the rate is applied: 10.01 at 4.9765 gives
        // 49.814765, which counts as 49.81 lei.
        const double inLei = valuta ? platform::laBan(platform::laBan(plata) * d.curs) -
                                          platform::laBan(platform::laBan(incasare) * d.curs)
                                    : plata - incasare;
        adauga(rs.value(0).textOrEmpty(), inLei, plata - incasare);
        lei += inLei;
        deviza += plata - incasare;
    }
    if (d.jurnal.isEmpty()) return rezultat;
    const QString cont =
        db.scalar(QStringLiteral("SELECT CONT FROM Vu_JUR WHERE COD = ?"), {d.jurnal})
            .textOrEmpty();
    // The journal's account takes the opposite of the rows' sum: a row with INCASARE 100 moves its
    // own account by -100 and the journal's by +100.
    if (!faraCont(cont)) adauga(cont.trimmed(), -lei, -deviza);
    return rezultat;
}

MiscariConturi miscariNotaScoasa(platform::db::Connection& db, long ndi) {
    MiscariConturi rezultat;
    for (platform::db::Recordset rs = db.query(
             QStringLiteral("SELECT trim(CONT), trim(COD), total(CREDIT) - total(DEBIT), "
                            "total(DEVCREDIT) - total(DEVDEBIT) FROM Vu_LINII WHERE NDI = ? "
                            "GROUP BY 1, 2"),
             {ndi});
         !rs.eof(); rs.moveNext()) {
        const QString cont = rs.value(0).textOrEmpty();
        const QString cod = rs.value(1).textOrEmpty();
        // Credit minus debit undoes the note: a till debited with 100 gets -100. Lines of one
        // account under several COD values add up in its single lei entry.
        rezultat[{cont, QString()}] += rs.value(2).toDouble();
        if (!cod.isEmpty() && cod.compare(QLatin1String("LEI"), Qt::CaseInsensitive) != 0)
            rezultat[{cont, cod}] += rs.value(3).toDouble();
    }
    return rezultat;
}

QString intrebareSoldCasa(platform::db::Connection& db, const MiscariConturi& miscari,
                          const QDate& zi) {
    QStringList case_;
    for (const auto& [unde, suma] : miscari) {
        // Rounding comes first, so that a tiny remainder of floating-point sums does not count as
        // lowering the till. Movements that lower nothing are then dropped before esteCasa may
        // query.
        const double miscare = platform::laBan(suma);
        if (miscare >= 0 || !esteCasa(db, unde.cont)) continue;
        const SoldMinim minim = soldMinimDeLa(db, unde.cont, zi, unde.moneda, miscare);
        const double sold = platform::laBan(minim.sold);
        // A till left at exactly 0 passes; one holding 50 with a movement of -80 is named with
        // -30.
        if (sold >= 0) continue;
        case_ << QStringLiteral("soldul casei (contul %1) ajunge la %2 %3 pe %4")
                     .arg(unde.cont, platform::formatNumber(sold, 2),
                          unde.moneda.isEmpty() ? QStringLiteral("LEI") : unde.moneda,
                          platform::formatDate(minim.zi));
    }
    if (case_.isEmpty()) return {};
    return QStringLiteral("Dupa acest document ") + case_.join(QStringLiteral(", ")) +
           QStringLiteral(". Soldul casei nu poate fi negativ. Salvati totusi documentul ?");
}

QString intrebareSoldCasa(platform::db::Connection& db, const DocumentNepostat& document) {
    return intrebareSoldCasa(db, miscariDocument(db, document), document.zi);
}

bool confirmaSoldCasa(platform::db::Connection& db, const MiscariConturi& miscari,
                      const QDate& zi) {
    // With no till below zero the text is empty and is still passed on, so the answer yes without
    // a question comes from controls::confirmed.
    return controls::confirmed(intrebareSoldCasa(db, miscari, zi));
}

}  // namespace data
