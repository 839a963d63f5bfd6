#pragma once

#include <QString>
#include <array>
#include <vector>

namespace platform::db {
class Connection;
}

// The closed months of VU_INCHIDERI (AN, ID_LUNA), one row per closed month, as the month-lock
// window shows and rewrites them: whole calendar years.
namespace closing {

// One calendar year and which of its months are closed.
struct YearLocks {
    int an = 0;
    std::array<bool, 12> closed{};  // January first

    bool allClosed() const;
};

// The tree's keys: "K2024" for a year, "M2024-3" for March 2024.
QString yearKey(int an);
QString monthKey(int an, int luna);
// "Ianuarie" .. "Decembrie", for 1 .. 12.
QString monthName(int luna);

// The years `firstYear` to `lastYear`, each with its stored locks; locks of other years are left
// out. Errors go to the caller.
std::vector<YearLocks> readMonthLocks(platform::db::Connection& db, int firstYear, int lastYear);

// Stores the closed months of `years` in place of those years' rows, in one write transaction on
// `db`; the locks of every other year stay. Errors go to the caller; nothing is then changed.
void saveMonthLocks(platform::db::Connection& db, const std::vector<YearLocks>& years);

}  // namespace closing
