/*
 * Makes edit boxes and combos in the shared style and sizes table columns by character counts.
 * columnWidths computes and setColumnWidths applies the result, so the widths can be had without
 * changing the table.
 */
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
    // The box is handed over as owner, because setValidator does not take ownership.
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

std::vector<int> columnWidths(const QTableView& table, std::span<const int> characters) {
    const int charWidth = table.fontMetrics().averageCharWidth();
    const int padding = 2 * table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + charWidth;
    const QHeaderView& header = *table.horizontalHeader();
    // The shorter of the two counts wins, so a table without columns yet gives no widths: set the
    // model first.
    const int columns = std::min(static_cast<int>(characters.size()), header.count());
    std::vector<int> widths;
    // With 7-pixel characters and a margin of 3, ten characters take 10 * 7 + 2 * 3 + 7 = 83
    // pixels; a caption needing 90 gets 90.
    for (int column = 0; column < columns; ++column)
        widths.push_back(
            std::max(characters[static_cast<std::size_t>(column)] * charWidth + padding,
                     header.sectionSizeHint(column)));
    return widths;
}

void setColumnWidths(QTableView& table, std::span<const int> characters) {
    const std::vector<int> widths = columnWidths(table, characters);
    for (std::size_t column = 0; column < widths.size(); ++column)
        table.setColumnWidth(static_cast<int>(column), widths[column]);
}

}  // namespace masterdata
