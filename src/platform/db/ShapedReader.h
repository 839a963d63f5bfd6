#pragma once

#include <memory>

#include "platform/db/Connection.h"
#include "platform/db/ShapedRecordset.h"

namespace platform::db {

// A grouped statement read a few groups at a time. The statement must be ordered by the
// grouping's keys (or its group number), so that each group's rows follow one another; each
// call gives the next whole groups as ShapedRecordset::open would give them. The statement
// stays open between calls and reads one state of the file. Errors raise platform::Error.
class ShapedReader {
public:
    ShapedReader(Connection connection, const ShapeStatement& statement, const Compute& compute);
    ~ShapedReader();
    ShapedReader(const ShapedReader&) = delete;
    ShapedReader& operator=(const ShapedReader&) = delete;

    // The next groups: at least `rows` rows in all, unless fewer are left; none at the end.
    ShapedRecordset next(std::int64_t rows);

private:
    struct Cursor;
    Connection connection_;
    Compute compute_;
    std::unique_ptr<Cursor> cursor_;  // null once every row is read
    std::vector<Field> fields_;
};

}  // namespace platform::db
