#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "controls/GridColumn.h"
#include "controls/GridSource.h"
#include "platform/Error.h"
#include "platform/db/Recordset.h"

namespace controls {

// A table model over the rows of a platform::db::Recordset. Row r of the model is the
// recordset's row at absolute position r + 1 (its current sort and filter). Read-only unless
// made editable; an editable model changes the recordset's row at once on each cell edit
// (written to the table for a connected recordset over one table, kept in memory for a
// disconnected one). Roles: DisplayRole the shown text (value list, mask), EditRole the value's
// own text for an editor (typed text is stored by the field's declared type; a text that is no
// number in a number field, or no date in a date field, is refused: see CellText.h),
// TextAlignmentRole, and FontRole/ForegroundRole/BackgroundRole from the row style rule; a
// check-box column gives CheckStateRole instead of texts and is ticked through it when editable.
// Read the stored values with value() and fieldValue().
class RecordsetModel : public QAbstractTableModel, public GridSource {
    Q_OBJECT

public:
    // Called with the row, from which the rule may read fieldValue(row, ...).
    using RowStyleRule = std::function<RowStyle(int row)>;
    // Reports a failed write; the data stays as it was.
    using ErrorHandler = std::function<void(const platform::Error&)>;

    explicit RecordsetModel(QObject* parent = nullptr);
    ~RecordsetModel() override;

    // Shows new rows (a new data source): resets the model and emits recordsetChanged.
    // Without columns set, every field is a column captioned by its name.
    void setRecordset(platform::db::Recordset rows);
    // The rows, for their fields and sort; error 3704 when none. Its cursor moves as the model
    // reads: read row values through value() and fieldValue().
    const platform::db::Recordset& recordset() const;
    // Reads the rows again from the database, keeping the sort; emits recordsetChanged.
    void requery();

    // Columns by field; a field missing from the rows raises error 3265 when shown.
    void setColumns(std::vector<GridColumn> columns);
    const std::vector<GridColumn>& columns() const override;
    int columnOfField(const QString& field) const;  // -1 when no column shows it

    void setEditable(bool editable);
    bool isEditable() const;
    void setRowStyleRule(RowStyleRule rule);
    // A column's cells drawn in a style of their own: its bold and colours over the row's.
    void setColumnStyle(int column, RowStyle style);
    // Rows whose field `field` holds a true value (a total row of a report) are drawn bold and
    // left out of columnSum; rows without that field, or an empty name, mark no row.
    void setTotalRowField(const QString& field);
    bool isTotalRow(int row) const;
    // The sum of a column over the rows that are not total rows, a Null value counting 0.
    double columnSum(int column) const;
    // Default: the system message box "<number> - <description>", OK button, default title.
    void setErrorHandler(ErrorHandler handler);

    // The stored value of a cell, or of a field (by name, letter case ignored) of a row.
    platform::Variant value(int row, int column) const;
    platform::Variant fieldValue(int row, const QString& field) const;

    // Orders the rows by a recordset sort text ("[DATAINR] DESC, [NDI]"); an empty text
    // restores the statement's order. Writes a pending row first. Resets the model.
    void sortRows(const QString& spec) override;

    // Writes the row being edited, if any; false when the write failed (reported, reverted).
    // This model writes each edit at once, so it has nothing pending.
    virtual bool commitRow();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    void recordsetChanged();

protected:
    // Value of field index `field` of row `row` as the model shows it.
    virtual platform::Variant rowValue(int row, int field) const;
    // Number of rows of the recordset itself.
    int recordRows() const;
    int fieldOfColumn(int column) const;
    platform::db::Recordset& rows();
    // Moves the recordset onto model row `row` (which must be one of its rows).
    void moveTo(int row) const;
    void reportError(const platform::Error& error) const;
    // The value an edit of the cell stores: a tick of a check box cell (true or false), or a text
    // typed or picked in an editor; nullopt when the cell takes no edit in that role, or when a
    // secret's editor is left empty.
    std::optional<platform::Variant> editedValue(const QModelIndex& index, const QVariant& value,
                                                 int role) const;
    // What the cell keeps of a value for it (keptValue of CellText.h); none for a value its
    // column cannot hold, the refusal shown in the program's message box.
    std::optional<platform::Variant> checkedValue(int column, const platform::Variant& value) const;

private:
    void resolveColumns();
    // Runs `work` inside a model reset that ends however the work ends.
    void resetWith(const std::function<void()>& work);

    mutable platform::db::Recordset rows_;
    std::vector<GridColumn> columns_;
    std::vector<int> fields_;  // field index of each column
    bool explicitColumns_ = false;
    bool editable_ = false;
    RowStyleRule rowStyle_;
    std::map<int, RowStyle> columnStyles_;
    QString totalRowField_;
    ErrorHandler errorHandler_;
};

}  // namespace controls
