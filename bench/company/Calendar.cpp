/*
 * Works out the days a generated journal covers: the start of its period, the working days in it,
 * and whether a day closes its month's work.
 */
#include "Calendar.h"

#include <algorithm>
#include <array>
#include <utility>

namespace bench {

namespace {

// Month and day of the public holidays that fall on the same date every year.
constexpr std::array<std::pair<int, int>, 10> kHolidays = {
    {{1, 1}, {1, 2}, {1, 24}, {5, 1}, {6, 1}, {8, 15}, {11, 30}, {12, 1}, {12, 25}, {12, 26}}};

bool working(const QDate& day) {
    if (day.dayOfWeek() > 5) return false;
    const std::pair<int, int> monthDay{day.month(), day.day()};
    return std::find(kHolidays.begin(), kHolidays.end(), monthDay) == kHolidays.end();
}

}  // namespace

QDate periodStart(const QDate& until, int years) {
    const QDate first(until.year(), until.month(), 1);
    // For one year up to 2026-06-30 this goes back 11 months, to 2025-07-01, so the month of
    // `until` counts as the twelfth.
    return first.addMonths(1 - 12 * years);
}

std::vector<QDate> workingDays(const QDate& from, const QDate& to) {
    std::vector<QDate> days;
    for (QDate day = from; day <= to; day = day.addDays(1))
        if (working(day)) days.push_back(day);
    return days;
}

bool lastWorkingDayOfMonth(const QDate& day) {
    // On the month's last day the range starts after its end, so the list is empty and the answer
    // true.
    return workingDays(day.addDays(1), QDate(day.year(), day.month(), day.daysInMonth())).empty();
}

}  // namespace bench
