#pragma once

#include <QDate>
#include <QString>

namespace platform::db {
class Connection;
}

namespace data {

// The balance (debit minus credit) of the journal's account over the journal lines up to and
// including the date: in lei, or in the currency's own amounts on the lines in that currency
// when a currency code is given. Lines of every journal on that account count. 0 for an
// unknown journal or one without account; an error is shown and gives 0.
double pSoldJurnal(const QString& journal, const QDate& date, const QString& currency);

// The lowest balance of `account`, as pSoldJurnal counts it, at the end of a day from `from` on,
// with `change` added from `from` on (a document not yet posted), and the day it falls on (the
// first such day). Reads `db`; errors go to the caller.
struct SoldMinim {
    double sold = 0;
    QDate zi;
};
SoldMinim soldMinimDeLa(platform::db::Connection& db, const QString& account, const QDate& from,
                        const QString& currency, double change);

}  // namespace data
