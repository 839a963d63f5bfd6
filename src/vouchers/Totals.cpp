#include "vouchers/Totals.h"

#include "platform/Error.h"
#include "platform/Format.h"
#include "platform/Rounding.h"

using platform::Variant;

namespace vouchers {

namespace {

double suma(const Variant& valoare) { return valoare.isNull() ? 0 : valoare.toDouble(); }

double citesteText(const QString& text) {
    double valoare = 0;
    if (!platform::parseRomanianNumber(text, &valoare))
        throw platform::Error(platform::kErrTypeMismatch, QStringLiteral("Type mismatch"));
    return valoare;
}

}  // namespace

QString textSuma(double valoare) { return platform::formatNumber(valoare, 2); }

TotaluriDiverse Total(const std::vector<SumeLinie>& linii) {
    TotaluriDiverse t;
    for (const SumeLinie& linie : linii) {
        t.totalDebit += suma(linie.plata);
        t.totalCredit += suma(linie.incasare);
    }
    const double d = platform::roundHalfEven(t.totalCredit - t.totalDebit, 3);
    if (d >= 0) {
        t.soldDebitor = textSuma(d);
        t.soldCreditor = textSuma(0);
    } else {
        t.soldDebitor = textSuma(0);
        t.soldCreditor = textSuma(platform::roundHalfEven(t.totalDebit - t.totalCredit, 3));
    }
    return t;
}

Soldare soldare(const Variant& plata, const Variant& incasare, const TotaluriDiverse& totaluri) {
    if (suma(plata) != 0 || suma(incasare) != 0)
        return {QStringLiteral("Va rugam introduceti un cont pentru soldare !")};
    double soldC = 0;
    if (platform::parseRomanianNumber(totaluri.soldCreditor, &soldC) && soldC > 0)
        return {QString(), true, soldC};
    return {QString(), false, citesteText(totaluri.soldDebitor)};
}

}  // namespace vouchers
