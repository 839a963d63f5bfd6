/*
 * Builds the frame the report windows share: a header row, the grid and a button strip, stacked
 * edge to edge. It also sizes the currency and rate boxes and makes their labels, which the caller
 * can place in the header row.
 */
#include "management/ui/ReportWindowFrame.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "controls/ui/ButtonStrip.h"
#include "controls/ui/Named.h"
#include "controls/ui/WindowLook.h"

namespace management::ui {

std::pair<QLabel*, QLabel*> currencyLabels(QComboBox& currency, QLineEdit& rate) {
    currency.setMinimumContentsLength(6);
    // Fourteen digit widths in the box's own font, so the limit follows the font size.
    rate.setMaximumWidth(rate.fontMetrics().horizontalAdvance(QLatin1Char('0')) * 14);
    return {controls::buddyLabel(QStringLiteral("lblDeviza"), QStringLiteral("Deviza"), &currency),
            controls::buddyLabel(QStringLiteral("lblCurs"), QStringLiteral("Curs"), &rate)};
}

QWidget* layOutReportWindow(QWidget& window, QFrame& header,
                            std::initializer_list<QWidget*> headerRow, QWidget& grid,
                            std::initializer_list<QWidget*> buttons) {
    controls::setWhiteBackground(header);
    auto* row = new QHBoxLayout(&header);
    for (QWidget* control : headerRow) row->addWidget(control);
    // The stretch takes the spare width and keeps the controls together at the start of the row.
    row->addStretch(1);

    QWidget* strip = controls::named(controls::buttonStrip(buttons), QStringLiteral("picButtons"));
    controls::setDesktopBackground(*strip);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(&header);
    // Only the grid has a stretch factor, so extra window height goes to it.
    layout->addWidget(&grid, 1);
    layout->addWidget(strip);
    return strip;
}

}  // namespace management::ui
