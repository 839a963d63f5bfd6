#pragma once

#include <QPointer>
#include <QTreeWidget>
#include <vector>

#include "platform/Variant.h"

namespace controls {

// A column of a CellList: its caption, its width in pixels, the alignment of its texts and the
// format of its values (platform::Format; empty for the value's own text, Null as empty).
struct CellListColumn {
    QString caption;
    int width = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
    QString format;
};

// A list of rows under column headers dropped over a grid cell, as the reference lists of the
// entry windows: filled from rows of values, column i showing value i. A row is chosen by a click
// on it or by Enter on the current one, never by moving onto it, nor by typing: what is typed while
// the list is open is the cell's text, handed to the typing target (the grid's rows), and the list
// closes. Made a child of the grid, it is placed with the grid's currentCellRect; hidden until
// shown over a cell.
class CellList : public QTreeWidget {
    Q_OBJECT

public:
    explicit CellList(QWidget* parent = nullptr);

    // Replaces the columns and the items: one item per row, in their order, column i showing
    // value i.
    void fill(const std::vector<CellListColumn>& columns,
              const std::vector<std::vector<platform::Variant>>& rows);
    // Removes the items and the columns.
    void clearList();
    // The text a row shows in a column.
    QString text(int row, int column) const;
    // The widget that takes what is typed while the list is open: it gets the focus and the keys.
    void setTypingTarget(QWidget* target);

    // Takes its place at the cell's left and top edges, at least as wide as the cell and moved
    // up and left as far as needed to stay inside its parent, then is shown and focused on its
    // first row.
    void showOver(const QRect& cell);

signals:
    // A row was clicked, or Enter pressed on the current row.
    void chosen(int row);
    // The focus went to another widget of the window (not to a pop-up, nor away from the
    // window).
    void focusLost();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // No search by typed text: typing never moves to a row.
    void keyboardSearch(const QString&) override {}

private:
    QPointer<QWidget> typingTarget_;
};

}  // namespace controls
