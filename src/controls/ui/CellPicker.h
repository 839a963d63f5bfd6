#pragma once

#include <QComboBox>

#include "platform/db/Recordset.h"

namespace controls {

// An editable list dropped over a grid cell: filled from rows (bindDataCombo) with type-ahead
// (installAutoComplete). Made a child of the grid, it is placed with the grid's
// currentCellRect. Hidden until shown over a cell.
class CellPicker : public QComboBox {
    Q_OBJECT

public:
    explicit CellPicker(QWidget* parent = nullptr);

    // Replaces the items with the rows: listField shown, boundColumn kept (see bindDataCombo).
    void fill(const platform::db::Recordset& rows, const QString& listField,
              const QString& boundColumn);

    QString displayedText() const;
    // The index of the item whose text equals the displayed text, letter case ignored, else of
    // the first one equal with diacritics ignored too; -1 when none is.
    int matchingItem() const;
    bool matchesItem() const;
    // The bound column's value of the matching item as text; empty when no item matches.
    QString boundText() const;

    // Takes the cell's place, then is shown, focused and opened; typing then searches its list
    // from a fresh start, or replaces the text once the list is closed.
    void showOver(const QRect& cell);
};

}  // namespace controls
