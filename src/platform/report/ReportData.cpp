/*
 * Builds the tree of row numbers a report walks and reads field values back through it. The
 * constructors fill roots_ and levels_ from a grouped recordset or a shaped result's chapters, and
 * relate hangs another recordset's rows under the deepest nodes. Nodes carry only row numbers, so
 * value needs the level as well to find the source. Recordset levels are read by moving a shared
 * cursor, so code using the same recordset must not count on its position.
 */
#include "platform/report/ReportData.h"

#include <QHash>

#include "platform/Error.h"
#include "platform/RoText.h"

namespace platform::report {

namespace {

// Each value ends with a separator, so the keys ("ab", "c") and ("a", "bc") stay different.
// `hasNull` is only ever set to true; the caller clears it before each row.
QString keyText(const db::Recordset& rows, const std::vector<int>& fields, bool* hasNull) {
    QString text;
    for (int field : fields) {
        const Variant& value = rows.value(field);
        if (value.isNull()) {
            *hasNull = true;
            text += QChar(0x1e);  // groups the Null keys together; relate matches none
        } else {
            text += roFold(value.toText()) + QChar(0x1f);
        }
    }
    return text;
}

std::vector<int> fieldIndexes(const db::Recordset& rows, const QStringList& names) {
    std::vector<int> indexes;
    for (const QString& name : names) {
        const int index = rows.fieldIndex(name);
        if (index < 0) throw Error(3265, QStringLiteral("Item not found: ") + name);
        indexes.push_back(index);
    }
    return indexes;
}

// The nodes of the given depth below `nodes`.
void collect(std::vector<ReportData::Node>& nodes, int depth, std::vector<ReportData::Node*>& out) {
    for (ReportData::Node& node : nodes) {
        // Depth 0 means the given nodes themselves, so levelCount() - 1 from the roots reaches the
        // deepest level. The pointers hold while the collected lists do not grow; callers append
        // only to the children of the collected nodes.
        if (depth == 0)
            out.push_back(&node);
        else
            collect(node.children, depth - 1, out);
    }
}

}  // namespace

// Without group keys each row becomes a root of the single level.
ReportData::ReportData(std::shared_ptr<db::Recordset> rows) : ReportData(std::move(rows), {}) {}

ReportData::ReportData(std::shared_ptr<db::Recordset> rows,
                       const std::vector<QStringList>& groupKeys) {
    db::Recordset& set = *rows;
    std::vector<std::vector<int>> keys;
    for (const QStringList& names : groupKeys) {
        keys.push_back(fieldIndexes(set, names));
        // The group levels and the row level share one recordset, so a group's row number reads
        // the fields of its first row directly.
        levels_.push_back({rows, {}, {}});
    }
    levels_.push_back({rows, {}, {}});
    std::vector<QString> current(keys.size());
    int row = 0;
    for (set.moveFirst(); !set.eof(); set.moveNext(), ++row) {
        std::vector<Node>* siblings = &roots_;
        bool changed = false;
        for (std::size_t level = 0; level < keys.size(); ++level) {
            bool hasNull = false;
            const QString key = keyText(set, keys[level], &hasNull);
            // A change at one level forces new groups at all deeper levels, even where their keys
            // repeat: after (A, 1), the row (B, 1) opens a new group 1 under B. The empty test
            // opens a group for the first row whatever its key.
            if (changed || siblings->empty() || key != current[level]) {
                changed = true;
                current[level] = key;
                siblings->push_back({row, {}});
            }
            siblings = &siblings->back().children;
        }
        siblings->push_back({row, {}});
    }
}

ReportData::ReportData(const db::ShapedRecordset& rows, const QStringList& chapters) {
    Level top;
    top.parts.push_back(rows);
    for (std::int64_t row = 0; row < rows.recordCount(); ++row) {
        top.at.emplace_back(0, row);
        roots_.push_back({static_cast<int>(row), {}});
    }
    levels_.push_back(std::move(top));
    for (const QString& chapter : chapters) {
        // This reference points into levels_, so the new level is built apart and added only after
        // the last use of `above`.
        const Level& above = levels_.back();
        std::vector<Node*> parents;
        collect(roots_, levelCount() - 1, parents);
        Level level;
        for (Node* node : parents) {
            const auto& [part, position] = above.at[static_cast<std::size_t>(node->row)];
            // Each parent row adds a part, even when its chapter has no rows, so the part's index
            // is parts.size() - 1 for the rows that follow.
            level.parts.push_back(above.parts[part].chapterAt(position, chapter));
            const db::ShapedRecordset& rowsOf = level.parts.back();
            for (std::int64_t row = 0; row < rowsOf.recordCount(); ++row) {
                // Rows are numbered through the whole level, not within a chapter: chapters of 2
                // and 3 rows get 0 to 1 and 2 to 4. The number is the index into `at`.
                node->children.push_back({static_cast<int>(level.at.size()), {}});
                level.at.emplace_back(level.parts.size() - 1, row);
            }
        }
        levels_.push_back(std::move(level));
    }
}

void ReportData::relate(std::shared_ptr<db::Recordset> rows, const QStringList& parentKeys,
                        const QStringList& childKeys) {
    if (!levels_.back().rows) throw Error(5, QStringLiteral("Invalid procedure call or argument"));
    db::Recordset& parent = *levels_.back().rows;
    db::Recordset& child = *rows;
    const std::vector<int> parentFields = fieldIndexes(parent, parentKeys);
    const std::vector<int> childFields = fieldIndexes(child, childKeys);
    // One pass over the child rows builds the index, so each parent needs a single lookup. The
    // rows of a key stay in the recordset's order.
    QHash<QString, std::vector<int>> byKey;
    int row = 0;
    for (child.moveFirst(); !child.eof(); child.moveNext(), ++row) {
        bool hasNull = false;
        const QString key = keyText(child, childFields, &hasNull);
        if (!hasNull) byKey[key].push_back(row);
    }
    std::vector<Node*> parents;
    collect(roots_, levelCount() - 1, parents);
    for (Node* node : parents) {
        // Absolute positions count from 1, node rows from 0.
        parent.setAbsolutePosition(node->row + 1);
        bool hasNull = false;
        const QString key = keyText(parent, parentFields, &hasNull);
        if (hasNull) continue;
        const auto found = byKey.constFind(key);
        if (found == byKey.cend()) continue;
        // Parents with equal keys each get their own nodes for the same child rows.
        for (int childRow : *found) node->children.push_back({childRow, {}});
    }
    // Added last, because the code above takes the parent level from the end of levels_.
    levels_.push_back({std::move(rows), {}, {}});
}

int ReportData::fieldIndex(int level, const QString& name) const {
    const Level& of = levels_[static_cast<std::size_t>(level)];
    if (of.rows) return of.rows->fieldIndex(name);
    // The first chapter answers for the whole level; with no chapters there is no field to find.
    return of.parts.empty() ? -1 : of.parts.front().fieldIndex(name);
}

const Variant& ReportData::value(int level, int row, int field) const {
    const Level& of = levels_[static_cast<std::size_t>(level)];
    if (!of.rows) {
        const auto& [part, position] = of.at[static_cast<std::size_t>(row)];
        return of.parts[part].valueAt(position, field);
    }
    db::Recordset& rows = *of.rows;
    // Moves the cursor only when it stands elsewhere, so reading several fields of one row
    // positions it once.
    if (rows.absolutePosition() != row + 1) rows.setAbsolutePosition(row + 1);
    return rows.value(field);
}

}  // namespace platform::report
