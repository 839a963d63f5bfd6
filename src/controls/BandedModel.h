#pragma once

#include <QAbstractTableModel>
#include <map>
#include <vector>

#include "controls/GridColumn.h"
#include "controls/GridSource.h"
#include "platform/db/ShapedRecordset.h"

namespace controls {

// A two-level grid model over a shaped result: each parent row heads a block, and an expanded
// block shows the rows of the parent's chapter beside it. The columns are the parent band's
// followed by the child band's. A collapsed block is one row with empty child cells; an expanded
// one has a row per child (one when it has none), the parent cells on its first row only (the
// view spans them over the block). Cells show their values through the columns' masks; the
// vertical header marks a block's first row "+" (collapsed) or "-" (expanded) when it has
// children.
class BandedModel : public QAbstractTableModel, public GridSource {
    Q_OBJECT

public:
    explicit BandedModel(QObject* parent = nullptr);
    ~BandedModel() override;

    // The columns of both bands and the chapter of the parent rows that holds the child rows.
    void setBands(std::vector<GridColumn> parentColumns, const QString& chapter,
                  std::vector<GridColumn> childColumns);
    // Shows new rows, every block collapsed; a closed result shows none. A field that a column
    // names and the rows lack raises error 3265, and the model keeps its rows.
    void setRows(platform::db::ShapedRecordset rows);
    const platform::db::ShapedRecordset& rows() const;
    // A column's cells drawn in a style of their own (bold, colours).
    void setColumnStyle(int column, RowStyle style);

    int parentColumnCount() const;
    int blockCount() const;
    int blockOfRow(int row) const;
    int firstRowOfBlock(int block) const;
    int blockRowCount(int block) const;  // the rows the block shows
    int childCount(int block) const;
    bool isExpanded(int block) const;
    // Opens the block onto its child rows or closes it, inserting or removing rows.
    void setExpanded(int block, bool expanded);

    // The stored value of a shown cell; Null where the row shows none.
    platform::Variant value(int row, int column) const;

    const std::vector<GridColumn>& columns() const override;
    // The bands keep the order of their rows: a sort text changes nothing.
    void sortRows(const QString& sortText) override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    void placeBlocks();  // first rows of the blocks from their sizes

    platform::db::ShapedRecordset rows_;
    std::vector<GridColumn> columns_;  // parent band, then child band
    int parentColumns_ = 0;
    QString chapter_;
    std::vector<int> fields_;       // field of each column, in its band's rows
    std::vector<int> childCounts_;  // per block
    std::vector<bool> expanded_;    // per block
    std::vector<int> firstRows_;    // per block
    int rowTotal_ = 0;
    std::map<int, RowStyle> styles_;  // by column
};

}  // namespace controls
