#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/Variant.h"
#include "platform/db/Recordset.h"
#include "platform/db/ShapedRecordset.h"

namespace platform::report {

// The rows a report runs over, as a tree of levels: level 0 outermost, each row of a level
// holding the rows of the next level that belong to it, in their recordset's order. A level
// comes from a recordset of its own related to the level above by key fields (a parent row
// and its child rows), or from a grouping of the rows of the level below by key fields
// (consecutive rows with equal keys form one group row, which reads the fields of its first
// row), or from a shaped result and its chapters. Text keys are equal without regard to letter
// case, as the shaped queries group them. The engine moves the recordsets' cursors.
class ReportData {
public:
    // One level: all the rows of `rows`.
    explicit ReportData(std::shared_ptr<db::Recordset> rows);
    // Levels made of one recordset in the order of its keys: one group level for each list
    // of keys (outermost first, each list the fields that change from one group to the next
    // within the enclosing group), then the rows themselves.
    ReportData(std::shared_ptr<db::Recordset> rows, const std::vector<QStringList>& groupKeys);
    // Levels read from a shaped result without copying: level 0 its rows, each next level the
    // rows of the named chapter of each row of the level above, in the chapters' order.
    ReportData(const db::ShapedRecordset& rows, const QStringList& chapters);

    // Adds a level under the deepest one: the rows of `rows` whose `childKeys` equal the
    // `parentKeys` of a row of the deepest level belong to it. A Null key matches nothing.
    // The deepest level must be a recordset's (error 5 otherwise).
    void relate(std::shared_ptr<db::Recordset> rows, const QStringList& parentKeys,
                const QStringList& childKeys);

    int levelCount() const { return static_cast<int>(levels_.size()); }

    // A row of a level: the rows of the next level that belong to it.
    struct Node {
        int row = 0;  // 0-based, in the level's recordset
        std::vector<Node> children;
    };
    const std::vector<Node>& roots() const { return roots_; }

    // -1 when the level has no such field.
    int fieldIndex(int level, const QString& name) const;
    const Variant& value(int level, int row, int field) const;

private:
    struct Level {
        std::shared_ptr<db::Recordset> rows;  // a recordset's level
        // A shaped level: its chapters (the whole result at level 0) and, per row of the level,
        // the chapter and the position in it.
        std::vector<db::ShapedRecordset> parts;
        std::vector<std::pair<std::size_t, std::int64_t>> at;
    };
    std::vector<Level> levels_;
    std::vector<Node> roots_;
};

}  // namespace platform::report
