/*
 * A recordset is a window, begin_ to end_, onto shared rows that are not changed once opened, plus
 * a cursor counted from begin_. open() reads everything into memory and builds the chapters, so
 * later access needs no connection. A chapter is another window, onto the child rows, found
 * through the range stored for the parent row. Most accessors go through rows(), which refuses a
 * closed recordset, and through checkedRow and checkedField, which check positions.
 */
#include "platform/db/ShapedRecordset.h"

#include "platform/db/ShapedRows.h"
#include "platform/db/Transaction.h"

namespace platform::db {

ShapedRecordset::ShapedRecordset() = default;
ShapedRecordset::~ShapedRecordset() = default;
// A copy shares the rows but has its own window and cursor, so moving one does not move the other.
ShapedRecordset::ShapedRecordset(const ShapedRecordset&) = default;
ShapedRecordset& ShapedRecordset::operator=(const ShapedRecordset&) = default;
ShapedRecordset::ShapedRecordset(ShapedRecordset&&) noexcept = default;
ShapedRecordset& ShapedRecordset::operator=(ShapedRecordset&&) noexcept = default;

ShapedRecordset::ShapedRecordset(std::shared_ptr<const Rows> rows, std::int64_t begin,
                                 std::int64_t end)
    : rows_(std::move(rows)), begin_(begin), end_(end), pos_(end > begin ? 0 : -1) {}

ShapedRecordset ShapedRecordset::open(Connection& connection, const ShapeStatement& statement,
                                      const Grouping& grouping) {
    Handle& handle = connection.requireOpen();
    std::shared_ptr<Rows> rows;
    if (const Compute* compute = std::get_if<Compute>(&grouping)) {
        rows = computeGroups(readShapedRows(handle, statement), *compute);
    } else {
        // The statements read one state of the file.
        Transaction snapshot(connection, Transaction::Mode::Read);
        rows = readShapedRows(handle, statement);
        relateRows(handle, *rows, std::get<std::vector<Relate>>(grouping));
        snapshot.commit();
    }
    // Taken before the return statement, which moves `rows` away.
    const std::int64_t count = rows->count;
    return ShapedRecordset(std::move(rows), 0, count);
}

const ShapedRecordset::Rows& ShapedRecordset::rows() const {
    if (!rows_)
        raiseError(3704, QStringLiteral("Operation is not allowed when the object is closed."));
    return *rows_;
}

bool ShapedRecordset::isOpen() const { return rows_ != nullptr; }

// Gives up only this object's share of the rows; copies and chapters opened earlier keep theirs.
// Afterwards whatever goes through rows() raises 3704.
void ShapedRecordset::close() {
    rows_.reset();
    begin_ = end_ = pos_ = 0;
}

int ShapedRecordset::fieldCount() const { return static_cast<int>(rows().fields.size()); }

int ShapedRecordset::checkedField(int index) const {
    if (index < 0 || index >= static_cast<int>(rows().fields.size()))
        fieldNotFound(QString::number(index));
    return index;
}

const Field& ShapedRecordset::field(int index) const {
    return rows().fields[static_cast<std::size_t>(checkedField(index))];
}

int ShapedRecordset::fieldIndex(const QString& name) const {
    const std::vector<Field>& fields = rows().fields;
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

QStringList ShapedRecordset::chapters() const {
    QStringList names;
    for (const Rows::Chapter& chapter : rows().chapters) names << chapter.name;
    return names;
}

std::int64_t ShapedRecordset::recordCount() const {
    // Called only for its check that the recordset is open; the other bare calls below serve the
    // same purpose.
    rows();
    return end_ - begin_;
}

bool ShapedRecordset::bof() const {
    rows();
    return pos_ < 0 || begin_ == end_;
}

bool ShapedRecordset::eof() const {
    rows();
    return begin_ == end_ || pos_ >= end_ - begin_;
}

std::int64_t ShapedRecordset::absolutePosition() const { return bof() || eof() ? 0 : pos_ + 1; }

void ShapedRecordset::moveFirst() {
    rows();
    pos_ = end_ > begin_ ? 0 : -1;
}

void ShapedRecordset::moveLast() {
    rows();
    // For an empty window this gives -1, the same position moveFirst sets.
    pos_ = end_ - begin_ - 1;
}

void ShapedRecordset::moveNext() {
    // Row -1 is never valid, so this call always raises 3021. From bof of a window with rows, the
    // step leads to the first row; from the last row it leads to eof, and only a further move
    // fails.
    if (eof()) checkedRow(-1);
    ++pos_;
}

void ShapedRecordset::movePrevious() {
    if (bof()) checkedRow(-1);
    --pos_;
}

// Turns a position in the window into one in the shared rows: with begin_ = 3 and end_ = 5, row 1
// becomes 4 and row 2 raises the error.
std::int64_t ShapedRecordset::checkedRow(std::int64_t row) const {
    if (row < 0 || row >= end_ - begin_)
        raiseError(3021, QStringLiteral("Either BOF or EOF is True, or the current record has been "
                                        "deleted. Requested operation requires a current record."));
    return begin_ + row;
}

// The reference points into the shared rows and is valid only while some recordset still holds
// them.
const Variant& ShapedRecordset::valueAt(std::int64_t row, int index) const {
    return rows().row(checkedRow(row))[checkedField(index)];
}

ShapedRecordset ShapedRecordset::chapterAt(std::int64_t row, const QString& name) const {
    const Rows& r = rows();
    const std::int64_t at = checkedRow(row);
    for (const Rows::Chapter& chapter : r.chapters)
        if (chapter.name.compare(name, Qt::CaseInsensitive) == 0) {
            // Ranges are stored by position in the shared rows, so the index is `at`, not `row`.
            // The result holds the child rows itself and can outlive this recordset.
            const auto& [begin, end] = chapter.ranges[static_cast<std::size_t>(at)];
            return ShapedRecordset(chapter.rows, begin, end);
        }
    fieldNotFound(name);
}

// At bof pos_ is -1 and at eof it equals the row count; checkedRow rejects both with 3021.
const Variant& ShapedRecordset::value(int index) const { return valueAt(pos_, index); }

const Variant& ShapedRecordset::value(const QString& name) const {
    return valueAt(pos_, rows().column(name));
}

ShapedRecordset ShapedRecordset::chapter(const QString& name) const {
    return chapterAt(pos_, name);
}

}  // namespace platform::db
