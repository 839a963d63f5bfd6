/*
 * Cuts a span of days into whole months and the partly covered months at its ends, and turns day
 * ranges into an SQL condition. splitPeriod works on half-open ranges throughout: it moves the
 * inclusive last day on by one, then finds the month bounds from that. Ranges of the same shape go
 * to dayRangesSql, which writes placeholders and appends their bounds in step.
 */
#include "data/PeriodSplit.h"

#include <QStringList>
#include <algorithm>

namespace data {

QString isoDay(const QDate& day) { return day.toString(QStringLiteral("yyyy-MM-dd")); }

QString isoMonth(const QDate& day) { return day.toString(QStringLiteral("yyyy-MM")); }

namespace {

QDate monthOf(const QDate& day) { return QDate(day.year(), day.month(), 1); }

}  // namespace

PeriodSplit splitPeriod(const std::optional<QDate>& first, const QDate& last) {
    // With `last` 2024-03-31, `after` is 2024-04-01 and `until` April, so March counts as whole;
    // with 2024-03-15, `until` stays March and March is cut.
    const QDate after = last.addDays(1);
    const QDate until = monthOf(after);
    PeriodSplit split;
    split.untilMonth = isoMonth(until);
    split.wholeDays.until = isoDay(until);
    const auto cut = [&split](const QDate& month, const QDate& from, const QDate& to) {
        split.cutMonths.push_back({isoMonth(month), {isoDay(month), isoDay(month.addMonths(1))}});
        if (from >= to) return;
        // 2024-01-20 to 2024-02-10 gives 01-20..02-01 and 02-01..02-11, merged here into
        // 01-20..02-11.
        if (!split.cutDays.isEmpty() && split.cutDays.back().until == isoDay(from))
            split.cutDays.back().until = isoDay(to);
        else
            split.cutDays.push_back({isoDay(from), isoDay(to)});
    };

    const bool cutsFirst = first && first->day() != 1;
    if (first) {
        const QDate from = cutsFirst ? monthOf(*first).addMonths(1) : *first;
        split.fromMonth = isoMonth(from);
        split.wholeDays.from = isoDay(from);
        // The smaller end matters when both days share a month: 10 to 20 March must stop at 03-21,
        // not at 04-01.
        if (cutsFirst) cut(monthOf(*first), *first, std::min(from, after));
    }
    const QDate lastMonth = monthOf(last);
    // A month already cut for the first day is not listed again.
    if (after.day() != 1 && !(cutsFirst && monthOf(*first) == lastMonth))
        cut(lastMonth, first ? std::max(lastMonth, *first) : lastMonth, after);
    return split;
}

QString dayRangesSql(const QList<DayRange>& ranges, platform::db::Params& params,
                     const QString& column) {
    QStringList terms;
    for (const DayRange& range : ranges) {
        terms << QStringLiteral("(%1 >= ? AND %1 < ?)").arg(column);
        params.insert(params.end(), {range.from, range.until});
    }
    const QString sql = terms.join(QStringLiteral(" OR "));
    // AND binds tighter than OR, so several ranges need the outer parentheses to stand beside
    // other conditions; no ranges give an empty text.
    return terms.size() > 1 ? QLatin1Char('(') + sql + QLatin1Char(')') : sql;
}

}  // namespace data
