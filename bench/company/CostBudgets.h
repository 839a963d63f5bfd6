#pragma once

#include <QString>
#include <vector>

#include "Chart.h"
#include "Ledger.h"
#include "Random.h"

namespace platform::db {
class Connection;
}

namespace bench {

// A budget row in vu_CC_VAL for every cost centre, its detail centres' and the groups of their
// first three characters: each month of the financial year planned near what the journal books
// on the centre's expense and revenue accounts that month (debit less credit), the months
// without lines near the centre's average, in whole hundreds of lei; a group plans the sum of
// its details.
void writeCostBudgets(platform::db::Connection& connection, const Ledger& ledger,
                      const Chart& chart, const Period& period, const std::vector<QString>& centres,
                      Random& random);

}  // namespace bench
