/*
 * Rounds a typed value to two decimals, holds it against the largest amount, and then either
 * stores it or words its refusal. readAmount alone decides; amountRefusal and keepAmount both ask
 * it, so a value that is stored is never one that is refused.
 */
#include "controls/Amount.h"

#include <cmath>

#include "controls/WriteThroughModel.h"
#include "platform/Format.h"
#include "platform/Rounding.h"

namespace controls {

std::optional<double> readAmount(const platform::Variant& value) {
    if (value.isNull() || value.isEmpty() || !value.isNumeric()) return std::nullopt;
    const double number = platform::roundHalfAwayFromZero(value.toDouble(), 2);
    // Written as a negated test so that NaN, for which the comparison is false, is refused too.
    if (!(std::fabs(number) <= kLargestAmount)) return std::nullopt;
    // A negative zero equals 0, so it is kept as plain 0.0.
    return number == 0 ? 0.0 : number;
}

QString noNumberRefusal() { return QStringLiteral("Va rugam introduceti o valoare numerica !"); }

QString amountRefusal(const platform::Variant& value) {
    if (readAmount(value)) return {};
    if (value.isNull() || value.isEmpty() || !value.isNumeric()) return noNumberRefusal();
    const QString limit = platform::Format(kLargestAmount, QStringLiteral("Standard"));
    return QStringLiteral("Suma trebuie sa fie cuprinsa intre -%1 si %1 !").arg(limit);
}

bool keepAmount(WriteThroughModel& model, int row, int column, const platform::Variant& value) {
    const std::optional<double> amount = readAmount(value);
    if (!amount) return false;
    model.setFieldValue(row, model.columns().at(static_cast<std::size_t>(column)).field, *amount);
    return true;
}

}  // namespace controls
