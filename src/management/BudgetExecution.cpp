/*
 * Recomputes vu_CC_VAL for a period and reads back the rows of the grid. budgetPass drives it:
 * budgetCodes lists the codes, realisedByCode sums the journal for them, writeRealised stores the
 * month columns, writeTotals adds them up and budgetRows selects the result. The order matters,
 * because the totals are computed in SQL from the R columns just stored. monthStarts is the one
 * source of the period's months, both for the columns written and for those summed.
 */
#include "management/BudgetExecution.h"

#include <algorithm>

#include "management/BudgetColumns.h"
#include "management/BudgetRealised.h"
#include "platform/Error.h"
#include "platform/db/Transaction.h"

namespace management {

namespace {

// The grid's column as the display query selects it.
QString columnExpression(int position, const QString& field) {
    // The three group columns are cut from the code itself: position 1 gives substr(vu_cc.COD, 1,
    // 2) AS SGRUPA.
    if (position < 3)
        return QStringLiteral("substr(vu_cc.COD, 1, %1) AS %2").arg(position + 1).arg(field);
    // The code comes from vu_cc, the left side of the join in budgetRows, so it is there even for
    // a code without a budget row.
    if (field == QLatin1String("CODBUG")) return QStringLiteral("vu_cc.COD AS CODBUG");
    const QString table = position >= kFirstAmountColumn && position <= kLastAmountColumn
                              ? QStringLiteral("vu_CC_VAL.")
                              : QStringLiteral("vu_cc.");
    return table + field + QStringLiteral(" AS ") + field;
}

// The listed code that is the longest prefix of `code`; none (empty) when no listed code is.
const QString* longestPrefix(const QString& code, const QStringList& listed) {
    const QString* best = nullptr;
    // With 60 and 601 listed, 6011 takes 601. The result points into `listed`, which must outlive
    // it.
    for (const QString& prefix : listed)
        if (hasPrefix(code, prefix) && (!best || prefix.size() > best->size())) best = &prefix;
    return best;
}

// R<month> of every budget row under a listed code: its longest listed prefix's value.
void writeRealised(platform::db::Connection& db, const QList<int>& months,
                   const QHash<QString, MonthValues>& values) {
    const QStringList listed = values.keys();
    QStringList assignments;
    // One placeholder per month of the period; columns of months outside it are not touched.
    for (int month : months) assignments << QStringLiteral("R%1 = ?").arg(month);
    const QString update = QStringLiteral("UPDATE vu_CC_VAL SET %1 WHERE rowid = ?")
                               .arg(assignments.join(QStringLiteral(", ")));
    for (platform::db::Recordset row = db.query(QStringLiteral("SELECT rowid, COD FROM vu_CC_VAL"));
         !row.eof(); row.moveNext()) {
        const QString* prefix = longestPrefix(row.value(1).textOrEmpty(), listed);
        // A row under no listed code keeps the R values it has, and writeTotals still adds those.
        if (!prefix) continue;
        const MonthValues& value = values[*prefix];
        platform::db::Params params(static_cast<std::size_t>(months.size()) + 1);
        // Parameters go by position in `months`, values by calendar month: for November and
        // December, slots 0 and 1 take value[11] and value[12], and the rowid fills the last slot.
        for (qsizetype i = 0; i < months.size(); ++i)
            params[static_cast<std::size_t>(i)] = value[months[i]];
        params.back() = row.value(0);
        db.execute(update, params);
    }
}

// The first day of each month of the period, in period order.
QList<QDate> monthStarts(const BudgetPeriod& period) {
    QList<QDate> starts;
    // Starting from the first of the month makes a cut first month count too: 15 March to 10 May
    // gives 1 March, 1 April and 1 May. The limit of 12 keeps a month number from coming twice,
    // which would assign the same R column twice in one UPDATE.
    for (QDate first(period.start.year(), period.start.month(), 1);
         first <= period.end && starts.size() < 12; first = first.addMonths(1))
        starts.push_back(first);
    return starts;
}

// PLANIFICAT and REALIZAT of every budget row: its months of the period, an empty one as 0; the
// plan of a month the period cuts in the proportion of its days in the period, to the leu.
void writeTotals(platform::db::Connection& db, const BudgetPeriod& period) {
    QStringList planned, realised;
    platform::db::Params params;
    for (const QDate& first : monthStarts(period)) {
        const QDate last = first.addDays(first.daysInMonth() - 1);
        // Days shared by the month and the period, both ends included: for 15 March to 10 May,
        // March has 31 - 15 + 1 = 17, April its full 30 and May 10.
        const qint64 days = std::min(last, period.end).toJulianDay() -
                            std::max(first, period.start).toJulianDay() + 1;
        if (days == first.daysInMonth()) {
            planned << QStringLiteral("coalesce(B%1, 0)").arg(first.month());
        } else {
            // A plan of 1000 for March with 17 of 31 days gives 548. The two parameters are
            // appended in the order of their placeholders; the realised terms have none, so the
            // list stays aligned with the statement.
            planned << QStringLiteral("round(coalesce(B%1, 0) * ? / ?, 0)").arg(first.month());
            params.insert(params.end(), {static_cast<long long>(days),
                                         static_cast<long long>(first.daysInMonth())});
        }
        realised << QStringLiteral("coalesce(R%1, 0)").arg(first.month());
    }
    db.execute(QStringLiteral("UPDATE vu_CC_VAL SET PLANIFICAT = %1, REALIZAT = %2")
                   .arg(planned.join(QLatin1Char('+')), realised.join(QLatin1Char('+'))),
               params);
}

}  // namespace

// Calendar numbers of the same month starts that writeTotals walks, so each R column refreshed is
// also one that is summed.
QList<int> periodMonths(const BudgetPeriod& period) {
    QList<int> months;
    for (const QDate& first : monthStarts(period)) months.push_back(first.month());
    return months;
}

// Codes with a filled TIP are not listed. Their budget rows can still receive a value in
// writeRealised, that of the longest listed code they begin with.
QStringList budgetCodes(platform::db::Connection& db) {
    QStringList codes;
    for (platform::db::Recordset r = db.query(QStringLiteral(
             "SELECT vu_cc.COD AS CODBUG, vu_cc.TIP FROM vu_cc INNER JOIN vu_CC_VAL "
             "ON vu_cc.COD = vu_CC_VAL.COD WHERE vu_cc.TIP IS NULL OR trim(vu_cc.TIP) = '' "
             "ORDER BY vu_cc.COD"));
         !r.eof(); r.moveNext())
        codes << r.value(0).toText();
    return codes;
}

platform::db::Recordset budgetPass(platform::db::Connection& db, const BudgetPeriod& period,
                                   int expenseClass, int revenueClass) {
    // The check also protects the SQL built below: a reversed period within the year could yield
    // no months, leaving the SET lists without an expression.
    if (!period.start.isValid() || !period.end.isValid() || period.end < period.start)
        throw platform::Error(platform::kErrProgramMessage,
                              QStringLiteral("Sfarsitul perioadei este inaintea inceputului ei !"));
    const QList<int> months = periodMonths(period);
    platform::db::Transaction transaction(db);
    writeRealised(db, months,
                  realisedByCode(db, period, budgetCodes(db), expenseClass, revenueClass));
    writeTotals(db, period);
    // Read before the commit, so that a failing read also leaves the new amounts uncommitted.
    platform::db::Recordset rows = budgetRows(db);
    transaction.commit();
    return rows;
}

platform::db::Recordset budgetRows(platform::db::Connection& db) {
    QStringList select;
    const QList<BudgetColumn>& columns = budgetColumns();
    // Selecting in the order of budgetColumns() makes a field's position in the result equal to
    // its grid column. Codes without a budget row come back with null amounts.
    for (int position = 0; position < columns.size(); ++position)
        select << columnExpression(position, columns[position].field);
    platform::db::Recordset rows =
        db.query(QStringLiteral("SELECT %1 FROM vu_cc LEFT JOIN vu_CC_VAL ON vu_cc.COD = "
                                "vu_CC_VAL.COD ORDER BY vu_cc.COD")
                     .arg(select.join(QStringLiteral(", "))));
    rows.disconnect();
    return rows;
}

}  // namespace management
