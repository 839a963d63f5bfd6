/*
 * Adds up a voucher's two columns, derives the two balance texts from the totals, and uses those
 * texts to propose the amount that balances the current line. The texts are parsed back, so the
 * proposal equals what the user sees.
 */
#include "vouchers/Totals.h"

#include "data/DocumentBalance.h"
#include "platform/Error.h"
#include "platform/Format.h"
#include "platform/Rounding.h"

using platform::Variant;

namespace vouchers {

namespace {

double sumaTotal(const Variant& valoare) { return valoare.isNull() ? 0 : valoare.toDouble(); }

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
        // Rounding comes before adding: two lines of 0.004 total 0.00, not 0.01.
        t.totalDebit += platform::laBan(sumaTotal(linie.plata));
        t.totalCredit += platform::laBan(sumaTotal(linie.incasare));
    }
    const data::SolduriDocument sold = data::solduriDocument(t.totalDebit, t.totalCredit);
    t.soldDebitor = sold.debitor;
    t.soldCreditor = sold.creditor;
    return t;
}

Soldare soldare(const Variant& plata, const Variant& incasare, const TotaluriDiverse& totaluri) {
    if (sumaTotal(plata) != 0 || sumaTotal(incasare) != 0)
        return {QStringLiteral("Va rugam introduceti un cont pentru soldare !")};
    double soldC = 0;
    // Debits of 150 against credits of 100 show 50 in Sold C, which goes on the credit. Text that
    // cannot be parsed here falls through to the debit.
    if (platform::parseRomanianNumber(totaluri.soldCreditor, &soldC) && soldC > 0)
        return {QString(), true, soldC};
    return {QString(), false, citesteText(totaluri.soldDebitor)};
}

}  // namespace vouchers
