/*
 * Shows a banded model in a table whose parent cells span all the rows of their block and whose
 * selection is held to whole blocks. A click on a row header or the + and - keys change the
 * model's expanded state; when the model then reports inserted or removed rows, spanBlocks sets
 * the spans anew, and rows inserted below a selected row are selected as well. selectWholeBlocks
 * answers selection changes by changing the selection itself, so selecting_ stops it from
 * answering its own signals.
 */
#include "controls/ui/BandedGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>
#include <set>

#include "controls/BandedModel.h"

namespace controls {

namespace {

// Rows past the model's end are skipped before blockOfRow is asked, and the set names each block
// once however many of its rows are in the selection.
std::set<int> blocksOf(const BandedModel& model, const QItemSelection& selection) {
    std::set<int> blocks;
    for (const QItemSelectionRange& range : selection)
        for (int row = range.top(); row <= range.bottom(); ++row)
            if (row < model.rowCount()) blocks.insert(model.blockOfRow(row));
    return blocks;
}

}  // namespace

BandedGrid::BandedGrid(QWidget* parent) : GridView(parent) {
    QTableView* rows = table();
    rows->setSelectionBehavior(QAbstractItemView::SelectRows);
    rows->setSelectionMode(QAbstractItemView::ExtendedSelection);
    rows->installEventFilter(this);
    connect(rows->verticalHeader(), &QHeaderView::sectionClicked, this, &BandedGrid::toggle);
}

void BandedGrid::setModel(BandedModel* model) {
    // Without this the former model's signals would go on respanning a grid that shows another
    // one.
    if (model_) disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    GridView::setModel(model);
    spanBlocks();
    if (!model) return;
    connect(model, &QAbstractItemModel::modelReset, this, &BandedGrid::spanBlocks);
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                spanBlocks();
                selectInsertedRows(first, last);
            });
    connect(model, &QAbstractItemModel::rowsRemoved, this, &BandedGrid::spanBlocks);
    // Qt gives a view a new selection model with each model set, so this connection has to follow
    // GridView::setModel and be made again each time.
    connect(table()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &BandedGrid::selectWholeBlocks);
}

BandedModel* BandedGrid::bandedModel() const { return model_; }

void BandedGrid::toggle(int row) {
    if (!model_ || row >= model_->rowCount()) return;
    const int block = model_->blockOfRow(row);
    // Only a block's first row toggles it, and only when it has children to show.
    if (model_->firstRowOfBlock(block) == row && model_->childCount(block) > 0)
        model_->setExpanded(block, !model_->isExpanded(block));
}

bool BandedGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table() && event->type() == QEvent::KeyPress && model_) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int row = currentRow();
        if ((key == Qt::Key_Plus || key == Qt::Key_Minus) && row >= 0) {
            model_->setExpanded(model_->blockOfRow(row), key == Qt::Key_Plus);
            // The key is consumed even if the block is already in the wanted state, so the table
            // does not also treat it as typed text.
            return true;
        }
    }
    return GridView::eventFilter(watched, event);
}

void BandedGrid::spanBlocks() {
    QTableView* rows = table();
    rows->clearSpans();
    if (!model_) return;
    for (int block = 0; block < model_->blockCount(); ++block) {
        const int height = model_->blockRowCount(block);
        // A one-row block needs no span. A block of 3 rows under 2 parent columns gets two spans,
        // each 3 rows high and 1 column wide.
        if (height < 2) continue;
        for (int column = 0; column < model_->parentColumnCount(); ++column)
            rows->setSpan(model_->firstRowOfBlock(block), column, height, 1);
    }
}

// A block is selected or left whole: a row chosen selects its block, a row left leaves it.
void BandedGrid::selectWholeBlocks(const QItemSelection& selected,
                                   const QItemSelection& deselected) {
    if (selecting_ || !model_) return;
    selecting_ = true;
    QItemSelectionModel* selection = table()->selectionModel();
    // Moving the selection from one row to another of the same block puts that block in both sets;
    // chosen wins, so it is not deselected.
    const std::set<int> chosen = blocksOf(*model_, selected);
    const auto blockRows = [this](int block) {
        const int first = model_->firstRowOfBlock(block);
        // The last row is inclusive: a block starting at row 4 with 3 rows covers rows 4 to 6,
        // across all columns.
        return QItemSelection(
            model_->index(first, 0),
            model_->index(first + model_->blockRowCount(block) - 1, model_->columnCount() - 1));
    };
    for (int block : blocksOf(*model_, deselected))
        if (!chosen.count(block))
            selection->select(blockRows(block), QItemSelectionModel::Deselect);
    for (int block : chosen) selection->select(blockRows(block), QItemSelectionModel::Select);
    selecting_ = false;
}

// The rows a selected block opens onto are selected with it.
void BandedGrid::selectInsertedRows(int first, int last) {
    QItemSelectionModel* selection = table()->selectionModel();
    // The row above the inserted ones decides; rows inserted at the very top have none to follow.
    if (first == 0 || !selection->isRowSelected(first - 1, QModelIndex())) return;
    selecting_ = true;
    selection->select(
        QItemSelection(model_->index(first, 0), model_->index(last, model_->columnCount() - 1)),
        QItemSelectionModel::Select);
    selecting_ = false;
}

}  // namespace controls
