// Changes to a Recordset's rows, written to the source table at once when there is one.
#include <sqlite3.h>

#include <QStringList>
#include <algorithm>

#include "platform/db/RecordsetData.h"

namespace platform::db {

namespace {

[[noreturn]] void rowNotFound() {
    raiseError(
        -2147217864,
        QStringLiteral("Row cannot be located for updating. Some values may have been changed "
                       "since it was last read."));
}

// Has to follow the write directly, as SQLite reports the count of the latest completed statement.
// A count of 0 means the key, or with optimistic locking a held value, no longer matched.
void checkOneRow(Handle& handle) {
    if (sqlite3_changes64(handle.db()) != 1) rowNotFound();
}

// A condition that the column still holds the value read, the value bound: a date by its moment
// whatever its stored form, a yes/no by its truth, a text letter for letter.
QString heldValue(const QString& column, const Variant& value, Params* params) {
    // Every form below contains exactly one placeholder for this value. They compare with IS, so a
    // Null that was read matches a Null still stored, which = would not do.
    params->push_back(value);
    switch (value.type()) {
        case Variant::Type::Date:
        case Variant::Type::DateTime:
            return QStringLiteral("datetime(") + column + QStringLiteral(") IS datetime(?)");
        case Variant::Type::Boolean:
            return QLatin1Char('(') + column + QStringLiteral(" <> 0) IS (? <> 0)");
        case Variant::Type::Text:
            // The explicit collation overrides the column's own, so under a NOCASE column a change
            // from "abc" to "ABC" still counts as a change.
            return column + QStringLiteral(" IS ? COLLATE BINARY");
        default:
            return column + QStringLiteral(" IS ?");
    }
}

}  // namespace

// Appends its parameters in the order of its placeholders. The caller supplies the values, so the
// same method finds a row by its old key or, after an update, by its new one.
QString Recordset::Data::keyWhere(const Variant* values, std::int64_t rowid, Params* key) const {
    if (target.key == KeyKind::Rowid) {
        key->emplace_back(static_cast<long long>(rowid));
        return QStringLiteral("rowid = ?");
    }
    QStringList parts;
    for (int field : target.keyFields) {
        parts << target.origin[static_cast<std::size_t>(field)] + QStringLiteral(" IS ?");
        key->push_back(values[field]);
    }
    return parts.join(QStringLiteral(" AND "));
}

// Uses the values in the shared row, that is those last read, not the pending edit. Key fields are
// not checked twice; with a rowid key there are none, so every column is compared. The parameters
// go after those already in the list.
QString Recordset::Data::rowWhere(int row, Params* params) const {
    const Variant* values = this->row(row);
    QStringList parts{keyWhere(values, rowids[static_cast<std::size_t>(row)], params)};
    if (optimisticLocking)
        for (int c = 0; c < columns(); ++c)
            if (std::find(target.keyFields.begin(), target.keyFields.end(), c) ==
                target.keyFields.end())
                parts << heldValue(target.origin[static_cast<std::size_t>(c)], values[c], params);
    return parts.join(QStringLiteral(" AND "));
}

void Recordset::Data::reload(int row, const QString& where, const Params& key) {
    QStringList columns(target.origin.begin(), target.origin.end());
    Statement statement = handle->prepare(
        QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
        target.table + QStringLiteral(" WHERE ") + where);
    statement.bind(key);
    // If the row is not found, the values already in memory stay as they are.
    if (!statement.step()) return;
    Variant* out = this->row(row);
    for (int c = 0; c < columns.size(); ++c)
        out[c] = readValue(statement.get(), c, kinds[static_cast<std::size_t>(c)]);
}

void Recordset::setValue(int index, const Variant& v) {
    checkField(index);
    Cursor::Edit& e = cursor_->edit;
    // The first change copies the current row into the edit buffer, and the shared row stays
    // untouched until update(). After addNew() the edit is already active, so no current record is
    // needed.
    if (!e.active) {
        const Variant* row = data_->row(currentRow());
        e.values.assign(row, row + data_->columns());
        e.changed.assign(e.values.size(), 0);
        e.active = true;
    }
    e.values[static_cast<std::size_t>(index)] = v;
    e.changed[static_cast<std::size_t>(index)] = 1;
}

void Recordset::setValue(const QString& name, const Variant& v) {
    setValue(existingField(name), v);
}

void Recordset::addNew() {
    flushEdit();
    Cursor::Edit& e = cursor_->edit;
    e.values.assign(static_cast<std::size_t>(data_->columns()), Variant::null());
    // Nothing counts as changed yet, so columns the caller never sets are left out of the INSERT
    // and take the table's defaults.
    e.changed.assign(e.values.size(), 0);
    e.active = true;
    e.adding = true;
}

void Recordset::update() {
    data();
    Cursor::Edit& e = cursor_->edit;
    if (!e.active) return;
    if (e.adding)
        insertRow();
    else
        updateRow(currentRow());
    // Reached only when the write succeeded. If it raises, the edit stays active and can be
    // corrected or dropped with cancelUpdate().
    e = Cursor::Edit();
}

void Recordset::cancelUpdate() {
    data();
    cursor_->edit = Cursor::Edit();
}

void Recordset::setOptimisticLocking(bool on) { data().optimisticLocking = on; }

bool Recordset::editing() const {
    data();
    return cursor_->edit.active;
}

// Called before the cursor moves or the view is rebuilt, so a pending edit is written to its own
// row; an error from that write stops the move.
void Recordset::flushEdit() {
    data();
    if (cursor_->edit.active) update();
}

// Writes to the table first and appends to the shared rows only after that succeeds. Without a
// writable target the row exists in memory alone.
void Recordset::insertRow() {
    Data& d = *data_;
    const Cursor::Edit& e = cursor_->edit;
    const int n = d.columns();
    std::int64_t rowid = 0;
    if (d.writable()) {
        QStringList columns, marks;
        Params params;
        for (int c = 0; c < n; ++c) {
            if (!e.changed[static_cast<std::size_t>(c)]) continue;
            columns << d.target.origin[static_cast<std::size_t>(c)];
            marks << QStringLiteral("?");
            params.push_back(e.values[static_cast<std::size_t>(c)]);
        }
        const QString sql =
            QStringLiteral("INSERT INTO ") + d.target.table +
            (columns.isEmpty() ? QStringLiteral(" DEFAULT VALUES")
                               : QStringLiteral(" (") + columns.join(QStringLiteral(", ")) +
                                     QStringLiteral(") VALUES (") +
                                     marks.join(QStringLiteral(", ")) + QLatin1Char(')'));
        d.handle->execute(sql, params);
        // Has to be read before another insert on this connection replaces it.
        rowid = sqlite3_last_insert_rowid(d.handle->db());
    }
    const int row = d.appendRow();
    // The values go in before the re-read because keyWhere() takes the given key from this row,
    // and they remain if the re-read finds nothing.
    std::copy(e.values.begin(), e.values.end(), d.row(row));
    d.rowids[static_cast<std::size_t>(row)] = rowid;
    if (d.writable()) {
        // Re-read the row so that defaults and generated keys show; a key the caller did not
        // give was generated as the rowid.
        const bool keyGiven =
            d.target.key == KeyKind::PrimaryKey &&
            std::all_of(d.target.keyFields.begin(), d.target.keyFields.end(),
                        [&](int f) { return e.changed[static_cast<std::size_t>(f)] != 0; });
        Params key;
        if (keyGiven) {
            const QString where = d.keyWhere(d.row(row), rowid, &key);
            d.reload(row, where, key);
        } else {
            d.reload(row, QStringLiteral("rowid = ?"), {Variant(static_cast<long long>(rowid))});
        }
    }
    // appendRow() raised the version, so this puts the new row at the end of the view whatever the
    // filter or sort, and the last position is the new row.
    sync();
    cursor_->pos = static_cast<int>(cursor_->view.size()) - 1;
    cursor_->onDeleted = false;
}

void Recordset::updateRow(int row) {
    Data& d = *data_;
    const Cursor::Edit& e = cursor_->edit;
    // An edit in which no field was set sends no statement.
    if (d.writable() && std::find(e.changed.begin(), e.changed.end(), 1) != e.changed.end()) {
        QStringList sets;
        Params params;
        for (int c = 0; c < d.columns(); ++c) {
            if (!e.changed[static_cast<std::size_t>(c)]) continue;
            sets << d.target.origin[static_cast<std::size_t>(c)] + QStringLiteral(" = ?");
            params.push_back(e.values[static_cast<std::size_t>(c)]);
        }
        // Built while the shared row still holds the old values, and after the SET parameters, so
        // the list follows the order of the placeholders.
        const QString where = d.rowWhere(row, &params);
        d.handle->execute(QStringLiteral("UPDATE ") + d.target.table + QStringLiteral(" SET ") +
                              sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") + where,
                          params);
        // Checked before the copy, so a failed update leaves the shared row with the values it was
        // read with.
        checkOneRow(*d.handle);
        std::copy(e.values.begin(), e.values.end(), d.row(row));
        Params key;
        // The key is taken from the row after the copy: if it changed from 5 to 8, the UPDATE
        // looked for 5 and this re-read looks for 8.
        d.reload(row, d.keyWhere(d.row(row), d.rowids[static_cast<std::size_t>(row)], &key), key);
        return;
    }
    // The version is not raised for changed values, so the row keeps its place in each view until
    // that view is arranged again.
    std::copy(e.values.begin(), e.values.end(), d.row(row));
}

void Recordset::remove() {
    Data& d = data();
    Cursor& c = *cursor_;
    // Saved before the reset below clears it. Dropping an unwritten new row deletes nothing, and
    // the cursor is still where it was.
    const bool adding = c.edit.adding;
    c.edit = Cursor::Edit();  // a pending change goes with the row; a new row is dropped
    if (adding) return;
    const int row = currentRow();
    if (d.writable()) {
        Params params;
        const QString where = d.rowWhere(row, &params);
        d.handle->execute(
            QStringLiteral("DELETE FROM ") + d.target.table + QStringLiteral(" WHERE ") + where,
            params);
        checkOneRow(*d.handle);
    }
    // The row is only marked, so the indexes of other rows stay valid. With the raised version,
    // the next sync() takes it out of each view and sets onDeleted for a cursor standing on it.
    d.deleted[static_cast<std::size_t>(row)] = 1;
    ++d.version;
}

}  // namespace platform::db
