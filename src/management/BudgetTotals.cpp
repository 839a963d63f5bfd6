/*
 * Adds up the amount columns for the grid's footers, once from a recordset for the screen and once
 * from ready cells for print. Both go through budgetAmount, so an empty amount is treated alike,
 * but only the screen totals filter rows by code length and apply the divisor.
 */
#include "management/BudgetTotals.h"

#include "data/DatabaseAccess.h"
#include "platform/Format.h"

namespace management {

namespace {

double budgetAmount(const platform::Variant& value) { return data::Nz(value).toDouble(); }

}  // namespace

BudgetTotals screenTotals(const platform::db::Recordset& rows, std::optional<double> divisor) {
    BudgetTotals totals{};
    if (!rows.isOpen()) return totals;
    const QList<BudgetColumn>& columns = budgetColumns();
    // The walk moves the clone's cursor, which leaves the caller's current row in place.
    platform::db::Recordset walk = rows.clone();
    const int code = walk.fieldIndex(QStringLiteral("CODBUG"));
    std::array<int, kAmountCount> fields{};
    for (int i = 0; i < kAmountCount; ++i)
        fields[i] = walk.fieldIndex(columns[kFirstAmountColumn + i].field);
    for (walk.moveFirst(); !walk.eof(); walk.moveNext()) {
        // Code 601 is passed over, 6011 is added.
        if (walk.value(code).toText().size() <= 3) continue;
        for (int i = 0; i < kAmountCount; ++i) totals[i] += budgetAmount(walk.value(fields[i]));
    }
    if (divisor)
        for (double& total : totals) total /= *divisor;
    return totals;
}

BudgetTotals printTotals(const QList<BudgetAmounts>& rows) {
    BudgetTotals totals{};
    for (const BudgetAmounts& row : rows)
        for (int i = 0; i < kAmountCount; ++i) totals[i] += budgetAmount(row[i]);
    return totals;
}

QString budgetFooterText(double total) {
    return platform::Format(total, QStringLiteral("###,###,###"),
                            platform::Rounding::HalfAwayFromZero);
}

}  // namespace management
