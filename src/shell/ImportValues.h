#pragma once

#include <QDate>
#include <QString>

#include "platform/Variant.h"

// The values of an exchange file checked against the head office's columns before the import
// writes them.
namespace shell::importvalues {

// The kind of value a head-office column holds, after its declared type.
enum class Kind { Text, Integer, Real, Date, DateTime, Boolean };
Kind kindOf(const QString& declaredType);

// The value as a column of that kind stores it: a whole number of 64 bits (Integer), a finite
// number (Real), an ISO date "yyyy-MM-dd", with " HH:mm:ss" or "THH:mm:ss" for a time of day
// (Date, DateTime; a Date column keeps a time of day but takes midnight as the date alone), a
// yes/no (Boolean: also 0, 1, -1, "True", "False"); numbers and dates may come as their text.
// Null, and any value for a Text column, as it is. Empty when the value does not fit.
platform::Variant stored(const platform::Variant& value, Kind kind);

// The refusals of the import, naming the file's table, the row (from 1) and the column: a
// value that does not fit the column, and a line dated outside the file's period.
QString mismatchRefusal(const QString& table, int row, const QString& column,
                        const platform::Variant& value, Kind kind);
QString periodRefusal(const QString& table, int row, const QString& column,
                      const platform::Variant& value, const QDate& start, const QDate& end);

}  // namespace shell::importvalues
