/*
 * Sums the journal into monthly realised amounts per budget code. turnovers makes a single grouped
 * query, joining stored monthly totals for whole months with journal lines for cut ones, and
 * realisedByCode then matches its rows against each listed code in memory. hasPrefix is the shared
 * matching rule, used here for journal lines and in the budget execution for budget rows, so a
 * change to it shifts both sides.
 */
#include "management/BudgetRealised.h"

#include "data/PeriodSplit.h"
#include "platform/Rounding.h"
#include "platform/db/Recordset.h"

namespace management {

namespace {

// A CODBUG's debit and credit in a month.
struct Turnover {
    QString codbug;
    int month = 0;
    double debit = 0;
    double credit = 0;
};

// The period's class 6/7 turnovers grouped by CODBUG and month.
QList<Turnover> turnovers(platform::db::Connection& db, const BudgetPeriod& period,
                          int expenseClass, int revenueClass) {
    const data::PeriodSplit split = data::splitPeriod(period.start, period.end);
    // With classes 6 and 7, account 601 passes because it sorts after "6", the bare 6 does not,
    // 707 passes on its first character and 801 fails.
    const QString classes =
        QStringLiteral(" AND CONT > ? AND substr(CONT, 1, 1) <= ? AND CODBUG <> ''");
    // Bound as text, so that the accounts compare character by character and not as numbers.
    const platform::db::Params classParams{QString::number(expenseClass),
                                           QString::number(revenueClass)};
    QStringList parts;
    platform::db::Params params;
    if (split.hasWholeMonths()) {
        parts << QStringLiteral(
                     "SELECT CODBUG, substr(LUNA, 6, 2) AS M, DEBIT AS D, CREDIT AS C "
                     "FROM Vu_RULAJE WHERE LUNA >= ? AND LUNA < ?") +
                     classes;
        // Parameters are appended in step with the SQL parts: here the month range, its end
        // excluded, then the classes.
        params.insert(params.end(), {split.fromMonth, split.untilMonth});
        params.insert(params.end(), classParams.begin(), classParams.end());
    }
    if (!split.cutDays.isEmpty()) {
        // dayRangesSql is handed the parameter list as well, so it must run before the class
        // parameters are added, as its condition stands before theirs.
        const QString days = data::dayRangesSql(split.cutDays, params);
        parts << QStringLiteral(
                     "SELECT CODBUG, substr(DATAINR, 6, 2), DEBIT, CREDIT FROM Vu_LINII "
                     "WHERE ") +
                     days + classes;
        params.insert(params.end(), classParams.begin(), classParams.end());
    }
    QList<Turnover> rows;
    if (parts.isEmpty()) return rows;
    // UNION ALL keeps lines that are equal in all columns; a plain UNION would merge them and lose
    // amounts.
    for (platform::db::Recordset r =
             db.query(QStringLiteral("SELECT CODBUG, CAST(M AS INTEGER), sum(D), sum(C) FROM (%1) "
                                     "GROUP BY CODBUG, M")
                          .arg(parts.join(QStringLiteral(" UNION ALL "))),
                      params);
         !r.eof(); r.moveNext())
        rows.push_back({r.value(0).toText(), r.value(1).toInt(), r.value(2).toDouble(),
                        r.value(3).toDouble()});
    return rows;
}

}  // namespace

bool hasPrefix(const QString& code, const QString& prefix) {
    return code.startsWith(prefix, Qt::CaseInsensitive);
}

QHash<QString, MonthValues> realisedByCode(platform::db::Connection& db, const BudgetPeriod& period,
                                           const QStringList& codes, int expenseClass,
                                           int revenueClass) {
    const QList<Turnover> rows = turnovers(db, period, expenseClass, revenueClass);
    QHash<QString, MonthValues> values;
    for (const QString& listed : codes) {
        const QString code = listed.trimmed();
        // Starts at zero for all months, so a code without journal lines still gets an entry and
        // its old realised values are overwritten with 0. Index 0 stays unused.
        MonthValues sums{};
        // A line counts for every listed code it begins with: 6011 adds to both 60 and 601.
        for (const Turnover& row : rows)
            if (hasPrefix(row.codbug, code)) sums[row.month] += row.debit - row.credit;
        // Ties are judged on the result of laBan, not on the raw sum: 2.5 becomes 2 and 3.5
        // becomes 4.
        for (double& sum : sums) sum = platform::roundHalfEven(platform::laBan(sum), 0);
        values.insert(code, sums);
    }
    return values;
}

}  // namespace management
