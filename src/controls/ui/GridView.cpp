/*
 * Puts together a grouping strip, a table and a footer strip into one widget, and hands most calls
 * straight to the part concerned. setModel is the hub: it drops the old model's connections, gives
 * the new model to the table, empties the grouping strip and listens for new rows and, with a
 * PagedQueryModel, new footers. Changes in the strip and clicks in the table come out as the
 * grid's own signals. The model is held by a QPointer, so it reads as null once its owner deletes
 * it.
 */
#include "controls/ui/GridView.h"

#include <QHeaderView>
#include <QVBoxLayout>

#include "controls/PagedQueryModel.h"
#include "controls/RecordsetModel.h"
#include "controls/ui/ColumnFitter.h"
#include "controls/ui/GridFooter.h"
#include "controls/ui/GridTable.h"
#include "controls/ui/GroupingArea.h"

namespace controls {

// footer_ is built from table_, so table_ must stay declared before it in the class.
GridView::GridView(QWidget* parent)
    : QWidget(parent),
      grouping_(new GroupingArea(this)),
      table_(new GridTable(this)),
      footer_(new GridFooter(table_, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(grouping_);
    // The stretch of 1 gives the table all spare height; the two strips keep the height they ask
    // for.
    layout->addWidget(table_, 1);
    layout->addWidget(footer_);
    grouping_->hide();
    footer_->hide();
    grouping_->watchHeader(table_->horizontalHeader());
    // Focus given to the grid lands in the table, so callers can treat the grid as one control.
    setFocusProxy(table_);
    connect(grouping_, &GroupingArea::changed, this, &GridView::groupColumnMoved);
    connect(table_, &GridTable::postClick, this, &GridView::postClick);
}

GridView::~GridView() = default;

void GridView::setModel(QAbstractItemModel* model) {
    // Without this the previous model, which may live on, would still report its changes here.
    if (model_) disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    table_->setGridModel(model);
    grouping_->clear();
    if (auto* rows = qobject_cast<RecordsetModel*>(model))
        connect(rows, &RecordsetModel::recordsetChanged, this, &GridView::dataSourceChanged);
    if (auto* paged = qobject_cast<PagedQueryModel*>(model)) {
        connect(paged, &PagedQueryModel::queryChanged, this, &GridView::dataSourceChanged);
        connect(paged, &PagedQueryModel::footersChanged, this, &GridView::showModelFooters);
        // Needs model_ already set, as showModelFooters reads the footers from there.
        showModelFooters();
    }
    if (model) {
        // Connected only after the table has its model, because a Qt view gets a new selection
        // model along with each model.
        connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex& current) {
                    emit currentRowChanged(current.isValid() ? current.row() : -1);
                });
    }
    // Sent last, so that a listener finds the model, the emptied grouping area and the footers in
    // place.
    emit dataSourceChanged();
}

QAbstractItemModel* GridView::model() const { return model_; }

QTableView* GridView::table() const { return table_; }

int GridView::currentRow() const {
    const QModelIndex current = table_->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void GridView::setCurrentRow(int row) {
    if (!model_) return;
    // Keeps the current column; with no current cell the index gives column -1, which becomes 0.
    table_->setCurrentIndex(model_->index(row, std::max(table_->currentIndex().column(), 0)));
}

bool GridView::commitRow() { return table_->commitRow(); }

QRect GridView::currentCellRect() const {
    // An invalid index or a hidden cell gives an empty rectangle, answered as a null one;
    // otherwise the corner is moved from viewport to grid coordinates.
    const QRect cell = table_->visualRect(table_->currentIndex());
    if (cell.isEmpty()) return QRect();
    return QRect(table_->viewport()->mapTo(this, cell.topLeft()), cell.size());
}

void GridView::setDefaultColumnWidths(std::vector<int> widths) {
    // Made on first use: a null fitter_ means no default widths were given, and setFooterText then
    // leaves the widths alone.
    if (!fitter_) fitter_ = new ColumnFitter(*table_, footer_);
    fitter_->setDefaultWidths(std::move(widths));
}

void GridView::setColumnLocked(int column, bool locked) { table_->setColumnLocked(column, locked); }

bool GridView::isColumnLocked(int column) const { return table_->isColumnLocked(column); }

void GridView::setAllowDelete(bool allow) { table_->setAllowDelete(allow); }

void GridView::setEnterMovesToNextCell(bool moves) { table_->setEnterMovesToNextCell(moves); }

void GridView::setFrozenColumns(int count) {
    table_->setFrozenColumns(count);
    footer_->update();
}

void GridView::setHeadingLines(int lines) { table_->setHeadingLines(lines); }

void GridView::setGroupingAreaVisible(bool visible) { grouping_->setVisible(visible); }

void GridView::setGroupingCaption(const QString& caption) { grouping_->setCaption(caption); }

void GridView::addGroupColumn(int column) {
    // insertColumn would move a column already there to the end, hence the check.
    if (!grouping_->columns().contains(column))
        grouping_->insertColumn(static_cast<int>(grouping_->columns().size()), column);
}

void GridView::moveGroupColumn(int from, int to) { grouping_->moveColumn(from, to); }

void GridView::removeGroupColumn(int column) { grouping_->removeColumn(column); }

void GridView::clearGroupColumns() {
    if (grouping_->columns().isEmpty()) return;
    grouping_->clear();
    // GroupingArea::clear is silent, so the signal is sent here, and only when there was something
    // to clear.
    emit groupColumnMoved();
}

QList<int> GridView::groupColumns() const { return grouping_->columns(); }

QString GridView::groupSortText(bool descending) const {
    QStringList parts;
    const GridSource* source = gridSource(model_.data());
    if (!source) return QString();
    for (int column : grouping_->columns()) {
        // A grouped column beyond the source's columns is left out. Grouping columns 2 and 0 with
        // fields C and A, descending, gives "[C] DESC, [A] DESC".
        if (column >= static_cast<int>(source->columns().size())) continue;
        QString part = QLatin1Char('[') +
                       source->columns()[static_cast<std::size_t>(column)].field + QLatin1Char(']');
        if (descending) part += QStringLiteral(" DESC");
        parts << part;
    }
    return parts.join(QStringLiteral(", "));
}

void GridView::setFooterText(int column, const QString& text) {
    footer_->setText(column, text);
    footer_->show();
    // Fits again only when the text is wider than its visible column, so a shorter text never
    // changes the widths.
    if (fitter_ && !table_->isColumnHidden(column) &&
        footer_->textWidth(column) > table_->columnWidth(column))
        fitter_->fit();
}

// Requires model_ to be a PagedQueryModel: the cast result is used unchecked. setModel calls and
// connects this only after the same cast succeeded.
void GridView::showModelFooters() {
    const auto* paged = qobject_cast<const PagedQueryModel*>(model_.data());
    for (const PagedQueryModel::Footer& footer : paged->footers())
        setFooterText(footer.column, paged->footerText(footer.column));
}

QString GridView::footerText(int column) const { return footer_->text(column); }

QWidget* GridView::footer() const { return footer_; }

QRect GridView::footerSectionRect(int column) const { return footer_->sectionRect(column); }

}  // namespace controls
