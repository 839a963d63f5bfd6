/*
 * Turns two sums into the two balance texts: payments 100 against receipts 40 give d = -60, so
 * creditor shows 60 and debitor 0.
 */
#include "data/DocumentBalance.h"

#include "platform/Format.h"
#include "platform/Rounding.h"

namespace data {

SolduriDocument solduriDocument(double plati, double incasari) {
    const auto text = [](double valoare) { return platform::formatNumber(valoare, 2); };
    const double d = platform::roundHalfEven(incasari - plati, 3);
    if (d >= 0) return {text(d), text(0)};
    return {text(0), text(platform::roundHalfEven(plati - incasari, 3))};
}

}  // namespace data
