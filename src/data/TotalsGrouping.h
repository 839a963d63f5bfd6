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
    // Each row read: the keys, one value per gathering, then how far the read is, from 0 to 1.
    QString select;
    // One per key: the key groups without regard to ASCII letter case (a NOCASE column).
    // Numbers equal in value group as one, whatever their type.
    std::vector<bool> nocase;
    std::vector<Gather> gathers;
    // One row per group: the keys as first read, then the gathered values.
    QString insert;
    // When given, only the groups with one of these gathered values (Sum) above 0 are written.
    std::vector<int> anyPositive;
    // The rows of each value of the first key come one after another: its groups are written as
    // the next value begins, none of them kept. Otherwise every group is kept to the end.
    bool byFirstKey = false;
};

// Reads the rows of `grouping.select` and writes a row per group through `grouping.insert`,
// in the caller's transaction. `advance` is told the parts done of kGroupingParts as the rows
// are read and written.
void groupRows(platform::db::Connection& db, const Grouping& grouping,
               const std::function<void(int, int)>& advance);
inline constexpr int kGroupingParts = 100;

}  // namespace data
