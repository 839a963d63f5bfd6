#include "controls/ui/GridView.h"

#include <QHeaderView>
#include <QVBoxLayout>

#include "controls/RecordsetModel.h"
#include "controls/ui/GridFooter.h"
#include "controls/ui/GridTable.h"
#include "controls/ui/GroupingArea.h"

namespace controls {

GridView::GridView(QWidget* parent)
    : QWidget(parent),
      grouping_(new GroupingArea(this)),
      table_(new GridTable(this)),
      footer_(new GridFooter(table_, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(grouping_);
    layout->addWidget(table_, 1);
    layout->addWidget(footer_);
    grouping_->hide();
    footer_->hide();
    grouping_->watchHeader(table_->horizontalHeader());
    setFocusProxy(table_);
    connect(grouping_, &GroupingArea::changed, this, &GridView::groupColumnMoved);
}

GridView::~GridView() = default;

void GridView::setModel(RecordsetModel* model) {
    if (model_) disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    table_->setRecordsetModel(model);
    grouping_->clear();
    if (model) {
        connect(model, &RecordsetModel::recordsetChanged, this, &GridView::dataSourceChanged);
        connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex& current) {
                    emit currentRowChanged(current.isValid() ? current.row() : -1);
                });
    }
    emit dataSourceChanged();
}

RecordsetModel* GridView::model() const { return model_; }

QTableView* GridView::table() const { return table_; }

int GridView::currentRow() const {
    const QModelIndex current = table_->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void GridView::setCurrentRow(int row) {
    if (!model_) return;
    table_->setCurrentIndex(model_->index(row, std::max(table_->currentIndex().column(), 0)));
}

bool GridView::commitRow() { return table_->commitRow(); }

void GridView::setGroupingAreaVisible(bool visible) { grouping_->setVisible(visible); }

void GridView::addGroupColumn(int column) {
    if (!grouping_->columns().contains(column))
        grouping_->insertColumn(static_cast<int>(grouping_->columns().size()), column);
}

void GridView::moveGroupColumn(int from, int to) { grouping_->moveColumn(from, to); }

void GridView::removeGroupColumn(int column) { grouping_->removeColumn(column); }

void GridView::clearGroupColumns() {
    if (grouping_->columns().isEmpty()) return;
    grouping_->clear();
    emit groupColumnMoved();
}

QList<int> GridView::groupColumns() const { return grouping_->columns(); }

QString GridView::groupSortText(bool descending) const {
    QStringList parts;
    if (!model_) return QString();
    for (int column : grouping_->columns()) {
        if (column >= model_->columnCount()) continue;
        QString part = QLatin1Char('[') +
                       model_->columns()[static_cast<std::size_t>(column)].field + QLatin1Char(']');
        if (descending) part += QStringLiteral(" DESC");
        parts << part;
    }
    return parts.join(QStringLiteral(", "));
}

void GridView::setFooterText(int column, const QString& text) {
    footer_->setText(column, text);
    footer_->show();
}

QString GridView::footerText(int column) const { return footer_->text(column); }

QWidget* GridView::footer() const { return footer_; }

QRect GridView::footerSectionRect(int column) const { return footer_->sectionRect(column); }

}  // namespace controls
