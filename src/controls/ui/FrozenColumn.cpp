/*
 * Lays a second table view over the left edge of a table, showing the same model and selection but
 * only the first columns. Signals from the table's headers and scroll bar keep widths, row heights
 * and vertical position equal, and some run back the other way. Most changes of layout end in
 * place(), which works out the overlay's rectangle again from the table's present measures.
 */
#include "controls/ui/FrozenColumn.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

namespace controls {

// The overlay is a child of the table, so it moves with it and is destroyed with it.
FrozenColumn::FrozenColumn(QTableView* table, int count)
    : QTableView(table), table_(table), count_(std::max(count, 1)) {
    setFocusPolicy(Qt::NoFocus);
    setFrameStyle(QFrame::NoFrame);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Scroll values are copied from one bar to the other, so both must count in the same unit,
    // rows or pixels.
    setVerticalScrollMode(table->verticalScrollMode());
    setItemDelegate(table->itemDelegate());
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Per pixel, a column can slide partly beneath the overlay instead of jumping by its whole
    // width.
    table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    followModel();

    connect(table->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int size) {
                if (column >= count_) return;
                // A header reports size 0 for a section being hidden; that hides the column here
                // too, and its width is left alone.
                setColumnHidden(column, size == 0 || table_->isColumnHidden(column));
                if (size > 0) setColumnWidth(column, size);
                place();
            });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int size) {
                // The comparison stops the two resize handlers from answering each other: once
                // both widths agree, nothing more is set.
                if (column < count_ && size > 0 && table_->columnWidth(column) != size)
                    table_->setColumnWidth(column, size);
            });
    connect(table->verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int row, int, int size) { setRowHeight(row, size); });
    // The bars are tied both ways, so scrolling over the overlay also moves the table. It ends by
    // itself, because a bar signals only when its value changes.
    connect(table->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(),
            &QScrollBar::setValue);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, table->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(table->horizontalHeader(), &QHeaderView::geometriesChanged, this, &FrozenColumn::place);
    connect(table->verticalHeader(), &QHeaderView::geometriesChanged, this, &FrozenColumn::place);
    table->installEventFilter(this);
    show();
    place();
}

void FrozenColumn::setCount(int count) {
    count_ = std::max(count, 1);
    hideOtherColumns();
}

int FrozenColumn::count() const { return count_; }

int FrozenColumn::coveredWidth() const {
    int width = 0;
    for (int column = 0; column < count_; ++column) width += table_->columnWidth(column);
    return width;
}

void FrozenColumn::followModel() {
    if (model()) disconnect(model(), nullptr, this, nullptr);
    setModel(table_->model());
    // This must follow setModel, which gives the view a selection model of its own; in the other
    // order the shared selection would be lost.
    if (table_->selectionModel()) setSelectionModel(table_->selectionModel());
    if (!model()) return;
    connect(model(), &QAbstractItemModel::modelReset, this, &FrozenColumn::hideOtherColumns);
    connect(model(), &QAbstractItemModel::columnsInserted, this, &FrozenColumn::hideOtherColumns);
    hideOtherColumns();
}

void FrozenColumn::hideOtherColumns() {
    // Without a model there are no columns to set, so nothing is laid out until followModel finds
    // one.
    if (!model()) return;
    for (int column = 0; column < model()->columnCount(); ++column) {
        // Run for all columns, so a larger count shows columns again that a smaller one had
        // hidden.
        setColumnHidden(column, column >= count_ || table_->isColumnHidden(column));
        if (column < count_ && !table_->isColumnHidden(column))
            setColumnWidth(column, table_->columnWidth(column));
    }
    for (int row = 0; row < model()->rowCount(); ++row) setRowHeight(row, table_->rowHeight(row));
    place();
}

void FrozenColumn::place() {
    horizontalHeader()->setFixedHeight(table_->horizontalHeader()->height());
    horizontalHeader()->setDefaultAlignment(table_->horizontalHeader()->defaultAlignment());
    horizontalHeader()->setVisible(table_->horizontalHeader()->isVisible());
    const int frame = table_->frameWidth();
    // The overlay starts where the table's first column does when unscrolled: with a frame of 1
    // and a row heading 30 wide, at 31.
    const int left =
        frame + (table_->verticalHeader()->isVisible() ? table_->verticalHeader()->width() : 0);
    // The height is the viewport's plus the heading's, which leaves the table's horizontal scroll
    // bar uncovered.
    setGeometry(left, frame, coveredWidth(),
                table_->viewport()->height() + table_->horizontalHeader()->height());
    verticalScrollBar()->setValue(table_->verticalScrollBar()->value());
}

bool FrozenColumn::eventFilter(QObject* watched, QEvent* event) {
    // A resized table changes the height to cover, which the header signals alone need not report.
    if (watched == table_ && event->type() == QEvent::Resize) place();
    return QTableView::eventFilter(watched, event);
}

}  // namespace controls
