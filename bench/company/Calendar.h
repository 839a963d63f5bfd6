#pragma once

#include <QDate>
#include <vector>

namespace bench {

// First day of the period that ends with `until` and spans `years` whole months back: the
// twelve months up to until's month for one year.
QDate periodStart(const QDate& until, int years);

// Monday to Friday from `from` to `to`, without the fixed public holidays.
std::vector<QDate> workingDays(const QDate& from, const QDate& to);

// True when no working day follows `day` in its month.
bool lastWorkingDayOfMonth(const QDate& day);

}  // namespace bench
