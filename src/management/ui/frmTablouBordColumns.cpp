#include "management/ui/frmTablouBordColumns.h"

#include <QApplication>
#include <QPalette>
#include <QToolTip>

#include "controls/BandedModel.h"
#include "controls/ui/GridView.h"
#include "management/Dashboard.h"

namespace management::ui {

namespace {

using controls::GridColumn;

constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
const QColor kDesktop(0x3A, 0x6E, 0xA5);

GridColumn amount(const QString& field) {
    return {field, QString(), QStringLiteral("Standard"), {}, kRight};
}

// The intervals and the total, as each band holds them.
std::vector<GridColumn> amounts() {
    std::vector<GridColumn> columns;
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
    for (int column = Ordine; column < DetailTip; ++column)
        if (column != Tip && column != Nume) model.setColumnStyle(column, tooltip);
}

void setGridLook(controls::GridView& grid, bool print) {
    const QColor background = print ? QColor(Qt::white) : kDesktop;
    const QColor heading =
        print ? QColor(Qt::black) : QApplication::palette().color(QPalette::Base);
    grid.setStyleSheet(QStringLiteral("QHeaderView::section:horizontal { background-color: %1;"
                                      " color: %2; font-weight: bold; padding: 1px 3px;"
                                      " border: none; border-right: 1px solid %3;"
                                      " border-bottom: 1px solid %3; }")
                           .arg(background.name(), heading.name(),
                                print ? QStringLiteral("black") : QStringLiteral("white")));
    QPalette footer = grid.footer()->palette();
    footer.setColor(QPalette::Button, background);
    footer.setColor(QPalette::ButtonText, print ? QColor(Qt::black) : QColor(Qt::white));
    grid.footer()->setPalette(footer);
    grid.footer()->setAutoFillBackground(true);
}

}  // namespace management::ui
