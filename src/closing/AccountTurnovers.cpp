/*
 * Sums turnovers per account with a single query over month totals and, when the period cuts a
 * month, day totals. The SQL text and its positional parameters grow side by side, so each added
 * condition must keep both in the same order.
 */
#include "closing/AccountTurnovers.h"

#include "data/OpenLines.h"
#include "data/PeriodSplit.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace closing {

QDate monthBegin(const QDate& day) { return QDate(day.year(), day.month(), 1); }

// Going through the first of the month keeps short months right: 31 January gives 1 January, 1
// February, then 31 January.
QDate monthEnd(const QDate& day) { return monthBegin(day).addMonths(1).addDays(-1); }

std::vector<AccountTurnover> accountTurnovers(platform::db::Connection& db, const QString& prefix,
                                              const std::optional<QDate>& first,
                                              const QDate& last) {
    const QString pattern = data::tiparPrefix(prefix);
    const data::PeriodSplit split = data::splitPeriod(first, last);

    QString sql = QStringLiteral(
        "SELECT CONT, DEBIT AS D, CREDIT AS C FROM Vu_RULAJE "
        "WHERE CONT LIKE ? ESCAPE '\\' AND LUNA IS NOT NULL AND LUNA < ?");
    platform::db::Params params{pattern, split.untilMonth};
    if (first) {
        sql += QStringLiteral(" AND LUNA >= ?");
        params.push_back(split.fromMonth);
    }
    if (!split.cutDays.isEmpty()) {
        // The pattern is bound before dayRangesSql receives the parameters, because its
        // placeholder comes first in this branch.
        params.push_back(pattern);
        sql += QStringLiteral(
                   " UNION ALL SELECT CONT, DEBIT, CREDIT FROM Vu_RULAJE_ZI "
                   "WHERE CONT LIKE ? ESCAPE '\\' AND %1")
                   .arg(data::dayRangesSql(split.cutDays, params, QStringLiteral("ZI")));
    }
    std::vector<AccountTurnover> rows;
    // The outer sum joins an account's month and day rows into one; coalesce gives 0 where the
    // amounts are all null.
    for (platform::db::Recordset r = db.query(
             QStringLiteral("SELECT CONT, coalesce(sum(D), 0), coalesce(sum(C), 0) FROM (%1) "
                            "GROUP BY CONT ORDER BY CONT")
                 .arg(sql),
             params);
         !r.eof(); r.moveNext())
        rows.push_back({r.value(0).toText(), r.value(1).toDouble(), r.value(2).toDouble()});
    return rows;
}

}  // namespace closing
