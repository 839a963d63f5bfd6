#pragma once

#include <QDate>
#include <QString>

namespace data {

// The balance (debit minus credit) of the journal's account over the journal lines up to and
// including the date: in lei, or in the currency's own amounts on the lines in that currency
// when a currency code is given. Lines of every journal on that account count. 0 for an
// unknown journal or one without account; an error is shown and gives 0.
double pSoldJurnal(const QString& journal, const QDate& date, const QString& currency);

}  // namespace data
