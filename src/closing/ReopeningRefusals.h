#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "closing/CarryForward.h"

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

// The journal outside the expense and revenue classes and the accounts of inAfaraNotei off by
// `difference` (DEBIT - CREDIT) up to `closingDate`, with the notes whose lines up to it, those of
// inAfaraNotei left out, do not balance to the ban, and a word on those accounts when such a note
// books them, read on `db`.
QString refuzDezechilibru(platform::db::Connection& db, const QDate& closingDate,
                          double difference);

// The settled lines up to `closingDate` not balancing, with their totals read on `db`.
QString refuzMarcate(platform::db::Connection& db, const QDate& closingDate);

// The open partner lines without a partner, which stop the reopening that carries the lines one
// by one: their notes (number, date, document) and accounts, and what to do.
QString refuzFaraTert(const std::vector<LinieDeschisa>& deschise);

}  // namespace closing
