#include "closing/AccountTurnovers.h"

#include <QStringList>

#include "data/OpenLines.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace closing {

namespace {

using platform::db::Params;

QString isoDay(const QDate& day) { return day.toString(QStringLiteral("yyyy-MM-dd")); }
QString isoMonth(const QDate& day) { return day.toString(QStringLiteral("yyyy-MM")); }

// A stretch of days read from the lines: from `from` to the day before `until`.
struct Days {
    QDate from;
    QDate until;
};

}  // namespace

QDate monthBegin(const QDate& day) { return QDate(day.year(), day.month(), 1); }

QDate monthEnd(const QDate& day) { return monthBegin(day).addMonths(1).addDays(-1); }

std::vector<AccountTurnover> accountTurnovers(platform::db::Connection& db, const QString& prefix,
                                              const std::optional<QDate>& first,
                                              const QDate& last) {
    const QString pattern = data::tiparPrefix(prefix);
    const QDate end = last.addDays(1);
    QList<Days> cut;
    if (first && first->day() != 1)
        cut << Days{*first, std::min(monthBegin(*first).addMonths(1), end)};
    if (end.day() != 1 && !(first && first->day() != 1 && monthBegin(*first) == monthBegin(last)))
        cut << Days{first ? std::max(monthBegin(last), *first) : monthBegin(last), end};

    QString totals = QStringLiteral(
        "SELECT CONT, DEBIT AS D, CREDIT AS C FROM Vu_RULAJE "
        "WHERE CONT LIKE ? ESCAPE '\\' AND LUNA IS NOT NULL AND LUNA < ?");
    Params params{pattern, isoMonth(monthBegin(end))};
    if (first) {
        totals += QStringLiteral(" AND LUNA >= ?");
        params.push_back(isoMonth(*first));
    }
    for (const Days& days : cut) {
        totals += QStringLiteral(" AND LUNA <> ?");
        params.push_back(isoMonth(days.from));
    }
    QString sql = totals;
    if (!cut.isEmpty()) {
        QStringList ranges;
        params.push_back(pattern);
        for (const Days& days : cut) {
            ranges << QStringLiteral("(DATAINR >= ? AND DATAINR < ?)");
            params.insert(params.end(), {isoDay(days.from), isoDay(days.until)});
        }
        sql += QStringLiteral(
                   " UNION ALL SELECT CONT, DEBIT, CREDIT FROM Vu_LINII "
                   "WHERE CONT LIKE ? ESCAPE '\\' AND (%1)")
                   .arg(ranges.join(QStringLiteral(" OR ")));
    }
    std::vector<AccountTurnover> rows;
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
