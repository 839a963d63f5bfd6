#pragma once

#include <QDate>
#include <QString>
#include <vector>

namespace platform::db {
class Connection;
}

// The refusals of the year reopening's checks, each naming what stops it (accounts, notes,
// amounts) and what to do; the first line is the check's own message.
namespace closing {

// An account and its balance, DEBIT - CREDIT.
struct AccountBalance {
    QString cont;
    double sold = 0;
};

// Expense or revenue accounts left with a balance up to `closingDate`.
QString refuzSoldChelVen(const std::vector<AccountBalance>& open, const QDate& closingDate);

// The journal outside the expense and revenue classes off by `difference` (DEBIT - CREDIT) up to
// `closingDate`, with the notes whose lines up to it do not balance to the ban, read on `db`.
QString refuzDezechilibru(platform::db::Connection& db, const QDate& closingDate,
                          double difference);

// The settled lines up to `closingDate` not balancing, with their totals read on `db`.
QString refuzMarcate(platform::db::Connection& db, const QDate& closingDate);

}  // namespace closing
