#include "management/BudgetColumns.h"

namespace management {

const QList<BudgetColumn>& budgetColumns() {
    static const QList<BudgetColumn> columns;
    return columns;
}

}  // namespace management
