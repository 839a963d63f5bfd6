#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "platform/db/Connection.h"

// How a period of days is read from the journal: the months it covers whole from the totals
// by LUNA, the months it starts or ends inside by day (the lines by DATAINR or the day totals).
// Days are ISO texts and a range stops before its end, so that a DATAINR with a time of day
// falls on its day.
namespace data {

// "yyyy-MM-dd" and "yyyy-MM" (a LUNA) of the day.
QString isoDay(const QDate& day);
QString isoMonth(const QDate& day);

// The lines dated from `from` up to the day before `until`.
struct DayRange {
    QString from;
    QString until;
};

// A month the period starts or ends inside.
struct CutMonth {
    QString luna;    // "yyyy-MM"
    DayRange month;  // all its days
};

struct PeriodSplit {
    // The whole months: LUNA >= fromMonth AND LUNA < untilMonth. fromMonth is empty for a
    // period without a first day; none when it is not below untilMonth (a reversed period).
    QString fromMonth;
    QString untilMonth;
    DayRange wholeDays;  // the same months by day
    // The first day's month unless it is the 1st, then the last day's unless it ends its month
    // (once); listed even when the period, reversed, has no day in them.
    QList<CutMonth> cutMonths;
    // The period's days in those months, in order, adjoining ones as one range, none for a
    // reversed period.
    QList<DayRange> cutDays;

    bool hasWholeMonths() const { return fromMonth < untilMonth; }
};

// The split of the days from `first` to `last`, both included; without `first`, every day up
// to `last`.
PeriodSplit splitPeriod(const std::optional<QDate>& first, const QDate& last);

// "(DATAINR >= ? AND DATAINR < ?)" for each range, joined by OR and the whole put in
// parentheses when there are several; their bounds are appended to `params`. `column` names
// another column of days in place of DATAINR.
QString dayRangesSql(const QList<DayRange>& ranges, platform::db::Params& params,
                     const QString& column = QStringLiteral("DATAINR"));

}  // namespace data
