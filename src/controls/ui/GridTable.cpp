#include "controls/ui/GridTable.h"

#include <QApplication>

#include "controls/WriteThroughModel.h"
#include "controls/ui/GridDelegate.h"

namespace controls {

GridTable::GridTable(QWidget* parent) : QTableView(parent), delegate_(new GridDelegate(this)) {
    setItemDelegate(delegate_);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(qApp, &QApplication::focusChanged, this, &GridTable::onFocusChanged);
}

void GridTable::setGridModel(QAbstractItemModel* model) {
    if (model_) commitRow();
    model_ = qobject_cast<RecordsetModel*>(model);
    setModel(model);
    if (!selectionModel()) return;
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex&, const QModelIndex& previous) {
                if (previous.isValid()) commitRow();
            });
}

bool GridTable::commitRow() {
    if (!model_) return true;
    if (QWidget* editor = delegate_->openEditor(); editor && state() == EditingState) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    return model_->commitRow();
}

void GridTable::commitData(QWidget* editor) {
    QTableView::commitData(editor);
    const auto* model = qobject_cast<WriteThroughModel*>(model_);
    kept_ = model && model->keepsEditor() ? editor : nullptr;
}

void GridTable::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (editor && editor == kept_) {
        if (hint != QAbstractItemDelegate::RevertModelCache) {
            editor->setFocus();
            return;
        }
        kept_ = nullptr;
    }
    QTableView::closeEditor(editor, hint);
}

void GridTable::mousePressEvent(QMouseEvent* event) {
    if (kept_) return;
    QTableView::mousePressEvent(event);
}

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
    const auto* model = qobject_cast<WriteThroughModel*>(model_);
    if (model && opensEditor(index, trigger) && !model->mayEdit(index.row(), index.column()))
        return false;
    return QTableView::edit(index, trigger, event);
}

void GridTable::hideEvent(QHideEvent* event) {
    commitRow();
    QTableView::hideEvent(event);
}

bool GridTable::contains(const QWidget* widget) const {
    // Across window boundaries too: an editor's drop-down list is a window of its own.
    for (; widget; widget = widget->parentWidget())
        if (widget == this) return true;
    return false;
}

void GridTable::onFocusChanged(QWidget* old, QWidget* now) {
    if (contains(old) && !contains(now)) commitRow();
}

}  // namespace controls
