#pragma once

#include <QColor>
#include <QList>
#include <vector>

#include "controls/GridColumn.h"
#include "management/BudgetTotals.h"
#include "platform/db/Recordset.h"

namespace controls {
class RecordsetModel;
}

// The grid of the budget execution window, apart from its widgets.
namespace management::ui {

// The grid's columns in their positions: the amounts "###,###,###" rounding a half away from
// zero, right-aligned.
std::vector<controls::GridColumn> budgetGridColumns();

// A total code (DETALIU exactly "N") bold on `tooltip`; any other row white.
controls::RowStyle budgetRowStyle(const platform::Variant& detail, const QColor& tooltip);

// The month columns (budget and realised) of the given months, in grid positions.
QList<int> monthColumns(const QList<int>& months);

// Divides every amount cell of the rows (an empty one counting 0) by the divisor; the rows are
// disconnected, so the database keeps lei.
void convertAmounts(platform::db::Recordset& rows, double divisor);

// The amount cells of the model's rows, as stored.
QList<BudgetAmounts> rowAmounts(const controls::RecordsetModel& model, const QList<int>& rows);

}  // namespace management::ui
