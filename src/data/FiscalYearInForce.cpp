#include "data/FiscalYearInForce.h"

#include <algorithm>

#include "data/ParametriSocietate.h"
#include "data/PostingChecks.h"
#include "platform/Error.h"

namespace data {

Period fiscalYearInForce() {
    try {
        const FinancialYear year = readFinancialYear();
        DataInceputExercitiu = year.first.value_or(QDate::currentDate());
        DataSfarsitExercitiu = year.last.value_or(QDate::currentDate());
    } catch (const platform::Error&) {
        // The dates loaded at the login stand.
    }
    return {DataInceputExercitiu, DataSfarsitExercitiu};
}

Period upToToday(const Period& year, const QDate& today) {
    if (today < year.first) return year;
    return {year.first, initialEndDate(year.last, today)};
}

QDate notBeforeYear(const Period& year, const QDate& today) { return std::max(today, year.first); }

}  // namespace data
