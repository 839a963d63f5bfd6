#pragma once

#include <QDate>
#include <QList>
#include <QStringList>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

// The budget execution: the realised months and the period totals of vu_CC_VAL, computed from
// the journal, and the rows the report shows.
namespace management {

// Both days within the fiscal year, the end not before the start.
struct BudgetPeriod {
    QDate start;
    QDate end;
};

// The months of the period, start month to end month, in period order.
QList<int> periodMonths(const BudgetPeriod& period);

// The cost-centre codes that have a budget row, in code order (a code with two budget rows is
// listed twice).
QStringList budgetCodes(platform::db::Connection& db);

// One pass in one write transaction: R<month> of every month of the period for every budget
// row under a listed code (each row takes the value of its longest listed prefix: debit minus
// credit of the expense and revenue lines whose CODBUG begins with that code, rounded half to
// even), PLANIFICAT and REALIZAT of every row summed over the period's months (an empty month
// counts 0; the plan of a month the period starts or ends inside counts in the proportion of its
// days in the period, rounded to the leu half away from zero, as its realised counts those days
// alone), then the rows to show, read inside the same transaction (disconnected). A reversed
// period or any failure raises platform::Error and changes nothing.
platform::db::Recordset budgetPass(platform::db::Connection& db, const BudgetPeriod& period,
                                   int expenseClass, int revenueClass);

// The rows to show alone, disconnected: every code of vu_CC with its budget row, in code order,
// with the fields of budgetColumns() (GRUPA, SGRUPA, SGRUPA1: the first 1, 2 and 3 characters).
platform::db::Recordset budgetRows(platform::db::Connection& db);

}  // namespace management
