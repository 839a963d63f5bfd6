#include "documents/bank/Totals.h"

#include "documents/bank/Cells.h"
#include "platform/Format.h"
#include "platform/Rounding.h"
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
    const double d = platform::roundHalfEven(t.totalIncasare - t.totalPlata, 3);
    if (d >= 0) {
        t.soldDebitor = text(d);
        t.soldCreditor = text(0);
    } else {
        t.soldDebitor = text(0);
        t.soldCreditor = text(platform::roundHalfEven(t.totalPlata - t.totalIncasare, 3));
    }
    return t;
}

std::vector<SumeLinie> sumeLinii(platform::db::Recordset linii) {
    std::vector<SumeLinie> sume;
    for (linii.moveFirst(); !linii.eof(); linii.moveNext())
        sume.push_back({linii[QStringLiteral("PLATA")], linii[QStringLiteral("INCASARE")]});
    return sume;
}

}  // namespace bank
