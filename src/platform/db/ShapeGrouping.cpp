// Reading a shaped statement's rows, grouping them by their keys and relating child rows.
#include <sqlite3.h>

#include <QHash>
#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

#include "platform/RoText.h"
#include "platform/db/Binding.h"
#include "platform/db/ShapedRows.h"

namespace platform::db {

using Rows = ShapedRecordset::Rows;

namespace {

// Agrees with Variant::compare(a, b) == 0: numbers by value, dates by their day, texts
// without regard to letter case (the cedilla forms of ş and ţ as the comma-below forms).
std::size_t keyHash(const Variant& v) {
    switch (v.type()) {
        case Variant::Type::Empty:
        case Variant::Type::Null:
            // Null and Empty share one hash, so rows without a key value can meet in one group.
            return 0x9e3779b9u;
        case Variant::Type::Boolean:
        case Variant::Type::Integer:
        case Variant::Type::Double: {
            const double d = v.toDouble();
            // -0.0 becomes 0.0, because equal keys must hash alike. Integer 1 and double 1.0 both
            // hash as 1.0; large integers that round to the same double merely collide, and
            // sameKey decides.
            return std::hash<double>{}(d == 0.0 ? 0.0 : d);
        }
        case Variant::Type::Date:
            return std::hash<qint64>{}(v.toDate().toJulianDay());
        case Variant::Type::DateTime:
            // The time of day is left out, so a DateTime lands in the same bucket as a Date of
            // that day; sameKey then decides whether they are equal.
            return std::hash<qint64>{}(v.toDateTime().date().toJulianDay());
        case Variant::Type::Text:
            break;
    }
    return qHash(roFold(v.toText()));
}

std::size_t keysHash(const Variant* row, const std::vector<int>& keys) {
    std::size_t h = 0;
    // The multiplication makes the order of the keys count, so (1, 2) and (2, 1) normally hash
    // apart; unsigned overflow simply wraps. With no keys the hash is 0 and all rows form one
    // group.
    for (const int k : keys) h = h * 1000003u ^ keyHash(row[k]);
    return h;
}

// The key lists are compared pair by pair, so a parent row can be matched to a child row with
// other column positions. bKeys must be at least as long as aKeys.
bool sameKeys(const Variant* a, const std::vector<int>& aKeys, const Variant* b,
              const std::vector<int>& bKeys) {
    for (std::size_t i = 0; i < aKeys.size(); ++i)
        if (!sameKey(a[aKeys[i]], b[bKeys[i]])) return false;
    return true;
}

// The result of groupRows, which arrange and find then use. Groups are numbered from 0 in the
// order their first rows appear, and `index` keeps those numbers even when arrange moves the rows.
struct Groups {
    std::vector<std::int64_t> of;     // the group of each row
    std::vector<std::int64_t> first;  // the first row of each group, groups in that order
    std::unordered_multimap<std::size_t, std::int64_t> index;  // key hash -> group
    bool contiguous = true;  // each group's rows follow one another

    // `row` may belong to another Rows, as a parent row does in relateRows: rowKeys are its
    // columns, while keys are those of `rows`. Each hash match is confirmed on the group's first
    // row, since different keys can share a hash. Gives -1 when no group matches.
    std::int64_t find(const Rows& rows, const Variant* row, const std::vector<int>& rowKeys,
                      const std::vector<int>& keys, std::size_t hash) const {
        const auto [from, to] = index.equal_range(hash);
        for (auto it = from; it != to; ++it)
            if (sameKeys(row, rowKeys, rows.row(first[static_cast<std::size_t>(it->second)]), keys))
                return it->second;
        return -1;
    }
};

// One pass: a row with the keys of the row before joins its group; any other looks its keys up.
Groups groupRows(const Rows& rows, const std::vector<int>& keys) {
    Groups groups;
    groups.of.resize(static_cast<std::size_t>(rows.count));
    std::int64_t current = -1;
    for (std::int64_t r = 0; r < rows.count; ++r) {
        const Variant* row = rows.row(r);
        // The comparison is with the first row of the current group. Only a change of keys costs a
        // hash and a lookup, so ordered rows need one per group.
        if (current < 0 ||
            !sameKeys(row, keys, rows.row(groups.first[static_cast<std::size_t>(current)]), keys)) {
            const std::size_t hash = keysHash(row, keys);
            current = groups.find(rows, row, keys, keys, hash);
            if (current < 0) {
                current = static_cast<std::int64_t>(groups.first.size());
                groups.first.push_back(r);
                groups.index.emplace(hash, current);
            } else {
                // The keys were seen earlier, with other groups in between. Keys A A B A give of =
                // 0 0 1 0, first = 0 2 and contiguous = false.
                groups.contiguous = false;
            }
        }
        groups.of[static_cast<std::size_t>(r)] = current;
    }
    return groups;
}

// Moves the rows so that each group's rows follow one another, groups in the order of place
// (group -> slot), rows of a group in their order; returns where each slot's rows begin, and
// their end last. Rows already so arranged stay where they are.
std::vector<std::int64_t> arrange(Rows& rows, Groups& groups,
                                  const std::vector<std::int64_t>& place) {
    const std::size_t n = groups.first.size();
    std::vector<std::int64_t> starts(n + 1, 0);
    // Counts each slot's rows one place further on, so that the running sum turns the counts into
    // beginnings. For of = 0 0 1 0 with the groups kept in order, starts is 0 3 1 after counting
    // and 0 3 4 after summing.
    for (const std::int64_t g : groups.of) ++starts[static_cast<std::size_t>(place[g]) + 1];
    for (std::size_t s = 0; s < n; ++s) starts[s + 1] += starts[s];
    // The move can be skipped only if no group is split and each group already has its own number
    // as its slot.
    bool inPlace = groups.contiguous;
    for (std::size_t g = 0; g < n && inPlace; ++g)
        inPlace = place[g] == static_cast<std::int64_t>(g);
    if (!inPlace) {
        const std::size_t width = rows.fields.size();
        Rows moved;
        moved.fields = rows.fields;
        while (moved.count < rows.count) moved.append();
        // The next free position of each slot. With starts 0 3 4 and of = 0 0 1 0, rows 0 to 3 go
        // to positions 0, 1, 3 and 2, which keeps the order inside each group.
        std::vector<std::int64_t> next(starts.begin(), starts.end() - 1);
        for (std::int64_t r = 0; r < rows.count; ++r) {
            const std::int64_t to = next[static_cast<std::size_t>(place[groups.of[r]])]++;
            std::move(rows.row(r), rows.row(r) + width, moved.row(to));
        }
        // Only the storage is replaced; the fields and the count are unchanged. Chapters are not
        // rearranged, so rows must be arranged before anything is related to them.
        rows.chunks = std::move(moved.chunks);
    }
    // Groups::find reads the rows through `first`, so it has to follow the move. `of` still
    // describes the old row order and must not be used after this.
    for (std::size_t g = 0; g < n; ++g)
        groups.first[g] = starts[static_cast<std::size_t>(place[g])];
    return starts;
}

std::vector<std::int64_t> identity(std::size_t n) {
    std::vector<std::int64_t> place(n);
    for (std::size_t i = 0; i < n; ++i) place[i] = static_cast<std::int64_t>(i);
    return place;
}

// A sum of the values of a column: Null counts 0; whole numbers add exactly while they fit,
// other numbers with compensated (Neumaier) addition.
class Sum {
public:
    // Adds up in integer_ until the first value that is not an Integer or does not fit, then
    // carries the total over and stays with doubles. The values 1, 2, 0.5 give integer_ = 3, then
    // 3.0 + 0.5 = 3.5.
    void add(const Variant& v) {
        if (v.isNull() || v.isEmpty()) return;
        std::int64_t total = 0;
        // The sum goes to `total` first, so integer_ still holds the last exact total if the
        // addition overflows.
        if (whole_ && v.type() == Variant::Type::Integer &&
            !__builtin_add_overflow(integer_, v.toInt64(), &total)) {
            integer_ = total;
            return;
        }
        if (whole_) {
            whole_ = false;
            addDouble(static_cast<double>(integer_));
        }
        addDouble(v.toDouble());
    }
    Variant value() const {
        // A group whose values are all Null ends here with whole number 0.
        if (whole_) return Variant(static_cast<long long>(integer_));
        return Variant(sum_ + compensation_);
    }

private:
    void addDouble(double x) {
        const double t = sum_ + x;
        // Collects the part of the smaller operand that rounding lost. For 1e16, 1, -1e16 the
        // plain sum ends at 0, but the second step keeps 1 here, so value() gives 1. The order of
        // operations matters: compiler options that reassociate floating-point arithmetic would
        // cancel it out.
        compensation_ += std::abs(sum_) >= std::abs(x) ? (sum_ - t) + x : (x - t) + sum_;
        sum_ = t;
    }
    bool whole_ = true;
    std::int64_t integer_ = 0;
    double sum_ = 0.0;
    double compensation_ = 0.0;
};

std::vector<int> columnsOf(const Rows& rows, const QStringList& names) {
    std::vector<int> columns;
    for (const QString& name : names) columns.push_back(rows.column(name));
    return columns;
}

}  // namespace

// Groups and relations rest on this equality. Values it calls equal must also get equal hashes
// from keyHash, or Groups::find would miss the group.
bool sameKey(const Variant& a, const Variant& b) { return a == b || Variant::compare(a, b) == 0; }

void fieldNotFound(const QString& name) {
    raiseError(3265, QStringLiteral("Item cannot be found in the collection corresponding to the "
                                    "requested name or ordinal.") +
                         QStringLiteral(" (") + name + QLatin1Char(')'));
}

int Rows::column(const QString& name) const {
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    // There is no return after this call, so fieldNotFound must always raise. Of several fields
    // with the same name, the first one is found.
    fieldNotFound(name);
}

std::shared_ptr<Rows> readShapedRows(Handle& handle, const ShapeStatement& statement) {
    Statement prepared = handle.prepare(statement.sql);
    sqlite3_stmt* stmt = prepared.get();
    auto rows = std::make_shared<Rows>();
    const int n = sqlite3_column_count(stmt);
    std::vector<ColumnKind> kinds;
    for (int c = 0; c < n; ++c) {
        // SQLite gives a null declared type for a result column that is an expression, so
        // columnKind has to accept null.
        const char* type = sqlite3_column_decltype(stmt, c);
        rows->fields.push_back(resultField(stmt, c));
        kinds.push_back(columnKind(type));
    }
    prepared.bind(statement.params);
    // One memo per column, handed to readValue again for each row of that column.
    std::vector<DateTimeMemo> memos(static_cast<std::size_t>(n));
    while (prepared.step()) {
        Variant* out = rows->append();
        for (int c = 0; c < n; ++c) {
            const auto k = static_cast<std::size_t>(c);
            out[c] = readValue(stmt, c, kinds[k], &memos[k]);
        }
    }
    return rows;
}

// Groups the rows, arranges them so that each group is one range, then writes one parent row per
// range. The child rows are rearranged in place and become the parent's chapter.
std::shared_ptr<Rows> computeGroups(std::shared_ptr<Rows> rows, const Compute& compute) {
    const std::vector<int> keys = columnsOf(*rows, compute.by);
    std::vector<int> sums;
    for (const ShapeSum& sum : compute.sums) sums.push_back(rows->column(sum.column));

    const bool numbered = !compute.groupNumber.isEmpty();
    // With a group number only that column separates the groups; the columns of `by` are then just
    // copied from each group's first row.
    Groups groups =
        groupRows(*rows, numbered ? std::vector<int>{rows->column(compute.groupNumber)} : keys);
    std::vector<std::int64_t> place = identity(groups.first.size());
    if (numbered) {
        const int number = rows->column(compute.groupNumber);
        std::vector<std::int64_t> order = identity(groups.first.size());
        std::stable_sort(order.begin(), order.end(), [&](std::int64_t a, std::int64_t b) {
            return Variant::compare(rows->row(groups.first[a])[number],
                                    rows->row(groups.first[b])[number]) < 0;
        });
        // Turns the sorted list around: order gives the group in each slot, place the slot of each
        // group. Group numbers 3, 1, 2 in order of appearance give order = 1 2 0 and place = 2 0
        // 1.
        for (std::size_t s = 0; s < order.size(); ++s)
            place[static_cast<std::size_t>(order[s])] = static_cast<std::int64_t>(s);
    }
    const std::vector<std::int64_t> starts = arrange(*rows, groups, place);

    auto parent = std::make_shared<Rows>();
    // The fields are added in the order in which `out` is filled below: first the keys, then the
    // sums.
    for (const int k : keys) parent->fields.push_back(rows->fields[static_cast<std::size_t>(k)]);
    for (const ShapeSum& sum : compute.sums)
        parent->fields.push_back(Field{sum.name, {}, {}, false});
    Rows::Chapter chapter{compute.chapter, nullptr, {}};
    // starts has one entry more than there are groups, and its last entry ends the last range.
    // Without rows it is just 0, so no parent row is made. Every range has at least one row, so
    // rows->row(begin) exists.
    for (std::size_t s = 0; s + 1 < starts.size(); ++s) {
        const std::int64_t begin = starts[s];
        const std::int64_t end = starts[s + 1];
        Variant* out = parent->append();
        for (const int k : keys) *out++ = rows->row(begin)[k];
        for (const int column : sums) {
            Sum sum;
            for (std::int64_t r = begin; r < end; ++r) sum.add(rows->row(r)[column]);
            *out++ = sum.value();
        }
        chapter.ranges.emplace_back(begin, end);
    }
    // Moved only now, because the loop above still reads keys and sums through `rows`.
    chapter.rows = std::move(rows);
    parent->chapters.push_back(std::move(chapter));
    return parent;
}

// Adds one chapter per relation to `parent`, whose rows must already be in their final order
// because the ranges are stored by parent row. Parent rows with equal keys share the same range of
// child rows.
void relateRows(Handle& handle, Rows& parent, const std::vector<Relate>& relations) {
    for (const Relate& relation : relations) {
        std::shared_ptr<Rows> child = readShapedRows(handle, relation.child);
        std::vector<int> parentKeys, childKeys;
        for (const auto& [parentColumn, childColumn] : relation.keys) {
            parentKeys.push_back(parent.column(parentColumn));
            childKeys.push_back(child->column(childColumn));
        }
        Groups groups = groupRows(*child, childKeys);
        const std::vector<std::int64_t> starts =
            arrange(*child, groups, identity(groups.first.size()));
        // Comes after arrange, since nested ranges are stored by child row position, and before
        // the child is handed to the chapter as finished.
        relateRows(handle, *child, relation.nested);

        Rows::Chapter chapter{relation.chapter, nullptr, {}};
        // A parent row that matches nothing keeps the empty range 0 to 0, and its chapter then has
        // no rows.
        chapter.ranges.resize(static_cast<std::size_t>(parent.count), {0, 0});
        for (std::int64_t p = 0; p < parent.count; ++p) {
            const Variant* row = parent.row(p);
            // Null keys equal each other in sameKey, so without this test a Null parent key would
            // pick up the child rows with Null keys. Such child rows stay in the store but lie in
            // no parent's range.
            if (std::any_of(parentKeys.begin(), parentKeys.end(),
                            [row](int k) { return row[k].isNull() || row[k].isEmpty(); }))
                continue;
            const std::int64_t g =
                groups.find(*child, row, parentKeys, childKeys, keysHash(row, parentKeys));
            // The group number is also its slot, because the child was arranged with identity.
            // With starts 0 3 4, group 1 gets the range from 3 up to, but not including, 4.
            if (g >= 0)
                chapter.ranges[static_cast<std::size_t>(p)] = {
                    starts[static_cast<std::size_t>(g)], starts[static_cast<std::size_t>(g) + 1]};
        }
        chapter.rows = std::move(child);
        parent.chapters.push_back(std::move(chapter));
    }
}

}  // namespace platform::db
