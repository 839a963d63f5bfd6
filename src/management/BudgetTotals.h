#pragma once

#include <QList>
#include <QString>
#include <array>
#include <optional>

#include "management/BudgetColumns.h"
#include "platform/Variant.h"
#include "platform/db/Recordset.h"

// The footer totals of the budget execution grid.
namespace management {

// One total per amount column, indexed by column - kFirstAmountColumn.
using BudgetTotals = std::array<double, kAmountCount>;

// One row's amount cells, indexed as the totals.
using BudgetAmounts = std::array<platform::Variant, kAmountCount>;

// The totals shown on screen: the rows whose CODBUG is longer than three characters, an empty
// amount adding 0, divided by `divisor` when there is one. The rows' cursor is left alone.
BudgetTotals screenTotals(const platform::db::Recordset& rows, std::optional<double> divisor);

// The printed totals: every given row counts, its cells taken as they stand (empty adds 0).
BudgetTotals printTotals(const QList<BudgetAmounts>& rows);

// A footer: the total in "###,###,###", a half rounded away from zero; 0 gives "".
QString budgetFooterText(double total);

}  // namespace management
