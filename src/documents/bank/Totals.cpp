/*
 * Adds up the payment and receipt columns and formats them for the footers. sumeLinii turns a
 * recordset into plain pairs, and pCalculTotaluri sums such pairs wherever they were read from.
 */
#include "documents/bank/Totals.h"

#include "data/DocumentBalance.h"
#include "documents/bank/Cells.h"
#include "platform/Format.h"
#include "platform/db/Recordset.h"

using platform::Variant;

namespace bank {

namespace {

double suma(const Variant& valoare) { return sumaGoala(valoare) ? 0 : valoare.toDouble(); }

QString text(double valoare) { return platform::formatNumber(valoare, 2); }

}  // namespace

TotaluriBanca pCalculTotaluri(const std::vector<SumeLinie>& linii) {
    TotaluriBanca t;
    for (const SumeLinie& linie : linii) {
        t.totalPlata += suma(linie.plata);
        t.totalIncasare += suma(linie.incasare);
    }
    t.subsolPlata = text(t.totalPlata);
    t.subsolIncasare = text(t.totalIncasare);
    // The balance is taken from the raw sums, not from the footer texts: payments of 100 and
    // receipts of 250 give 150 in Sold D and 0 in Sold C.
    const data::SolduriDocument sold = data::solduriDocument(t.totalPlata, t.totalIncasare);
    t.soldDebitor = sold.debitor;
    t.soldCreditor = sold.creditor;
    return t;
}

std::vector<SumeLinie> sumeLinii(platform::db::Recordset linii) {
    std::vector<SumeLinie> sume;
    // Rewinds first, so the position the recordset arrives in does not cut off lines.
    for (linii.moveFirst(); !linii.eof(); linii.moveNext())
        sume.push_back({linii[QStringLiteral("PLATA")], linii[QStringLiteral("INCASARE")]});
    return sume;
}

}  // namespace bank
