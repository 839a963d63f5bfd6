#pragma once

#include <QString>
#include <optional>

#include "platform/Variant.h"

// Amounts typed by the user, read as the program keeps them.
namespace controls {

class WriteThroughModel;

// The largest amount, either side, that the program keeps: 999.999.999.999,99.
inline constexpr double kLargestAmount = 999999999999.99;

// A typed amount as it is kept: the number (a text read as a Romanian number) rounded to the
// ban, a half away from zero as accountants round (0,125 -> 0,13, -1,005 -> -1,01; the digits
// as typed, not the nearest binary number), lei and currency amounts alike; none for a value that
// is no number (Null and the empty text included) or lies beyond kLargestAmount either side.
std::optional<double> readAmount(const platform::Variant& value);

// The refusal of a text typed into a number field that is no number: "Va rugam introduceti o
// valoare numerica !".
QString noNumberRefusal();

// The refusal of a typed amount, empty when readAmount keeps it: a number beyond the largest
// amount is told the limit ("Suma trebuie sa fie cuprinsa intre -999.999.999.999,99 si
// 999.999.999.999,99 !"), anything else that is no number as noNumberRefusal.
QString amountRefusal(const platform::Variant& value);

// For a beforeColumnUpdate hook of an amount column: keeps the amount typed into the cell as it
// is kept in place of the typed value, so the cell shows it; false, the cell untouched, for a
// value that is no amount.
bool keepAmount(WriteThroughModel& model, int row, int column, const platform::Variant& value);

}  // namespace controls
