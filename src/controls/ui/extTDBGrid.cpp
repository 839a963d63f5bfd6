/*
 * Turns the grouping columns of a GridView into a sort text and hands it to the source behind the
 * grid's model. setTDBGrid ties two of the grid's signals to handlers that sort through
 * sortReported, which catches platform errors and passes them to AfiseazaEroare; a direct call of
 * Sort lets them reach the caller. The grid is held by a QPointer, so a destroyed grid counts as
 * no grid.
 */
#include "controls/ui/extTDBGrid.h"

#include <QLabel>

#include "controls/AfiseazaMesaj.h"
#include "controls/GridSource.h"
#include "controls/ui/GridView.h"
#include "platform/Error.h"

namespace controls {

namespace {

[[noreturn]] void noObject() {
    throw platform::Error(platform::kErrObjectNotSet,
                          QStringLiteral("Object variable or With block variable not set"));
}

}  // namespace

extTDBGrid::extTDBGrid(QWidget* parent)
    : QWidget(parent), label_(new QLabel(QStringLiteral("Ext TDB G"), this)) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    label_->setFont(font);
    label_->setFrameShape(QFrame::Box);
    label_->setGeometry(0, 0, 41, 29);  // 615 x 435 twips
    setFixedSize(label_->size());       // the control always has its label's size
}

void extTDBGrid::setTDBGrid(GridView* grid) {
    // Lets go of the old grid first: its signals would otherwise go on sorting the new one, and
    // setting the same grid twice would sort twice for each signal.
    if (DataGrid) disconnect(DataGrid, nullptr, this, nullptr);
    DataGrid = grid;
    if (!grid) return;
    connect(grid, &GridView::dataSourceChanged, this, &extTDBGrid::DataGrid_DataSourceChanged);
    connect(grid, &GridView::groupColumnMoved, this, &extTDBGrid::DataGrid_GroupColMove);
}

int extTDBGrid::SortType() const { return sortType_; }

void extTDBGrid::setSortType(int sortType) { sortType_ = sortType; }

QString extTDBGrid::TDBGridName() const { return gridName_; }

void extTDBGrid::setTDBGridName(const QString& name) {
    // Stored before the search, so the name stays even when no such grid is found and the error is
    // thrown.
    gridName_ = name;
    if (name.isEmpty()) return;
    // Searches the window as it is at this moment, so the grid must already be in it and carry its
    // object name.
    auto* grid = window()->findChild<GridView*>(name);
    if (!grid)
        throw platform::Error(730,
                              QStringLiteral("Control '") + name + QStringLiteral("' not found"));
    setTDBGrid(grid);
}

void extTDBGrid::Sort() {
    // Tested before the sort type, so a missing grid is an error even when type 0 would sort
    // nothing.
    if (!DataGrid) noObject();
    if (sortType_ == 0) return;
    // Type 2 passes true, for descending; any other nonzero type is handled like 1.
    const QString text = DataGrid->groupSortText(sortType_ == 2);
    DataGrid->commitRow();  // rows change places: the pending row is written first
    GridSource* source = gridSource(DataGrid->model());
    if (!source) noObject();
    source->sortRows(text);
}

void extTDBGrid::DataGrid_DataSourceChanged() {
    sortReported(QStringLiteral("DataGrid_DataSourceChanged"));
}

void extTDBGrid::DataGrid_GroupColMove() { sortReported(QStringLiteral("DataGrid_GroupColMove")); }

void extTDBGrid::sortReported(const QString& procedure) {
    // The callers are signal handlers, and an exception must not travel out of them through Qt's
    // event handling.
    try {
        Sort();
    } catch (const platform::Error& error) {
        AfiseazaEroare(error, procedure, platform::ObjectKind::UserControl,
                       QStringLiteral("extTDBGrid"), 20);
    }
}

}  // namespace controls
