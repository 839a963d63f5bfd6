/*
 * Works out date ranges from the fiscal year. fiscalYearInForce reads the year and refreshes the
 * shared DataInceputExercitiu and DataSfarsitExercitiu; the other functions leave these alone and
 * work on the Period handed to them. The day found by lastEntryInYear can go to upToLastEntry,
 * which itself reads nothing.
 */
#include "data/FiscalYearInForce.h"

#include <algorithm>

#include "data/DatabaseAccess.h"
#include "data/ParametriSocietate.h"
#include "data/PostingChecks.h"
#include "platform/Error.h"

namespace data {

Period fiscalYearInForce() {
    try {
        // Read before either global is assigned, so a failure here leaves the old pair whole.
        const FinancialYear year = readFinancialYear();
        DataInceputExercitiu = year.first.value_or(QDate::currentDate());
        DataSfarsitExercitiu = year.last.value_or(QDate::currentDate());
    } catch (const platform::Error&) {
        // The dates loaded at the login stand.
    }
    return {DataInceputExercitiu, DataSfarsitExercitiu};
}

Period upToToday(const Period& year, const QDate& today) {
    // Ending a year still ahead at today would put its end before its start.
    if (today < year.first) return year;
    return {year.first, initialEndDate(year.last, today)};
}

std::optional<QDate> lastEntryInYear(const Period& year) {
    try {
        // max() yields one row even over no lines, holding NULL, hence no eof() test.
        RecordsetPtr last = DeschideRecordset(
            QStringLiteral("SELECT max(date(DATAINR)) FROM Vu_LINII WHERE DATAINR >= ? AND "
                           "DATAINR < date(?, '+1 day')"),
            {year.first, year.last});
        const platform::Variant day = last->value(0);
        InchideRecordset(last);
        if (day.isNull()) return std::nullopt;
        return day.toDate();
    } catch (const platform::Error&) {
        return std::nullopt;
    }
}

Period upToLastEntry(const Period& year, const QDate& today,
                     const std::optional<QDate>& lastEntry) {
    Period period = upToToday(year, today);
    // With the end at 10 December, an entry of 31 December in the year moves it there; an earlier
    // one changes nothing.
    if (lastEntry && *lastEntry > period.last && *lastEntry <= year.last) period.last = *lastEntry;
    return period;
}

QDate notBeforeYear(const Period& year, const QDate& today) { return std::max(today, year.first); }

Period startingByToday(const Period& year, const QDate& today) {
    return {std::min(year.first, today), year.last};
}

QDate dayInYear(const Period& year, const QDate& today) {
    if (today < year.first) return year.first;
    // An invalid QDate sorts before valid ones, so without isValid() a missing end would be
    // returned as the day.
    if (year.last.isValid() && today > year.last && year.last >= year.first) return year.last;
    return today;
}

}  // namespace data
