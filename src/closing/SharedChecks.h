#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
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

// The settlement groups (account, partner, reference) whose settled lines do not cancel out in lei
// at the ban, one a row: "401, tert 1 ALFA SRL, referinta F1: -200,00" (Debit - Credit); lines
// without partner or reference make a group of their account. Read on `db`.
QStringList unbalancedSettledGroups(platform::db::Connection& db);

// `rows` one a line, the first 20 of them, then how many more `what` there are.
QString namedRows(const QStringList& rows, const QString& what);

// The refusal while any user has lines in the voucher work table; empty otherwise.
QString voucherLinesRefusal();

}  // namespace closing
