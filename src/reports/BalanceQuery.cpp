#include "reports/BalanceQuery.h"

#include <QStringList>

#include "data/OpenLines.h"
#include "data/PeriodSplit.h"

namespace reports {

namespace {

using data::isoDay;
using data::isoMonth;
using platform::db::Params;

// Rows (K key, R reopening, W 0 before the start / 1 in the period / 2 after the end, D, C)
// of one source, with the filters every source shares.
struct Source {
    QString sql;
    Params params;
};

void addFilters(const BalanceQuery& q, Source& s) {
    if (!q.costCentre.isEmpty()) {
        s.sql += QStringLiteral(" AND CODBUG = ?");
        s.params.push_back(q.costCentre);
    }
    if (q.inCurrency) {
        s.sql += QStringLiteral(" AND COD = ?");
        s.params.push_back(q.currency);
    }
}

// The lines themselves: the key and the period from each line.
Source fromLines(const BalanceQuery& q, const QString& key, const QString& amounts,
                 const QString& where, const Params& whereParams) {
    Source s{QStringLiteral("SELECT %1, (DOC IS NOT NULL AND lower(DOC) = 'redeschidere'), "
                            "CASE WHEN DATAINR < ? THEN 0 WHEN DATAINR < ? THEN 1 ELSE 2 END, "
                            "%2 FROM Vu_LINII WHERE %3")
                 .arg(key, amounts, where),
             {isoDay(q.start), isoDay(q.end.addDays(1))}};
    s.params.insert(s.params.end(), whereParams.begin(), whereParams.end());
    addFilters(q, s);
    return s;
}

// Account balances: whole months from Vu_RULAJE, the cut months from the lines.
QList<Source> accountSources(const BalanceQuery& q, const QString& debit, const QString& credit) {
    const QString key = QStringLiteral("substr(CONT, 1, ?)");
    const QString amounts = QStringLiteral("coalesce(%1, 0), coalesce(%2, 0)").arg(debit, credit);
    // The months the period only partly covers: their lines are read one by one, the other
    // months from the journal totals.
    const QList<data::CutMonth> cut = data::splitPeriod(q.start, q.end).cutMonths;

    Source totals{QStringLiteral("SELECT %1, REDESCHIDERE, CASE WHEN LUNA < ? THEN 0 "
                                 "WHEN LUNA <= ? THEN 1 ELSE 2 END, %2, %3 FROM Vu_RULAJE "
                                 "WHERE 1 = 1")
                      .arg(key, debit, credit),
                  {q.groupingLength, isoMonth(q.start), isoMonth(q.end)}};
    QList<data::DayRange> months;
    for (const data::CutMonth& month : cut) {
        totals.sql += QStringLiteral(" AND (LUNA IS NULL OR LUNA <> ?)");
        totals.params.push_back(month.luna);
        months << month.month;
    }
    addFilters(q, totals);
    if (cut.isEmpty()) return {totals};

    Params rangeParams;
    const QString ranges = data::dayRangesSql(months, rangeParams);
    Source lines = fromLines(q, key, amounts, ranges, rangeParams);
    lines.params.insert(lines.params.begin(), q.groupingLength);
    return {totals, lines};
}

// Partner balances: the lines under the root account (a prefix, its wildcards taken as text).
Source partnerSource(const BalanceQuery& q, const QString& debit, const QString& credit) {
    return fromLines(q, QStringLiteral("TERT"),
                     QStringLiteral("coalesce(%1, 0), coalesce(%2, 0)").arg(debit, credit),
                     QStringLiteral("CONT LIKE ? ESCAPE '\\'"), {data::tiparPrefix(q.root)});
}

// The sums by key: SI the opening balances or the turnovers before the start, R the period's
// turnovers without reopening lines, T everything up to the end (Null without such a line).
QString sums(bool openingBalances) {
    const QString first = openingBalances ? QStringLiteral("R = 1") : QStringLiteral("W = 0");
    return QStringLiteral(
               "SELECT K, coalesce(round(sum(CASE WHEN %1 THEN D END), 4), 0) AS SID, "
               "coalesce(round(sum(CASE WHEN %1 THEN C END), 4), 0) AS SIC, "
               "coalesce(round(sum(CASE WHEN W = 1 AND R = 0 THEN D END), 4), 0) AS RD, "
               "coalesce(round(sum(CASE WHEN W = 1 AND R = 0 THEN C END), 4), 0) AS RC, "
               "round(sum(CASE WHEN W < 2 THEN D END), 4) AS TD, "
               "round(sum(CASE WHEN W < 2 THEN C END), 4) AS TC FROM S GROUP BY K")
        .arg(first);
}

}  // namespace

platform::db::Recordset balanceRows(platform::db::Connection& connection, const BalanceQuery& q) {
    const QString debit = q.inCurrency ? QStringLiteral("DEVDEBIT") : QStringLiteral("DEBIT");
    const QString credit = q.inCurrency ? QStringLiteral("DEVCREDIT") : QStringLiteral("CREDIT");
    const QList<Source> sources = q.partners ? QList<Source>{partnerSource(q, debit, credit)}
                                             : accountSources(q, debit, credit);

    QStringList parts;
    Params params;
    for (const Source& s : sources) {
        parts << s.sql;
        params.insert(params.end(), s.params.begin(), s.params.end());
    }
    const QString master =
        q.partners ? QStringLiteral(
                         "M.COD AS Cod, %1, M.NUME AS Nume, M.CODVECHI AS CodTert FROM Vu_TER M "
                         "JOIN A ON M.COD = A.K")
                   : QStringLiteral(
                         "M.CONT AS Cont, %1, M.TITLU AS Titlu FROM Vu_PC M JOIN A ON "
                         "M.CONT = A.K WHERE M.CONT >= ? AND M.CONT <= ?");
    if (!q.partners) params.insert(params.end(), {q.lowerAccount, q.upperAccount});
    const QString amounts = QStringLiteral(
        "A.SID AS SinD, A.SIC AS SinC, A.RD AS RcD, A.RC AS RcC, A.TD AS TD, A.TC AS TC, "
        "CASE WHEN A.TD IS NULL THEN NULL WHEN A.TD - A.TC > 0 THEN round(A.TD - A.TC, 4) "
        "ELSE 0 END AS SD, CASE WHEN A.TD IS NULL THEN NULL WHEN A.TD - A.TC < 0 "
        "THEN round(A.TC - A.TD, 4) ELSE 0 END AS SC");
    const QString sql =
        QStringLiteral(
            "WITH S (K, R, W, D, C) AS (%1), A AS (%2) SELECT * FROM (SELECT %3) "
            "WHERE SinD <> 0 OR SinC <> 0 OR RcD <> 0 OR RcC <> 0 OR TD <> 0 "
            "OR TC <> 0 OR SD <> 0 OR SC <> 0 ORDER BY %4")
            .arg(parts.join(QStringLiteral(" UNION ALL ")), sums(q.openingBalances),
                 master.arg(amounts), q.partners ? QStringLiteral("Nume") : QStringLiteral("Cont"));
    return connection.query(sql, params);
}

}  // namespace reports
