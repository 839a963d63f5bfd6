#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace platform::db {
class Connection;
}

// The debit and credit turnovers of accounts over a period, as the period-end operations read
// them: whole months from the journal totals Vu_RULAJE, the days of the months a bound cuts from
// the day totals Vu_RULAJE_ZI.
namespace closing {

// The first and the last day of the month of `day`.
QDate monthBegin(const QDate& day);
QDate monthEnd(const QDate& day);

struct AccountTurnover {
    QString cont;
    double debit = 0;   // sum of DEBIT
    double credit = 0;  // sum of CREDIT
};

// One row per account (the whole code) that has a line whose account begins with `prefix` (a
// plain prefix, letter case ignored, its "%" and "_" taken as text; empty: every account) dated
// from `first` to `last`, both days included (a line with a time of day counts on its day; no
// `first`: every line up to `last`), ordered by account. An account whose lines cancel out is
// listed with its sums. Runs on `db` (the caller's transaction, when it holds one); errors go to
// the caller.
std::vector<AccountTurnover> accountTurnovers(platform::db::Connection& db, const QString& prefix,
                                              const std::optional<QDate>& first, const QDate& last);

}  // namespace closing
