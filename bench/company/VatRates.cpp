/*
 * Turns a day into indexes of kVatRates and an index into an account code: 4426 with index 3 gives
 * "4426.09".
 */
#include "VatRates.h"

namespace bench {

std::array<std::size_t, 3> vatRatesOn(const QDate& day) {
    if (day >= QDate(2025, 8, 1)) return {0, 1, 1};
    return {2, 3, 4};
}

QString vatAccountOf(const char* root, std::size_t rate) {
    return QStringLiteral("%1.%2")
        .arg(QLatin1String(root))
        .arg(kVatRates[rate], 2, 10, QLatin1Char('0'));
}

}  // namespace bench
