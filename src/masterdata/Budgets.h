#pragma once

#include <QString>

#include "platform/db/Recordset.h"

// The monthly budgets of a cost centre or treasury code (vu_CC_VAL), apart from their window.
namespace masterdata {

// The budget rows of the code, written back to vu_CC_VAL as they are edited. Errors go to the
// caller.
platform::db::Recordset openBudgets(const QString& code);

// The question asked before the budgets of a code are deleted.
extern const QString kDeleteBudgetsQuestion;
// Deletes every budget row of the code in one statement. Errors go to the caller.
void deleteBudgets(const QString& code);

}  // namespace masterdata
