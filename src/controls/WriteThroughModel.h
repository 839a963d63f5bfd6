#pragma once

#include <functional>
#include <vector>

#include "controls/RecordsetModel.h"

namespace controls {

// A grid model over the rows of one table (a connected Recordset whose columns come from one
// table) that keeps the cell edits of one row pending and writes the row when the user leaves
// it: GridView calls commitRow when its current row changes, when it loses the focus to a
// widget outside it and when it is hidden (its window closes). Values go to the table as bound
// parameters through the Recordset. A failed write or delete is reported through the error
// handler and leaves the table and the grid as they were. A typed value that the
// beforeColumnUpdate hook accepts as it stands is kept as its column keeps it (keptValue of
// CellText.h), or refused with a message, the cell keeping its value.
class WriteThroughModel : public RecordsetModel {
    Q_OBJECT

public:
    // The answer of beforeColumnUpdate; a bool answers Accept (true) or Refuse (false).
    struct Check {
        enum Outcome { Accept, Refuse, KeepEditing };
        Check(bool accept) : outcome(accept ? Accept : Refuse) {}  // NOLINT: implicit
        Check(Outcome outcome) : outcome(outcome) {}               // NOLINT: implicit
        Outcome outcome;
    };

    struct Hooks {
        // A new row has just been started by addRow: set its defaults with setFieldValue(row, ...).
        // Also run to draw the new-row line, whose cells then show the values set.
        std::function<void(int row)> beforeInsert;
        // Asked by GridView before an editor opens on a cell; false cancels the edit.
        std::function<bool(int row, int column)> beforeCellEdit;
        // Asked before an edited cell's new value is kept: Refuse (false) cancels the edit, the
        // cell keeping its value; KeepEditing refuses too but the editor stays open on the typed
        // text (the hook tells the user why). It may set fields of the row with setFieldValue;
        // a value it sets for the edited cell's own field is kept instead of the typed one.
        std::function<Check(int row, int column, const platform::Variant& value)>
            beforeColumnUpdate;
        // An edited cell's value has been kept (pending until the row is written).
        std::function<void(int row, int column, const platform::Variant& value)> afterColumnUpdate;
        // The row is about to be written (inserted, or updated with changes): set defaults with
        // setFieldValue(row, ...).
        std::function<void(int row)> beforeUpdate;
        // The row being edited has been written (inserted or updated).
        std::function<void(int row)> afterUpdate;
        // Asked for each row before removeRows deletes it; false keeps all the rows asked for.
        std::function<bool(int row)> beforeDelete;
        // A row has been deleted from the table; its values in the recordset's field order.
        std::function<void(const std::vector<platform::Variant>& values)> afterDelete;
    };

    explicit WriteThroughModel(QObject* parent = nullptr);
    ~WriteThroughModel() override;

    void setHooks(Hooks hooks);

    // Writes any pending row, then starts a new row after the last one (not yet in the table),
    // runs beforeInsert and returns the new row's index; -1 when the pending row failed to write.
    int addRow();
    // Changes a field of a row as a cell edit would: pending until the row is written.
    void setFieldValue(int row, const QString& field, const platform::Variant& value);
    // The row with unwritten changes (or the new row), -1 when none.
    int pendingRow() const;
    // Drops the pending changes (a pending new row disappears, or turns back into the new-row
    // line).
    void revertRow();
    // Writes the pending row: an INSERT for a new row, an UPDATE of the changed fields
    // otherwise. After a failure the row is reported and reverted, and the result is false.
    bool commitRow() override;
    // Off by default. On: a row changed in the table since it was read (by another user) is
    // not written nor deleted; the refusal is reported and reverted like any failed write.
    void setOptimisticLocking(bool on);
    // Asks the beforeCellEdit hook (true without one).
    bool mayEdit(int row, int column) const;
    // The last setData was refused with KeepEditing: the view keeps its editor open.
    bool keepsEditor() const;

    // From now on a new-row line follows the last row, as in a grid that allows adding: it
    // shows a new row's defaults (beforeInsert), and the first cell edit that changes one of
    // them and is accepted starts that row (addRow) in the line's place; once the row is
    // written a new line follows it. The line itself is never written and cannot be deleted.
    // Call it once the rows and the hooks are set.
    void showNewRowLine();
    // The row is the new-row line (addRow turns it into a new row).
    bool isNewRowLine(int row) const;

    // Deletes rows from the table at once (a pending new row is only dropped); runs afterDelete
    // for each. A failure is reported and the row stays; the result is false. Resets the model.
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

protected:
    platform::Variant rowValue(int row, int field) const override;

private:
    struct Pending {
        int row = -1;
        bool adding = false;
        std::vector<platform::Variant> values;
        std::vector<char> changed;
    };

    void startPending(int row, bool adding);
    void setPendingValue(int row, int field, const platform::Variant& value);
    platform::db::Recordset& writer();  // the rows, with the locking option
    void writePending();
    bool isLine(int row) const;
    void showLine();
    std::vector<platform::Variant> newRowDefaults();

    // The cell whose new value the beforeColumnUpdate hook is checking.
    struct Checked {
        int row = -1;
        int field = -1;
        bool replaced = false;  // the hook set the field itself
    };

    Hooks hooks_;
    Pending pending_;
    Checked checked_;
    bool committing_ = false;
    bool keepEditor_ = false;
    bool optimisticLocking_ = false;
    bool newRowLine_ = false;  // showNewRowLine was called
    bool lineShown_ = false;   // never together with a pending new row, which takes its place
    std::vector<platform::Variant> lineValues_;
    std::vector<platform::Variant>* capture_ = nullptr;  // setFieldValue while drawing the line
};

}  // namespace controls
