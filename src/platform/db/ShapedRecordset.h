#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "platform/Variant.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace platform::db {

// A statement and the values of its "?" placeholders.
struct ShapeStatement {
    QString sql;
    Params params;
};

// SUM(<chapter>.column) AS name: Null counts 0; whole numbers give a whole number.
struct ShapeSum {
    QString column;
    QString name;
};

// The statement's rows grouped on equal values of the columns of `by` (Null equal to Null,
// texts without regard to letter case, 1 equal to 1.0): one parent row per group with the
// key columns and the sums, its rows reached through the chapter. Parents come in the order
// their first row comes, so a statement ordered by the keys gives them in key order and is
// split in one pass. With `groupNumber` set, that column (dense_rank() over the keys) tells
// the groups apart instead, and the parents follow its numbers.
struct Compute {
    QString chapter;
    QStringList by;
    std::vector<ShapeSum> sums;
    QString groupNumber;
};

// The rows of a child statement related to each parent row: those whose child columns equal
// the parent's columns, pair by pair (a Null key relates nothing). The child statement runs
// once; ordered by its relation columns, its rows are split in one pass. `nested` relates
// further statements to the child rows, to any depth.
struct Relate {
    QString chapter;
    ShapeStatement child;
    std::vector<std::pair<QString, QString>> keys;  // parent column, child column
    std::vector<Relate> nested;
};

using Grouping = std::variant<Compute, std::vector<Relate>>;

// The read-only, detached rows of a shaped statement. Each row gives the rows of a chapter
// by its name, as a ShapedRecordset of its own. Fields are reached by name without regard to
// letter case, or by position; rows by a cursor (bof/eof as in Recordset) or by position.
// Counts and positions are 64-bit.
class ShapedRecordset {
public:
    ShapedRecordset();
    ~ShapedRecordset();
    ShapedRecordset(const ShapedRecordset&);
    ShapedRecordset& operator=(const ShapedRecordset&);
    ShapedRecordset(ShapedRecordset&&) noexcept;
    ShapedRecordset& operator=(ShapedRecordset&&) noexcept;

    // Runs the statement and its grouping on the connection's file; errors raise
    // platform::Error (3265 for a column the grouping names and the rows lack).
    static ShapedRecordset open(Connection& connection, const ShapeStatement& statement,
                                const Grouping& grouping);

    bool isOpen() const;
    void close();

    int fieldCount() const;
    const Field& field(int index) const;
    int fieldIndex(const QString& name) const;  // -1 when absent
    QStringList chapters() const;

    std::int64_t recordCount() const;
    bool bof() const;
    bool eof() const;
    std::int64_t absolutePosition() const;  // 1-based; 0 at bof or eof
    void moveFirst();
    void moveNext();
    void movePrevious();
    void moveLast();

    // Of the current row; error 3021 at bof or eof, 3265 for an unknown name.
    const Variant& value(int index) const;
    const Variant& value(const QString& name) const;
    ShapedRecordset chapter(const QString& name) const;  // its cursor on its first row

    // Of the row at a 0-based position, the cursor left where it is.
    const Variant& valueAt(std::int64_t row, int index) const;
    ShapedRecordset chapterAt(std::int64_t row, const QString& name) const;

    struct Rows;

private:
    friend class ShapedReader;
    ShapedRecordset(std::shared_ptr<const Rows> rows, std::int64_t begin, std::int64_t end);
    const Rows& rows() const;                         // error when closed
    std::int64_t checkedRow(std::int64_t row) const;  // error 3021 outside the rows
    int checkedField(int index) const;                // error 3265 outside the fields

    std::shared_ptr<const Rows> rows_;
    std::int64_t begin_ = 0;  // the rows of rows_ this result shows
    std::int64_t end_ = 0;
    std::int64_t pos_ = 0;  // from begin_; -1 at bof, end_ - begin_ at eof
};

}  // namespace platform::db
