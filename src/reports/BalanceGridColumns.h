#pragma once

#include <vector>

#include "controls/GridColumn.h"

namespace reports {

// The balance kinds the request hands the grid; only accounts differ in the grid's layout.
inline constexpr int kAccountBalance = 3;
// The first amount column of every layout; the two before it identify the row.
inline constexpr int kFirstAmountColumn = 2;

// One column of the balance grid and the width it is built with, in twips.
struct BalanceGridColumn {
    controls::GridColumn column;
    int widthTwips = 0;
};

// The columns of a balance: the account and its title (`kind` kAccountBalance) or the partner's
// name and code (every other kind), then TD, TC, SD, SC; unless `layout` is 1 (4 amount columns)
// these are preceded by the opening balances (or, without `openingBalances`, the turnovers before
// the period) and the period's turnovers. Amounts are right-aligned in the "Standard" format.
std::vector<BalanceGridColumn> balanceGridColumns(int kind, bool openingBalances, int layout);

}  // namespace reports
