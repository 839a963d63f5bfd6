/*
 * Edits gather in one pending row laid over the recordset's rows and reach the table when that row
 * is committed. setData asks the hooks and stores the value through setPendingValue; commitRow
 * later writes it through writePending and reverts the row on an error. The recordset's rows come
 * first, and one extra row may follow at index recordRows(): either the new-row line or a pending
 * new row. Both share that slot, so starting a row from the line leaves the row count as it was.
 */
#include "controls/WriteThroughModel.h"

#include <algorithm>
#include <optional>

namespace controls {

using platform::Variant;

WriteThroughModel::WriteThroughModel(QObject* parent) : RecordsetModel(parent) {
    setEditable(true);
}

WriteThroughModel::~WriteThroughModel() = default;

void WriteThroughModel::setHooks(Hooks hooks) { hooks_ = std::move(hooks); }

int WriteThroughModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    // With 5 stored rows and the line shown the count is 6 and the extra row has index 5.
    return recordRows() + (pending_.adding || lineShown_ ? 1 : 0);
}

Variant WriteThroughModel::rowValue(int row, int field) const {
    // Pending values hide the stored ones until the row is written or reverted; with nothing
    // pending the row is -1, which matches no grid row.
    if (row == pending_.row) return pending_.values[static_cast<std::size_t>(field)];
    if (isLine(row)) {
        const auto f = static_cast<std::size_t>(field);
        return f < lineValues_.size() ? lineValues_[f] : Variant::null();
    }
    return RecordsetModel::rowValue(row, field);
}

bool WriteThroughModel::isLine(int row) const { return lineShown_ && row == recordRows(); }

bool WriteThroughModel::isNewRowLine(int row) const { return isLine(row); }

// While capture_ is set, setFieldValue stores into this local vector, so the hook can supply
// defaults without starting a pending row. The guard clears the pointer even when the hook throws,
// since the vector is local to this call.
std::vector<Variant> WriteThroughModel::newRowDefaults() {
    std::vector<Variant> values(static_cast<std::size_t>(recordset().fieldCount()),
                                Variant::null());
    if (!hooks_.beforeInsert) return values;
    capture_ = &values;
    struct Done {
        std::vector<Variant>*& capture;
        ~Done() { capture = nullptr; }
    } done{capture_};
    hooks_.beforeInsert(recordRows());
    return values;
}

void WriteThroughModel::showLine() {
    const int row = recordRows();
    // The hook runs before beginInsertRows, so it does not meet a model in the middle of an
    // insertion.
    std::vector<Variant> values = newRowDefaults();
    beginInsertRows(QModelIndex(), row, row);
    lineValues_ = std::move(values);
    lineShown_ = true;
    endInsertRows();
}

void WriteThroughModel::showNewRowLine() {
    newRowLine_ = true;
    if (!lineShown_ && !pending_.adding) showLine();
}

void WriteThroughModel::startPending(int row, bool adding) {
    const int fields = recordset().fieldCount();
    pending_.row = row;
    pending_.adding = adding;
    pending_.values.clear();
    // pending_.row already equals row here, so this class's own rowValue would read the vector
    // just emptied; the base version reads the recordset.
    for (int f = 0; f < fields; ++f)
        pending_.values.push_back(adding ? Variant::null() : RecordsetModel::rowValue(row, f));
    // A new row also starts with no field marked, so only fields set later are passed to the
    // recordset.
    pending_.changed.assign(static_cast<std::size_t>(fields), 0);
}

void WriteThroughModel::setPendingValue(int row, int field, const Variant& value) {
    // Touching another row writes the earlier one first, which keeps a single row pending; if that
    // write fails, commitRow has already reverted the earlier row.
    if (pending_.row != row) {
        commitRow();
        startPending(row, false);
    }
    pending_.values[static_cast<std::size_t>(field)] = value;
    pending_.changed[static_cast<std::size_t>(field)] = 1;
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

int WriteThroughModel::addRow() {
    if (!commitRow()) return -1;
    const int row = recordRows();
    // The line already occupies this index, so a data change is enough; without the line the views
    // must be told of an inserted row.
    if (lineShown_) {
        lineShown_ = false;  // the new row takes the line's place
        startPending(row, true);
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    } else {
        beginInsertRows(QModelIndex(), row, row);
        startPending(row, true);
        endInsertRows();
    }
    // The row is pending by now, so the defaults the hook sets through setFieldValue land in it.
    if (hooks_.beforeInsert) hooks_.beforeInsert(row);
    return row;
}

void WriteThroughModel::setFieldValue(int row, const QString& field, const Variant& value) {
    const int index = recordset().fieldIndex(field);
    if (index < 0) recordset().value(field);  // raises error 3265 naming the field
    if (capture_) {
        (*capture_)[static_cast<std::size_t>(index)] = value;
        return;
    }
    // Tells setData, which is waiting for the hook's answer, to keep this value instead of the
    // typed one.
    if (row == checked_.row && index == checked_.field) checked_.replaced = true;
    setPendingValue(row, index, value);
}

int WriteThroughModel::pendingRow() const { return pending_.row; }

void WriteThroughModel::revertRow() {
    const int row = pending_.row;
    if (row < 0) return;
    // The slot stays and turns back into the line with freshly computed defaults, so no row
    // removal is announced.
    if (pending_.adding && newRowLine_) {
        pending_ = Pending();
        lineValues_ = newRowDefaults();
        lineShown_ = true;
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
        return;
    }
    if (pending_.adding) {
        // Announced before the reset, because clearing adding at once lowers rowCount by one.
        beginRemoveRows(QModelIndex(), row, row);
        pending_ = Pending();
        endRemoveRows();
        return;
    }
    pending_ = Pending();
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void WriteThroughModel::setOptimisticLocking(bool on) { optimisticLocking_ = on; }

platform::db::Recordset& WriteThroughModel::writer() {
    platform::db::Recordset& rs = rows();
    rs.setOptimisticLocking(optimisticLocking_);
    return rs;
}

void WriteThroughModel::writePending() {
    platform::db::Recordset& rs = writer();
    // An edited row without a changed field returns before update, so nothing is written for it; a
    // new row is added even when no field was set.
    if (pending_.adding)
        rs.addNew();
    else if (std::find(pending_.changed.begin(), pending_.changed.end(), 1) ==
             pending_.changed.end())
        return;
    else
        moveTo(pending_.row);
    for (std::size_t f = 0; f < pending_.values.size(); ++f)
        if (pending_.changed[f]) rs.setValue(static_cast<int>(f), pending_.values[f]);
    rs.update();
}

bool WriteThroughModel::commitRow() {
    // A nested call, for instance from a hook, returns at once instead of writing the row again;
    // the flag holds until this function ends, afterUpdate included.
    if (pending_.row < 0 || committing_) return true;
    committing_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{committing_};
    const int row = pending_.row;
    try {
        // Fields the hook sets here become part of the same write. It runs inside the try, so a
        // platform::Error it throws also reverts the row.
        if (hooks_.beforeUpdate &&
            (pending_.adding || std::find(pending_.changed.begin(), pending_.changed.end(), 1) !=
                                    pending_.changed.end()))
            hooks_.beforeUpdate(row);
        writePending();
    } catch (const platform::Error& error) {
        rows().cancelUpdate();
        // Reverted before the report, so the grid already shows the restored row when the error
        // handler runs.
        revertRow();
        reportError(error);
        return false;
    }
    // Read before the reset wipes it; the new line is shown only after the reset, since it must
    // not coexist with a pending new row.
    const bool added = pending_.adding;
    pending_ = Pending();
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    if (added && newRowLine_) showLine();
    if (hooks_.afterUpdate) hooks_.afterUpdate(row);
    return true;
}

bool WriteThroughModel::mayEdit(int row, int column) const {
    return !hooks_.beforeCellEdit || hooks_.beforeCellEdit(row, column);
}

bool WriteThroughModel::keepsEditor() const { return keepEditor_; }

bool WriteThroughModel::removeRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount() || isLine(row))
        return false;
    // The hook is asked about the whole range before anything is deleted, so a late refusal does
    // not leave the range half removed.
    if (hooks_.beforeDelete)
        for (int r = row; r < row + count; ++r)
            if (!hooks_.beforeDelete(r)) return false;
    // A pending row inside the range is dropped, not written, as it is about to go; one outside is
    // committed first, and its failure stops the deletion.
    if (pending_.row >= row && pending_.row < row + count)
        revertRow();
    else if (!commitRow())
        return false;
    // Cuts off the extra row: with 5 stored rows plus the line, removing 3 rows from row 3 gives
    // end 5, so rows 4 and 3 are deleted.
    const int end = std::min(row + count, recordRows());
    std::vector<std::vector<Variant>> removed;
    std::optional<platform::Error> failure;
    beginResetModel();
    try {
        platform::db::Recordset& rs = writer();
        // Going backwards keeps the indexes of the rows still to be deleted from shifting.
        for (int r = end - 1; r >= row; --r) {
            moveTo(r);
            std::vector<Variant> values;
            // Copied out before the removal, for afterDelete.
            for (int f = 0; f < rs.fieldCount(); ++f) values.push_back(rs.value(f));
            rs.remove();
            removed.push_back(std::move(values));
        }
    } catch (const platform::Error& error) {
        failure = error;
    }
    endResetModel();
    // The report and the hooks wait until the reset has ended, so they meet a usable model. Rows
    // deleted before a failure still get their afterDelete.
    if (failure) reportError(*failure);
    if (hooks_.afterDelete)
        for (const std::vector<Variant>& values : removed) hooks_.afterDelete(values);
    return !failure;
}

bool WriteThroughModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    keepEditor_ = false;
    const std::optional<Variant> edited = editedValue(index, value, role);
    if (!edited) return false;
    const Variant& typed = *edited;
    const int field = fieldOfColumn(index.column());
    const bool starts = isLine(index.row());
    // Confirming the default the line already shows starts no row; a different value does, and a
    // later refusal turns that row back into the line.
    if (starts && (typed == rowValue(index.row(), field) || addRow() < 0)) return false;
    bool replaced = false;
    if (hooks_.beforeColumnUpdate) {
        // Names the cell under check so that setFieldValue can notice the hook replacing its
        // value; the guard clears it even when the hook throws.
        checked_ = {index.row(), field, false};
        struct Done {
            Checked& cell;
            ~Done() { cell = Checked(); }
        } done{checked_};
        const Check check = hooks_.beforeColumnUpdate(index.row(), index.column(), typed);
        if (check.outcome != Check::Accept) {
            if (starts) revertRow();  // back to the line
            keepEditor_ = check.outcome == Check::KeepEditing;
            return false;
        }
        replaced = checked_.replaced;
    }
    // A value set by the hook is already pending and skips the column's own check.
    if (!replaced) {
        const std::optional<Variant> kept = checkedValue(index.column(), typed);
        if (!kept) {
            if (starts) revertRow();
            return false;
        }
        setPendingValue(index.row(), field, *kept);
    }
    // The value is read back, so the hook gets what was really kept, be it the checked or the
    // replaced one.
    if (hooks_.afterColumnUpdate)
        hooks_.afterColumnUpdate(index.row(), index.column(), rowValue(index.row(), field));
    return true;
}

}  // namespace controls
