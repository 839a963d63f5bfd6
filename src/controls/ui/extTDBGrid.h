#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;

namespace controls {

class GridView;

// Sorts the rows of a GridView by the columns in its grouping area, in their order there, all
// ascending (SortType 1) or all descending (2); 0 sorts nothing. Re-sorts by itself when the
// grid gets a new data source or a column moves in its grouping area. Shown as a small bold
// label "Ext TDB G".
class extTDBGrid : public QWidget {
    Q_OBJECT

public:
    explicit extTDBGrid(QWidget* parent = nullptr);

    // Serves the grid: Sort works on it and its events re-sort.
    void setTDBGrid(GridView* grid);
    int SortType() const;
    void setSortType(int sortType);
    QString TDBGridName() const;
    // Stores the name; a non-empty name also serves the GridView of that object name in this
    // control's window, error 730 when there is none. Errors reach the caller.
    void setTDBGridName(const QString& name);

    // Sorts the served grid's rows now. Error 91 when no grid is served; errors reach the caller.
    void Sort();

private:
    void DataGrid_DataSourceChanged();
    void DataGrid_GroupColMove();
    void sortReported(const QString& procedure);

    QLabel* label_;
    QPointer<GridView> DataGrid;
    int sortType_ = 1;
    QString gridName_ = QStringLiteral("1");
};

}  // namespace controls
