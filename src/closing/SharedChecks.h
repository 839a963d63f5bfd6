#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>

namespace platform::db {
class Connection;
}

// The checks several period-end operations make before they write.
namespace closing {

// The count and the lei totals of the settled (marked) journal lines.
struct SettledTotals {
    std::int64_t count = 0;
    double debit = 0;
    double credit = 0;
};

// The settled lines dated up to `upTo` (a line with a time of day counting on its day; none: at
// any date), read on `db`.
SettledTotals settledTotals(platform::db::Connection& db, const std::optional<QDate>& upTo);

// The refusal while any user has lines in the voucher work table; empty otherwise.
QString voucherLinesRefusal();

}  // namespace closing
