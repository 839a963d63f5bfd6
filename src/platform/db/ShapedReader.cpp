/*
 * Reads a grouped statement in portions that never cut a run of rows with equal keys. Each call
 * collects rows until it has enough and the keys change, then passes them to computeGroups, which
 * builds the parent rows. The row that revealed the change already belongs to the next portion, so
 * the cursor holds it until the next call. When the statement is exhausted the cursor is dropped,
 * and later calls give an open result without rows.
 */
#include "platform/db/ShapedReader.h"

#include <sqlite3.h>

#include "platform/db/Binding.h"
#include "platform/db/Handle.h"
#include "platform/db/ShapedRows.h"

namespace platform::db {

using Rows = ShapedRecordset::Rows;

// The open statement, its columns, and the first row of the next group once read.
struct ShapedReader::Cursor {
    Cursor(Handle& handle, const ShapeStatement& statement)
        : prepared(handle.prepare(statement.sql)) {
        sqlite3_stmt* stmt = prepared.get();
        const int n = sqlite3_column_count(stmt);
        for (int c = 0; c < n; ++c) {
            const char* type = sqlite3_column_decltype(stmt, c);
            fields.push_back(resultField(stmt, c));
            kinds.push_back(columnKind(type));
        }
        memos.resize(static_cast<std::size_t>(n));
        // next() moves a whole row into `held` by assignment, so it needs one element per column
        // from the start.
        held.resize(static_cast<std::size_t>(n));
        prepared.bind(statement.params);
    }

    // Reads the next row into `out`; false at the end.
    bool read(Variant* out) {
        if (!prepared.step()) return false;
        sqlite3_stmt* stmt = prepared.get();
        for (std::size_t c = 0; c < kinds.size(); ++c)
            out[c] = readValue(stmt, static_cast<int>(c), kinds[c], &memos[c]);
        return true;
    }

    Statement prepared;
    std::vector<Field> fields;
    std::vector<ColumnKind> kinds;
    std::vector<DateTimeMemo> memos;
    std::vector<Variant> held;  // the first row of the next group
    bool holding = false;
};

// The members are built in declaration order: the connection must exist before the cursor prepares
// on it, and it is destroyed after the cursor. fields_ is a copy because next() still needs the
// fields once the cursor is gone.
ShapedReader::ShapedReader(Connection connection, const ShapeStatement& statement,
                           const Compute& compute)
    : connection_(std::move(connection)),
      compute_(compute),
      cursor_(std::make_unique<Cursor>(connection_.requireOpen(), statement)),
      fields_(cursor_->fields) {}

// Defined here because unique_ptr needs the complete Cursor type to delete it.
ShapedReader::~ShapedReader() = default;

ShapedRecordset ShapedReader::next(std::int64_t rows) {
    auto read = std::make_shared<Rows>();
    read->fields = fields_;
    if (cursor_) {
        Cursor& cursor = *cursor_;
        std::vector<int> keys;
        for (const QString& name :
             compute_.groupNumber.isEmpty() ? compute_.by : QStringList{compute_.groupNumber})
            keys.push_back(read->column(name));
        if (cursor.holding) {
            std::move(cursor.held.begin(), cursor.held.end(), read->append());
            cursor.holding = false;
        }
        for (;;) {
            Variant* row = read->append();
            if (!cursor.read(row)) {
                // The row was appended before the read was tried, so the unused one is taken off
                // again.
                --read->count;
                cursor_.reset();
                break;
            }
            // With rows = 2 and keys A A A B, the third row is past the limit but still in the
            // group, and the fourth ends the portion: three rows are returned and B is held. The
            // first row has none before it to compare with, so even rows = 0 gives one whole
            // group.
            if (read->count <= rows || read->count == 1) continue;
            const Variant* before = read->row(read->count - 2);
            bool sameGroup = true;
            for (const int k : keys) sameGroup = sameGroup && sameKey(row[k], before[k]);
            if (sameGroup) continue;
            std::move(row, row + cursor.held.size(), cursor.held.begin());
            cursor.holding = true;
            --read->count;
            break;
        }
    }
    std::shared_ptr<const Rows> grouped = computeGroups(std::move(read), compute_);
    const std::int64_t count = grouped->count;
    return ShapedRecordset(std::move(grouped), 0, count);
}

}  // namespace platform::db
