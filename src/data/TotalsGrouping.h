#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace platform::db {
class Connection;
}

// A table of totals made from its source in one read, its groups gathered in memory: what a
// GROUP BY gives, without sorting the rows.
namespace data {

// What a group gathers of one value of its rows, as SQLite's aggregate of that name does:
// total() (the numbers as a real, Null counting nothing), count(*), sum() of integers (Null
// when every value is Null) and min() in the binary collation (Null when every value is Null).
enum class Gather { Total, Count, Sum, Min };

struct Grouping {
    QString source;  // the table read, for the progress
    // Each row of `source`: the keys, one value per gathering, then the row's place in the order
    // it is read in (its rowid, or its `streamedBy`).
    QString select;
    // One per key: the key groups without regard to ASCII letter case (a NOCASE column).
    // Numbers equal in value group as one, whatever their type.
    std::vector<bool> nocase;
    std::vector<Gather> gathers;
    // One row per group: the keys as first read, then the gathered values.
    QString insert;
    // When given, only the groups with one of these gathered values (Sum) above 0 are written.
    std::vector<int> anyPositive;
    // Empty: the rows come in rowid order, the groups are gathered in memory and written in key
    // order at the end. Otherwise the column of `source` the rows come ordered by, each group's
    // rows one after another: a group is written as its rows end, none kept.
    QString streamedBy;
};

// Reads the rows of `grouping.select` and writes a row per group through `grouping.insert`,
// in the caller's transaction. `advance` is told the parts done of kGroupingParts as the rows
// are read (by their place, of the largest in the source) and written.
void groupRows(platform::db::Connection& db, const Grouping& grouping,
               const std::function<void(int, int)>& advance);
inline constexpr int kGroupingParts = 100;

}  // namespace data
