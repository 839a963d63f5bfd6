#pragma once

#include <QComboBox>

class QKeyEvent;

#include "platform/db/Recordset.h"

namespace controls {

// An editable list dropped over a grid cell: filled from rows (bindDataCombo) with type-ahead
// (installAutoComplete). While its list is open, what the user types goes into its text as
// typed (the first key after opening replaces the text) and the list's highlight follows the first
// item that begins with that text (findItemFolded); Enter there chooses the highlighted item, or
// hands a text that begins no item's to the text box. Made a child of the grid, it is placed with
// the grid's currentCellRect. Hidden until shown over a cell. Tab takes what Enter would take
// (the open list's highlighted item, or the item whose text the closed box shows) by an Enter
// there, or closes an open list that highlights nothing; then it moves on as Tab does, unless
// taking the item moved the focus already.
class CellPicker : public QComboBox {
    Q_OBJECT

public:
    explicit CellPicker(QWidget* parent = nullptr);

    // Replaces the items with the rows: listField shown, boundColumn kept (see bindDataCombo).
    void fill(const platform::db::Recordset& rows, const QString& listField,
              const QString& boundColumn);

    QString displayedText() const;
    // The index of the item whose text equals the displayed text, letter case and blanks around
    // either ignored, else of the first one equal with diacritics ignored too; for a text with
    // blanks around it and no such item, the first item it begins without them (what the box
    // completes the text to when typed so); -1 when none is.
    int matchingItem() const;
    bool matchesItem() const;
    // Enter on a text that is not its matching item's as spelt (blanks around it, letter case):
    // the item's text takes its place and the item is activated, as Enter on the item's text
    // does; false, nothing done, for any other text.
    bool chooseMatchingItem();
    // The bound column's value of the matching item as text; empty when no item matches.
    QString boundText() const;

    // Takes the cell's place, then is shown, focused and opened.
    void showOver(const QRect& cell);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The open list's key typed into the text; false for a key that is not typing.
    bool typeFromList(const QKeyEvent& key);
    // Tab typed into `target` (the list, the box or its text): false when there is nothing to take.
    bool takeOnTab(QObject* target, const QKeyEvent& key);

    bool freshList_ = false;  // the list has opened since the last key typed in it
    bool taking_ = false;     // Tab's Enter is on its way
};

}  // namespace controls
