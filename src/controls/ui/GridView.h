#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <vector>

class QAbstractItemModel;
class QTableView;

namespace controls {

class ColumnFitter;
class GridFooter;
class GridTable;
class GroupingArea;

// A grid: a table view with a grouping area above it and a footer strip below it.
// - Model: a RecordsetModel, a WriteThroughModel or a PagedQueryModel (setModel); any other
//   table model shows without grouping. With a WriteThroughModel the
//   pending row is written when the current row changes, when the focus leaves the grid and
//   when the grid is hidden (its window closes); its beforeCellEdit hook is asked before any
//   editor opens. Value-list columns are edited with a drop-down of their texts, optionalDate
//   columns in a date box that can hold no date.
// - Grouping area: hidden until setGroupingAreaVisible(true); shows its caption while it holds
//   no column. Column headers are dragged into it (or added with addGroupColumn); its chips are
//   dragged to reorder them and out of it (or double-clicked) to remove them. Each change emits
//   groupColumnMoved. The area does not sort by itself: groupSortText gives the sort text for
//   extTDBGrid / GridSource::sortRows.
// - Footer: hidden until a footer text is set; each text is drawn under its column, following
//   the column's width and the horizontal scroll. With default widths, a column widens to show
//   its footer text whole. A PagedQueryModel's footers are shown, and
//   follow its footersChanged.
class GridView : public QWidget {
    Q_OBJECT

public:
    explicit GridView(QWidget* parent = nullptr);
    ~GridView() override;

    // Shows the model (not owned) and emits dataSourceChanged; the grouping area is cleared.
    void setModel(QAbstractItemModel* model);
    QAbstractItemModel* model() const;
    QTableView* table() const;  // the rows; column widths, selection, current index

    int currentRow() const;  // -1 when no row is current
    void setCurrentRow(int row);
    // Writes the pending row (an open editor's text included); false when the write failed.
    bool commitRow();
    // The current cell's rectangle in the grid's coordinates (empty when no cell is current),
    // for placing a widget over it.
    QRect currentCellRect() const;

    // Gives the first columns these widths (pixels, model order); while the rows' area is too
    // narrow for them, the text columns are narrowed so that the amount columns show without
    // scrolling. A width the user sets is kept.
    void setDefaultColumnWidths(std::vector<int> widths);

    // A locked column opens no editor and takes no typed text.
    void setColumnLocked(int column, bool locked = true);
    bool isColumnLocked(int column) const;
    // With allowDelete, DEL removes the current row (the row of the selector clicked) through
    // the model's removeRows.
    void setAllowDelete(bool allow);
    // As in an entry grid: Enter, like Tab, accepts the typed text and moves to the next cell,
    // from the last column to the next line (Shift+Tab to the previous one), without opening
    // the editor there, and from the last cell out of the grid to the next control; Enter moves
    // on also when no editor is open. Ctrl+Tab leaves any grid from any cell.
    void setEnterMovesToNextCell(bool moves);

    // The first `count` columns stay in place at the left while the others scroll (0: none);
    // printing and the snapshot see each column once.
    void setFrozenColumns(int count);

    // The column headings wrap at blanks onto up to `lines` lines, the header as tall as the
    // tallest wrapped heading needs (fitted again when a column's width or a heading changes);
    // 1, the default: one line. The default widths given after it are widened where a heading
    // needs more to show whole in these lines.
    void setHeadingLines(int lines);

    void setGroupingAreaVisible(bool visible);
    // The text the grouping area shows while no column is in it.
    void setGroupingCaption(const QString& caption);
    void addGroupColumn(int column);  // at the end of the area; a column already there stays put
    void moveGroupColumn(int from, int to);  // positions within the area
    void removeGroupColumn(int column);
    void clearGroupColumns();
    QList<int> groupColumns() const;  // model columns in the order of the area
    // "[F1], [F2]" from the data fields of the grouped columns, each followed by " DESC" when
    // descending; empty when no column is grouped.
    QString groupSortText(bool descending) const;

    void setFooterText(int column, const QString& text);
    QString footerText(int column) const;
    QWidget* footer() const;
    QRect footerSectionRect(int column) const;  // in the footer's coordinates

signals:
    // A new model, or new rows in the model (RecordsetModel::recordsetChanged,
    // PagedQueryModel::queryChanged).
    void dataSourceChanged();
    // A column entered, moved within or left the grouping area.
    void groupColumnMoved();
    // The current row changed (-1 for none).
    void currentRowChanged(int row);
    // Queued after a mouse click on the rows or the headers, with the cell under the last press
    // (invalid over a header, a row selector or empty area); F4 and Alt+Down send it at once with
    // the current cell, so a cell's list opens without the mouse.
    void postClick(const QModelIndex& cell);

private:
    void showModelFooters();

    GroupingArea* grouping_;
    GridTable* table_;
    GridFooter* footer_;
    ColumnFitter* fitter_ = nullptr;
    QPointer<QAbstractItemModel> model_;
};

}  // namespace controls
