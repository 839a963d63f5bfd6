#include "management/BudgetExecution.h"

namespace management {

QList<int> periodMonths(const BudgetPeriod&) { return {}; }

QStringList budgetCodes(platform::db::Connection&) { return {}; }

platform::db::Recordset budgetPass(platform::db::Connection&, const BudgetPeriod&, int, int) {
    return {};
}

platform::db::Recordset budgetRows(platform::db::Connection&) { return {}; }

}  // namespace management
