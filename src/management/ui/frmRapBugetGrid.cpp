/*
 * Derives the budget grid's columns and row look, and the arithmetic on its amounts, from the one
 * field list of budgetColumns(). A column's grid position is its index in that list, so the
 * inclusive range kFirstAmountColumn to kLastAmountColumn picks the same cells whether they are
 * formatted, divided in the recordset or read back from the model.
 */
#include "management/ui/frmRapBugetGrid.h"

#include "controls/RecordsetModel.h"
#include "data/DatabaseAccess.h"
#include "management/BudgetColumns.h"

namespace management::ui {

namespace {

const QString kAmountMask = QStringLiteral("###,###,###");

}  // namespace

std::vector<controls::GridColumn> budgetGridColumns() {
    std::vector<controls::GridColumn> columns;
    const QList<BudgetColumn>& fields = budgetColumns();
    for (int position = 0; position < fields.size(); ++position) {
        controls::GridColumn column{fields[position].field, fields[position].caption};
        if (position >= kFirstAmountColumn && position <= kLastAmountColumn) {
            column.mask = kAmountMask;
            column.alignment = Qt::AlignRight | Qt::AlignVCenter;
            column.rounding = platform::Rounding::HalfAwayFromZero;
        }
        columns.push_back(std::move(column));
    }
    return columns;
}

controls::RowStyle budgetRowStyle(const platform::Variant& detail, const QColor& tooltip) {
    controls::RowStyle style;
    // The null test comes first, so a missing code counts as an ordinary row; the comparison is
    // exact, so "n" is ordinary too.
    const bool total = !detail.isNull() && detail.toText() == QLatin1String("N");
    style.bold = total;
    style.background = total ? tooltip : QColor(Qt::white);
    return style;
}

QList<int> monthColumns(const QList<int>& months) {
    QList<int> columns;
    // Months 1 and 2 give budget 1, realised 1, budget 2, realised 2; a repeated month repeats its
    // pair.
    for (int month : months) columns << budgetColumn(month) << realisedColumn(month);
    return columns;
}

void convertAmounts(platform::db::Recordset& rows, double divisor) {
    const QList<BudgetColumn>& fields = budgetColumns();
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        for (int column = kFirstAmountColumn; column <= kLastAmountColumn; ++column) {
            const QString& field = fields[column].field;
            // Divides in place, so a second pass divides again: 1000 by 4 leaves 250, then 62.5.
            // The divisor must not be 0.
            rows.setValue(field, data::Nz(rows.value(field)).toDouble() / divisor);
        }
        rows.update();
    }
}

QList<BudgetAmounts> rowAmounts(const controls::RecordsetModel& model, const QList<int>& rows) {
    QList<BudgetAmounts> amounts;
    for (int row : rows) {
        BudgetAmounts cells;
        // The array counts from 0 at kFirstAmountColumn, hence the subtraction.
        for (int column = kFirstAmountColumn; column <= kLastAmountColumn; ++column)
            cells[static_cast<std::size_t>(column - kFirstAmountColumn)] = model.value(row, column);
        amounts << cells;
    }
    return amounts;
}

}  // namespace management::ui
