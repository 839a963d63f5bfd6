#include "management/BudgetTotals.h"

namespace management {

BudgetTotals screenTotals(const platform::db::Recordset&, std::optional<double>) { return {}; }

BudgetTotals printTotals(const QList<BudgetAmounts>&) { return {}; }

QString budgetFooterText(double) { return {}; }

}  // namespace management
