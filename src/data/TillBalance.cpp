#include "data/TillBalance.h"

#include <QStringList>
#include <map>

#include "controls/AfiseazaMesaj.h"
#include "data/JournalBalance.h"
#include "data/ParametriSocietate.h"
#include "data/PostingChecks.h"
#include "platform/Format.h"
#include "platform/MessageCodes.h"
#include "platform/Rounding.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace data {

namespace {

// The document's movement of each account, debit minus credit: its rows', and the journal's
// account's against their sum.
MiscariConturi miscari(platform::db::Connection& db, const DocumentNepostat& d) {
    MiscariConturi rezultat;
    double total = 0;
    for (platform::db::Recordset rs = db.query(
             QStringLiteral("SELECT trim(CONT), total(PLATA) - total(INCASARE) FROM %1 WHERE "
                            "UserName = ? COLLATE RO_NOCASE GROUP BY trim(CONT)")
                 .arg(d.tabel),
             {d.utilizator});
         !rs.eof(); rs.moveNext()) {
        const double suma = rs.value(1).toDouble();
        rezultat[rs.value(0).textOrEmpty()] += suma;
        total += suma;
    }
    if (d.jurnal.isEmpty()) return rezultat;
    const QString cont =
        db.scalar(QStringLiteral("SELECT CONT FROM Vu_JUR WHERE COD = ?"), {d.jurnal})
            .textOrEmpty();
    if (!faraCont(cont)) rezultat[cont.trimmed()] -= total;
    return rezultat;
}

bool esteCasa(platform::db::Connection& db, const QString& cont, const QString& radacina) {
    if (cont.isEmpty()) return false;
    if (!faraCont(radacina) && cont.startsWith(radacina.trimmed(), Qt::CaseInsensitive))
        return true;
    return !db.scalar(QStringLiteral("SELECT 1 FROM Vu_JUR WHERE upper(TIP) = 'R' AND "
                                     "trim(CONT) = ? COLLATE NOCASE"),
                      {cont})
                .isNull();
}

bool confirma(const QString& intrebare) {
    return intrebare.isEmpty() ||
           controls::AfiseazaMesaj(intrebare, platform::kMsgYesNo | platform::kMsgQuestion |
                                                  platform::kMsgDefaultButton2) ==
               platform::kAnswerYes;
}

}  // namespace

QString intrebareSoldCasa(platform::db::Connection& db, const MiscariConturi& miscari,
                          const QDate& zi, const QString& moneda, const QString& radacinaCasa) {
    const QString numeMoneda = moneda.isEmpty() ? QStringLiteral("LEI") : moneda;
    QStringList case_;
    for (const auto& [cont, suma] : miscari) {
        const double miscare = platform::laBan(suma);
        if (miscare >= 0 || !esteCasa(db, cont.trimmed(), radacinaCasa)) continue;
        const SoldMinim minim = soldMinimDeLa(db, cont.trimmed(), zi, moneda, miscare);
        const double sold = platform::laBan(minim.sold);
        if (sold >= 0) continue;
        case_ << QStringLiteral("soldul casei (contul %1) ajunge la %2 %3 pe %4")
                     .arg(cont.trimmed(), platform::formatNumber(sold, 2), numeMoneda,
                          platform::formatDate(minim.zi));
    }
    if (case_.isEmpty()) return {};
    return QStringLiteral("Dupa acest document ") + case_.join(QStringLiteral(", ")) +
           QStringLiteral(". Soldul casei nu poate fi negativ. Salvati totusi documentul ?");
}

QString intrebareSoldCasa(platform::db::Connection& db, const DocumentNepostat& document,
                          const QString& radacinaCasa) {
    return intrebareSoldCasa(db, miscari(db, document), document.zi, document.moneda, radacinaCasa);
}

bool confirmaSoldCasa(platform::db::Connection& db, const DocumentNepostat& document) {
    return confirma(intrebareSoldCasa(db, document, ContCasa));
}

bool confirmaSoldCasa(platform::db::Connection& db, const MiscariConturi& miscari, const QDate& zi,
                      const QString& moneda) {
    return confirma(intrebareSoldCasa(db, miscari, zi, moneda, ContCasa));
}

}  // namespace data
