/*
 * Ties cell editing, keyboard movement and focus to the writing of the model's pending row. An
 * editor's text goes through commitData, which records in kept_ whether the model wants the editor
 * to stay open; closeEditor, leave and the mouse handlers obey that. commitRow takes the open
 * editor's text first and writes the row after it, and runs on a change of row, of model or of
 * focus and on hiding. Tab and Enter share atEdge, wraps and moveOn, which decide between the next
 * cell and leaving the grid.
 */
#include "controls/ui/GridTable.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <functional>

#include "controls/WriteThroughModel.h"
#include "controls/ui/FrozenColumn.h"
#include "controls/ui/GridDelegate.h"
#include "controls/ui/GridHeader.h"

namespace controls {

namespace {

// Ctrl+Tab and Ctrl+Shift+Tab seen among the application's keys, before an editor or a window
// area takes them as their own: `leave` is told the direction (true forward) and says whether it
// took the key.
class CtrlTabWatch : public QObject {
public:
    CtrlTabWatch(QObject* parent, std::function<bool(bool)> leave)
        : QObject(parent), leave_(std::move(leave)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // With Shift held, the key can arrive as Backtab or as Tab with the Shift modifier; both
        // mean backward.
        if ((key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) ||
            !(key->modifiers() & Qt::ControlModifier))
            return false;
        return leave_(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
    }

private:
    std::function<bool(bool)> leave_;
};

}  // namespace

GridTable::GridTable(QWidget* parent)
    : QTableView(parent),
      delegate_(new GridDelegate(this)),
      header_(new GridHeader(this)),
      ctrlTab_(new CtrlTabWatch(this, [this](bool next) {
          // The key is taken whenever the focus is in the grid, even if leave stays put because
          // the model refused the text, so that no window area acts on it.
          if (!contains(QApplication::focusWidget())) return false;
          leave(next);
          return true;
      })) {
    setHorizontalHeader(header_);
    setItemDelegate(delegate_);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(qApp, &QApplication::focusChanged, this, &GridTable::onFocusChanged);
    // Mouse events reach the viewports and the corner button, not the table or the headers
    // themselves, so each of them is watched for postClick.
    viewport()->installEventFilter(this);
    horizontalHeader()->viewport()->installEventFilter(this);
    verticalHeader()->viewport()->installEventFilter(this);
    if (auto* corner = findChild<QAbstractButton*>()) corner->installEventFilter(this);
    // A row selector makes its row current: single cells are selected, so it selects no row.
    connect(verticalHeader(), &QHeaderView::sectionPressed, this, [this](int row) {
        // Keeps the current column, or takes the first one when there is no current cell and
        // column() is -1.
        if (model()) setCurrentIndex(model()->index(row, std::max(currentIndex().column(), 0)));
    });
}

void GridTable::setColumnLocked(int column, bool locked) {
    if (locked)
        locked_.insert(column);
    else
        locked_.remove(column);
}

bool GridTable::isColumnLocked(int column) const { return locked_.contains(column); }

void GridTable::setAllowDelete(bool allow) { allowDelete_ = allow; }

void GridTable::setEnterMovesToNextCell(bool moves) { enterMovesNext_ = moves; }

void GridTable::setFrozenColumns(int count) {
    // Deleting clears the QPointer, so frozenColumns and frozenWidth fall back to 0; with nothing
    // frozen the delete has no effect.
    if (count <= 0)
        delete frozen_;
    else if (frozen_)
        frozen_->setCount(count);
    else
        frozen_ = new FrozenColumn(this, count);
}

int GridTable::frozenColumns() const { return frozen_ ? frozen_->count() : 0; }

int GridTable::frozenWidth() const { return frozen_ ? frozen_->coveredWidth() : 0; }

QTableView* GridTable::frozenColumn() const { return frozen_; }

void GridTable::setHeadingLines(int lines) { header_->setLines(lines); }

void GridTable::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!frozen_ || !index.isValid()) {
        QTableView::scrollTo(index, hint);
        return;
    }
    QScrollBar* across = horizontalScrollBar();
    // A frozen cell is always in view sideways, so the horizontal scroll that the base class makes
    // for it is taken back.
    const int kept = across->value();
    QTableView::scrollTo(index, hint);
    if (index.column() < frozen_->count()) {
        across->setValue(kept);
        return;
    }
    // The base class knows nothing of the frozen columns and may leave the cell beneath them. With
    // 100 covered and the cell's left side at 60, the bar goes back by 40.
    const int covered = frozen_->coveredWidth() - visualRect(index).left();
    if (covered > 0) across->setValue(across->value() - covered);
}

void GridTable::setGridModel(QAbstractItemModel* model) {
    // The old model's row has to be written while that model is still set. A model that is no
    // RecordsetModel leaves model_ null, and commitRow then has nothing to do.
    if (model_) commitRow();
    model_ = qobject_cast<RecordsetModel*>(model);
    setModel(model);
    if (frozen_) frozen_->followModel();
    if (!selectionModel()) return;
    // setModel brings a new selection model, so the connection is made anew each time. The first
    // cell to become current has no previous row to write.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex&, const QModelIndex& previous) {
                if (previous.isValid()) commitRow();
            });
}

bool GridTable::commitRow() {
    if (!model_) return true;
    // The text must reach the model before the row is written, or the row would go without it.
    // NoHint keeps closeEditor from moving to another cell.
    if (QWidget* editor = delegate_->openEditor(); editor && state() == EditingState) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    return model_->commitRow();
}

void GridTable::commitData(QWidget* editor) {
    // The model's answer exists only after the base class has passed the text on. An accepted text
    // clears kept_ again, so the next closeEditor really closes.
    QTableView::commitData(editor);
    const auto* model = qobject_cast<WriteThroughModel*>(model_);
    kept_ = model && model->keepsEditor() ? editor : nullptr;
}

void GridTable::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (editor && editor == kept_) {
        // Only a cancelled edit may close a refused editor; any other hint gives it the focus
        // back.
        if (hint != QAbstractItemDelegate::RevertModelCache) {
            editor->setFocus();
            return;
        }
        kept_ = nullptr;
    }
    const bool tab = hint == QAbstractItemDelegate::EditNextItem ||
                     hint == QAbstractItemDelegate::EditPreviousItem;
    const bool next = hint != QAbstractItemDelegate::EditPreviousItem;
    // NoHint comes from a plain close such as the one in commitRow, and RevertModelCache from a
    // cancelled edit, so neither moves the cell. Tab inside the grid without enterMovesNext_ falls
    // through to the base class, which opens the next cell's editor.
    if ((enterMovesNext_ && hint != QAbstractItemDelegate::NoHint &&
         hint != QAbstractItemDelegate::RevertModelCache) ||
        (tab && atEdge(next))) {
        // Enter or Tab accepted the text: on to the next cell, whose editor opens only when the
        // user types there, or out of the grid from its edge.
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        moveOn(next);
        return;
    }
    QTableView::closeEditor(editor, hint);
}

// moveCursor only works out the target cell and leaves the current one as it is, so this can be
// asked at any time.
bool GridTable::atEdge(bool next) {
    return wraps(moveCursor(next ? MoveNext : MovePrevious, Qt::NoModifier), next);
}

bool GridTable::wraps(const QModelIndex& moved, bool next) const {
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return false;
    // Compares row first, then column, by screen position. In three rows of four columns, going on
    // from (2, 3) leads to (0, 0), which is smaller and so wraps, while (0, 3) to (1, 0) does not.
    // In a grid of one cell the target equals the current cell, which also counts as wrapping.
    const auto place = [this](const QModelIndex& index) {
        return std::pair(verticalHeader()->visualIndex(index.row()),
                         horizontalHeader()->visualIndex(index.column()));
    };
    return !moved.isValid() ||
           (next ? place(moved) <= place(current) : place(moved) >= place(current));
}

// Without a current cell nothing counts as wrapping, and the cell moveCursor proposes becomes
// current.
void GridTable::moveOn(bool next) {
    const QModelIndex cell = moveCursor(next ? MoveNext : MovePrevious, Qt::NoModifier);
    if (wraps(cell, next))
        leave(next);
    else if (cell.isValid())
        setCurrentIndex(cell);
}

void GridTable::leave(bool next) {
    if (QWidget* editor = delegate_->openEditor(); editor && state() == EditingState) {
        commitData(editor);
        if (kept_) return;
        // Calls the base class directly, since this class's closeEditor could move to another cell
        // first.
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    // Skips the table's own focusNextPrevChild, which would go to the next cell. The focus change
    // then has onFocusChanged write the row.
    QWidget::focusNextPrevChild(next);
}

void GridTable::mousePressEvent(QMouseEvent* event) {
    if (kept_) return;
    QTableView::mousePressEvent(event);
}

// Tells beforehand whether the base class would open an editor, using its conditions: a valid,
// enabled and editable cell, no edit under way and a trigger that is switched on.
bool GridTable::opensEditor(const QModelIndex& index, EditTrigger trigger) const {
    if (!index.isValid() || state() == EditingState) return false;
    const Qt::ItemFlags flags = model()->flags(index);
    if (!(flags & Qt::ItemIsEditable) || !(flags & Qt::ItemIsEnabled)) return false;
    if (trigger == AllEditTriggers) return true;
    // A click on a selected cell opens its editor later, through AllEditTriggers.
    if (trigger == SelectedClicked) return false;
    return (trigger & editTriggers()) != 0;
}

bool GridTable::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // The base class calls edit for many clicks and keys that open nothing. Testing opensEditor
    // first lets those pass and asks mayEdit only when an editor is about to open.
    if (opensEditor(index, trigger) && locked_.contains(index.column())) return false;
    const auto* model = qobject_cast<WriteThroughModel*>(model_);
    if (model && opensEditor(index, trigger) && !model->mayEdit(index.row(), index.column()))
        return false;
    return QTableView::edit(index, trigger, event);
}

bool GridTable::focusNextPrevChild(bool next) {
    const bool entry = enterMovesNext_ || (model_ && model_->isEditable());
    if (entry && !atEdge(next)) return QTableView::focusNextPrevChild(next);
    return QWidget::focusNextPrevChild(next);
}

void GridTable::hideEvent(QHideEvent* event) {
    commitRow();
    QTableView::hideEvent(event);
}

void GridTable::keyPressEvent(QKeyEvent* event) {
    const QModelIndex current = currentIndex();
    // The keypad modifier is masked out, so Alt with the keypad's arrow works as well.
    const bool list = event->key() == Qt::Key_F4 ||
                      (event->key() == Qt::Key_Down &&
                       (event->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier);
    if (list && state() != EditingState) {
        emit postClick(current);
        return;
    }
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier && allowDelete_ &&
        state() != EditingState && current.isValid()) {
        // After a removal the same position stays current, or the new last row: deleting row 4 of
        // rows 0 to 4 leaves four rows and selects min(4, 3) = 3. The key is used up even when the
        // model refuses.
        if (model()->removeRows(current.row(), 1) && model()->rowCount() > 0)
            setCurrentIndex(
                model()->index(std::min(current.row(), model()->rowCount() - 1), current.column()));
        return;
    }
    if (enterMovesNext_ && state() != EditingState &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        moveOn(true);
        return;
    }
    QTableView::keyPressEvent(event);
}

bool GridTable::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && !kept_) {
        const auto* press = static_cast<QMouseEvent*>(event);
        // Only the viewport's coordinates suit indexAt; a press on a header or the corner clears
        // the cell. The index is persistent, so it follows its row if rows move before the signal
        // goes out.
        pressed_ = watched == viewport() ? indexAt(press->position().toPoint()) : QModelIndex();
    } else if (event->type() == QEvent::MouseButtonRelease && !kept_) {
        // Queued so that the table finishes handling the release before the receivers of postClick
        // run.
        QMetaObject::invokeMethod(
            this, [this] { emit postClick(pressed_); }, Qt::QueuedConnection);
    }
    return QTableView::eventFilter(watched, event);
}

bool GridTable::contains(const QWidget* widget) const {
    // Across window boundaries too: an editor's drop-down list is a window of its own.
    for (; widget; widget = widget->parentWidget())
        if (widget == this) return true;
    return false;
}

void GridTable::onFocusChanged(QWidget* old, QWidget* now) {
    // Moving between the table and its editor stays inside and writes nothing. When the
    // application loses the focus, now is null, which counts as leaving.
    if (contains(old) && !contains(now)) commitRow();
    // Ctrl+Tab is watched at the application while the grid has the focus, to be seen first.
    if (contains(now))
        qApp->installEventFilter(ctrlTab_);
    else
        qApp->removeEventFilter(ctrlTab_);
}

}  // namespace controls
