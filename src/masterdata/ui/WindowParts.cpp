#include "masterdata/ui/WindowParts.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyle>
#include <QTableView>
#include <algorithm>

#include "controls/UpperCase.h"
#include "controls/ui/Named.h"

namespace masterdata {

QLineEdit* upperCaseBox(const QString& name, const QString& toolTip, int maxLength) {
    auto* box = controls::named(new QLineEdit, name);
    box->setMaxLength(maxLength);
    box->setToolTip(toolTip);
    box->setValidator(new controls::UpperCaseValidator(box));
    return box;
}

QComboBox* editableCombo(QComboBox* combo, const QString& name, const QString& toolTip) {
    controls::named(combo, name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setToolTip(toolTip);
    return combo;
}

void setColumnWidths(QTableView& table, std::span<const int> characters) {
    const int charWidth = table.fontMetrics().averageCharWidth();
    const int padding = 2 * table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + charWidth;
    QHeaderView& header = *table.horizontalHeader();
    const int columns = std::min(static_cast<int>(characters.size()), header.count());
    for (int column = 0; column < columns; ++column)
        table.setColumnWidth(
            column, std::max(characters[static_cast<std::size_t>(column)] * charWidth + padding,
                             header.sectionSizeHint(column)));
}

}  // namespace masterdata
