/*
 * Describes the dashboard grid's two bands to the model. The parent and the detail band repeat the
 * same list of amount columns, and the order in which columns are pushed has to match
 * DashboardColumn, since the window addresses them by those positions.
 */
#include "management/ui/frmTablouBordColumns.h"

#include <QPalette>
#include <QToolTip>

#include "controls/BandedModel.h"
#include "management/Dashboard.h"

namespace management::ui {

namespace {

using controls::GridColumn;

constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

GridColumn amount(const QString& field) {
    return {field, QString(), QStringLiteral("Standard"), {}, kRight};
}

// The intervals and the total, as each band holds them.
std::vector<GridColumn> amounts() {
    std::vector<GridColumn> columns;
    // DashboardColumn leaves room for four intervals before Total, so kIntervals must hold four.
    for (const QString& interval : kIntervals) columns.push_back(amount(interval));
    columns.push_back(amount(QStringLiteral("Total")));
    return columns;
}

}  // namespace

void setDashboardBands(controls::BandedModel& model) {
    std::vector<GridColumn> parent{{QStringLiteral("Ordine"), {}, {}, {}, kRight},
                                   {QStringLiteral("Tip")}};
    for (GridColumn& column : amounts()) parent.push_back(std::move(column));
    parent.push_back({QStringLiteral("Intrare"), {}, {}, {}, kRight});
    std::vector<GridColumn> detail{{QStringLiteral("Nume")}};
    for (GridColumn& column : amounts()) detail.push_back(std::move(column));
    detail.push_back({QStringLiteral("Tip")});
    model.setBands(std::move(parent), QStringLiteral("Detalii"), std::move(detail));

    controls::RowStyle tooltip;
    tooltip.background = QToolTip::palette().color(QPalette::ToolTipBase);
    // Runs over positions 0 to 13, leaving out 1 and 8, the two name columns; DetailTip at 14 is
    // left out by the bound.
    for (int column = Ordine; column < DetailTip; ++column)
        if (column != Tip && column != Nume) model.setColumnStyle(column, tooltip);
}

}  // namespace management::ui
