#pragma once

// The shared rows and the private cursor of a Recordset.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/db/Binding.h"
#include "platform/db/Handle.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetFilter.h"

namespace platform::db {

// How rows of the source table are told apart when they are written back.
enum class KeyKind { None, PrimaryKey, Rowid };

struct WriteTarget {
    KeyKind key = KeyKind::None;
    QString table;                // quoted "schema"."table"
    std::vector<QString> origin;  // quoted source column of each field
    std::vector<int> keyFields;   // fields of the primary key
};

struct Recordset::Data {
    std::vector<Field> fields;
    std::vector<ColumnKind> kinds;
    static constexpr int kChunkRows = 256;
    std::vector<std::unique_ptr<Variant[]>> chunks;  // kChunkRows rows each, so rows never move
    std::vector<std::int64_t> rowids;                // one per row: its rowid when that is the key
    std::vector<char> deleted;                       // one per row
    int rowCount = 0;
    std::uint64_t version = 0;  // raised whenever rows are added or removed

    std::shared_ptr<Handle> handle;  // none once disconnected
    QString sql;
    Params params;
    WriteTarget target;
    bool optimisticLocking = false;  // a written row must still hold the values read

    int columns() const { return static_cast<int>(fields.size()); }
    Variant* row(int r) const {
        return chunks[static_cast<std::size_t>(r / kChunkRows)].get() +
               static_cast<std::size_t>(r % kChunkRows) * fields.size();
    }
    Variant* newRow(std::int64_t rowid);  // room for one more row, at the end
    int appendRow();                      // a row of Nulls; returns its index
    bool writable() const { return handle && target.key != KeyKind::None; }

    void load();  // runs the statement and takes its rows
    void read(Statement& statement, int firstColumn);
    // Where clause and parameters that pick out a row by its key, from the given values.
    QString keyWhere(const Variant* values, std::int64_t rowid, Params* key) const;
    // Where clause that picks out a row to update or delete: by its key, and with optimistic
    // locking also by every other value it was read with.
    QString rowWhere(int row, Params* params) const;
    void reload(int row, const QString& where, const Params& key);
};

struct Recordset::Cursor {
    std::vector<int> view;   // rows in the order seen, after filter and sort
    int pos = -1;            // index into view; -1 before the first row, view.size() after the last
    bool onDeleted = false;  // the current row was removed; pos is the row that followed it
    std::uint64_t version = 0;
    int seenRows = 0;  // rows of the data known to the view
    QString sortSpec;
    std::vector<SortKey> sortKeys;
    QString filterText;
    std::shared_ptr<Criteria> criteria;
    std::function<bool(const Recordset&)> predicate;
    int probeRow = -1;  // row shown to a filter predicate

    struct Edit {
        bool active = false;
        bool adding = false;  // a new row; the cursor keeps its place until it is written
        std::vector<Variant> values;
        std::vector<char> changed;
    } edit;
};

}  // namespace platform::db
