/*
 * Keeps a half-typed invoice for each user, in one table for purchases and another for sales, so
 * that it can be reopened later. Saving replaces the user's row, reading turns it back into box
 * texts and options, and deleting drops it. The column names in kColoane and the values bound in
 * the save must stay in step with Camp and with the column list.
 */
#include "documents/invoices/Pending.h"

#include "platform/Error.h"
#include "platform/Variant.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace invoices {

namespace {

using platform::Variant;

// The pending-row column of each box, in Camp order.
const char* const kColoane[kNumarCampuri] = {"COD",   "JURNAL", "CONT",    "TERT", "DOC",
                                             "MARCA", "EXPL",   "FARATVA", "TVA",  "TOTAL",
                                             "CURS",  "CODBUG", "CONTTVA"};

// Shared by the read, the save and the delete, so that they all match the same rows. The leading
// space separates it from the table name put before it.
const QString kAlUtilizatorului = QStringLiteral(" WHERE Utilizator = ? COLLATE RO_NOCASE");

// A column as its box shows it: Null and the empty text give an empty box, numbers their
// Romanian text.
QString textCaseta(const Variant& valoare) {
    if (valoare.isNull() || valoare.isEmpty()) return {};
    return valoare.toText();
}

// The number in an amount box, 0 when it holds none.
double sumaSau0(const QString& text) {
    double valoare = 0;
    return platform::parseRomanianNumber(text, &valoare) ? valoare : 0;
}

}  // namespace

std::optional<RandPending> citestePending(platform::db::Connection& db, TipFactura tip,
                                          const QString& utilizator, const QDate& azi) {
    const bool cumparare = tip == TipFactura::Cumparare;
    platform::db::Recordset rand = db.query(
        QStringLiteral("SELECT * FROM ") + varianta(tip).tabel + kAlUtilizatorului, {utilizator});
    // No row means that this user has no pending invoice of this kind.
    if (rand.eof()) return std::nullopt;

    RandPending p;
    for (int i = 0; i < kNumarCampuri; ++i)
        p.campuri[i] = textCaseta(rand.value(QString::fromLatin1(kColoane[i])));
    QString& curs = p.campuri[static_cast<int>(Camp::CURS)];
    // A missing rate is shown as "0", unlike the other boxes, which stay empty.
    if (curs.isEmpty()) curs = QStringLiteral("0");

    const Variant dataInr = rand.value(QStringLiteral("DATAINR"));
    p.dataInr = dataInr.isNull() ? azi : dataInr.toDate();
    const Variant scadenta = rand.value(QStringLiteral("DATASCAD"));
    p.dataScadenta = scadenta.isNull() ? scadentaImplicita(azi) : scadenta.toDate();

    const QString cod = p.campuri[static_cast<int>(Camp::COD)].trimmed();
    // The choice of money has no column of its own and is derived from the code: "EUR" gives
    // currency, while an empty code or "lei" in any letter case gives lei.
    p.valuta = !cod.isEmpty() && cod.compare(QLatin1String("LEI"), Qt::CaseInsensitive) != 0;
    if (cumparare) {
        const Variant tipFur = rand.value(QStringLiteral("TIPFUR"));
        // The save writes 2 for a fixed-asset supplier and 1 for another; Null counts as 1. These
        // two columns are read and written for purchases alone.
        p.furnizorImobilizari = !tipFur.isNull() && tipFur.toDouble() != 1;
        const Variant tvaInc = rand.value(QStringLiteral("TVAINC"));
        p.tvaInc = !tvaInc.isNull() && tvaInc.toBool();
    }
    // Rebuilt in the form of a picker entry, which intrareCota can split again: account "4426"
    // with rate 19 gives "4426_19".
    p.intrareCota = p.campuri[static_cast<int>(Camp::CONTTVA)] + QLatin1Char('_') +
                    textCaseta(rand.value(QStringLiteral("COTATVA")));
    return p;
}

void SalvareTemporaraDate(platform::db::Connection& db, TipFactura tip, const QString& utilizator,
                          const Factura& factura) {
    const bool cumparare = tip == TipFactura::Cumparare;
    // Every value is converted before anything is deleted.
    const QString tert = factura.camp(Camp::TERT).trimmed();
    // A blank partner is stored as Null instead of being converted to a number.
    const Variant codTert = tert.isEmpty() ? Variant::null() : Variant(Variant(tert).toInt64());
    // An invoice in lei stores "LEI" whatever the code box holds, and citestePending relies on
    // this to restore the choice.
    const Variant cod = factura.valuta ? Variant(factura.camp(Camp::COD)) : Variant("LEI");
    // Raises Type mismatch when a currency invoice has no number as its rate; the row saved
    // earlier is then still in place.
    const double curs = cursFactura(factura);

    // The order is that of the column list below. DOC is bound twice, the second time for
    // DOCEXPLICATIE, and an amount box without a number is stored as 0.
    platform::db::Params valori{utilizator,
                                factura.camp(Camp::JURNAL),
                                factura.dataInr,
                                factura.camp(Camp::CONT),
                                codTert,
                                cod,
                                curs,
                                factura.camp(Camp::DOC),
                                factura.camp(Camp::MARCA),
                                factura.camp(Camp::EXPL),
                                factura.camp(Camp::DOC),
                                sumaSau0(factura.camp(Camp::FARATVA)),
                                sumaSau0(factura.camp(Camp::TVA)),
                                sumaSau0(factura.camp(Camp::TOTAL)),
                                factura.camp(Camp::CODBUG),
                                factura.camp(Camp::CONTTVA),
                                factura.procentTva,
                                factura.dataScadenta};
    QString coloane = QStringLiteral(
        "Utilizator, JURNAL, DATAINR, CONT, TERT, COD, CURS, DOC, MARCA, EXPL, DOCEXPLICATIE, "
        "FARATVA, TVA, TOTAL, CODBUG, CONTTVA, COTATVA, DATASCAD");
    if (cumparare) {
        coloane += QStringLiteral(", TVAINC, TIPFUR");
        valori.emplace_back(factura.tvaInc);
        valori.emplace_back(factura.furnizorImobilizari ? 2 : 1);
    }
    QStringList semne;
    // One marker for each value: 18 for a sale, 20 for a purchase.
    for (std::size_t i = 0; i < valori.size(); ++i) semne << QStringLiteral("?");

    const QString& tabel = varianta(tip).tabel;
    // Delete and insert share one transaction, so a failed insert does not cost the user the
    // previous row.
    platform::db::Transaction tranzactie(db);
    db.execute(QStringLiteral("DELETE FROM ") + tabel + kAlUtilizatorului, {utilizator});
    db.execute(QStringLiteral("INSERT INTO ") + tabel + QStringLiteral(" (") + coloane +
                   QStringLiteral(") VALUES (") + semne.join(QStringLiteral(", ")) +
                   QLatin1Char(')'),
               valori);
    tranzactie.commit();
}

void stergePending(platform::db::Connection& db, TipFactura tip, const QString& utilizator) {
    // Touches just the table of this kind; the user's pending invoice of the other kind stays.
    // With no row there is nothing to delete and no error.
    db.execute(QStringLiteral("DELETE FROM ") + varianta(tip).tabel + kAlUtilizatorului,
               {utilizator});
}

}  // namespace invoices
