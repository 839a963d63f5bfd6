#pragma once

#include <QDate>
#include <optional>

// What the report windows propose: the fiscal year the company file holds now.
namespace data {

struct Period {
    QDate first;
    QDate last;
};

// DATAIN and DATASN of vu_PAR as the company file holds them now, so that a year reopened since
// the login, by this instance or another, is the one proposed; DataInceputExercitiu and
// DataSfarsitExercitiu take them. A date not set gives today, as at the login; a file that cannot
// be read leaves the dates loaded at the login.
Period fiscalYearInForce();

// The year up to today when today lies inside it, else the whole year.
Period upToToday(const Period& year, const QDate& today);

// The day of the last posted line inside the year; none without one, or when the company file
// cannot be read.
std::optional<QDate> lastEntryInYear(const Period& year);

// upToToday, its end moved on to `lastEntry` when that comes later inside the year, so that a
// note dated ahead of today (the year-end closings) is not left out.
Period upToLastEntry(const Period& year, const QDate& today, const std::optional<QDate>& lastEntry);

// Today, or the year's first day when today comes before the year (a year reopened ahead of the
// calendar).
QDate notBeforeYear(const Period& year, const QDate& today);

// The year, its start brought back to today when the year begins after it (a year reopened ahead
// of the calendar): what a window that refuses a start after today proposes.
Period startingByToday(const Period& year, const QDate& today);

// The day a document window proposes: today brought inside the year (its first day before it,
// its last day after it).
QDate dayInYear(const Period& year, const QDate& today);

}  // namespace data
