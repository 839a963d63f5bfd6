#pragma once

#include <QPersistentModelIndex>
#include <QPointer>
#include <QSet>
#include <QTableView>

namespace controls {

class FrozenColumn;
class GridDelegate;
class GridHeader;
class RecordsetModel;

// The rows of a GridView. Writes the model's pending row when the current row changes, when the
// focus leaves the table and its editors, and when it is hidden; asks the write-through model's
// beforeCellEdit hook before an editor opens; keeps the editor open on a value the model refuses
// with KeepEditing. Ctrl+Tab leaves it from any cell for the next control (Ctrl+Shift+Tab for the
// one before), even inside a window area that cycles its windows with it.
class GridTable : public QTableView {
    Q_OBJECT

public:
    explicit GridTable(QWidget* parent = nullptr);

    // Shows the model; a RecordsetModel also has its pending row written.
    void setGridModel(QAbstractItemModel* model);
    // Takes the open editor's text into the model, then writes the pending row.
    bool commitRow();

    void setColumnLocked(int column, bool locked);
    bool isColumnLocked(int column) const;
    void setAllowDelete(bool allow);
    void setEnterMovesToNextCell(bool moves);
    // Keeps the first `count` columns in place while the others scroll (a FrozenColumn over
    // them); 0: none.
    void setFrozenColumns(int count);
    int frozenColumns() const;
    int frozenWidth() const;           // the width the frozen columns cover, 0 when none
    QTableView* frozenColumn() const;  // null when not frozen
    // The headings wrap at blanks onto up to `lines` lines (GridHeader); 1: one line.
    void setHeadingLines(int lines);

    // Scrolls a cell of another column out from under the frozen ones.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

signals:
    // Queued after a mouse click on the rows or their headers with the cell under the last press
    // (invalid over a header, a row selector or empty area); sent at once for F4 or Alt+Down
    // with the current cell.
    void postClick(const QModelIndex& cell);

protected slots:
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    // Tab moves between the cells of an entry grid (an editable model, or Enter moving to the
    // next cell), and leaves it from its last cell for the next control (Shift+Tab from its
    // first for the one before); from any other grid it leaves at once.
    bool focusNextPrevChild(bool next) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool opensEditor(const QModelIndex& index, EditTrigger trigger) const;
    // Whether the current cell is the last one (next) or the first, where moving on would wrap.
    bool atEdge(bool next);
    // Whether `moved`, the cell the cursor moves to next (or back), wraps past the grid's edge.
    bool wraps(const QModelIndex& moved, bool next) const;
    // Enter or Tab once the text is taken: to the next (previous) cell, or out of the grid from
    // its edge.
    void moveOn(bool next);
    // Out of the grid to the next (previous) control, an open editor's text taken first; a text
    // the model refuses keeps its editor and the focus.
    void leave(bool next);
    bool contains(const QWidget* widget) const;
    void onFocusChanged(QWidget* old, QWidget* now);

    GridDelegate* delegate_;
    GridHeader* header_;
    QObject* ctrlTab_;  // watches the application's keys while the focus is in the grid
    QPointer<FrozenColumn> frozen_;
    QPointer<RecordsetModel> model_;
    // The editor whose text the model refused with KeepEditing, until a text is accepted or the
    // edit is cancelled (Escape); meanwhile it keeps the focus and a click elsewhere is ignored.
    QPointer<QWidget> kept_;
    QSet<int> locked_;
    bool allowDelete_ = false;
    bool enterMovesNext_ = false;
    QPersistentModelIndex pressed_;  // the cell under the last press
};

}  // namespace controls
