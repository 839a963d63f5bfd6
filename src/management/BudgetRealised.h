#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

#include "management/BudgetExecution.h"
#include "platform/db/Connection.h"

// The realised amounts of the budget codes, read from the journal by one grouped read.
namespace management {

// Debit minus credit of each month (index 1..12), rounded to whole lei half to even.
using MonthValues = std::array<double, 13>;

// Whether `code` begins with `prefix`, letter case aside, as the codes compare in the tables.
bool hasPrefix(const QString& code, const QString& prefix);

// For each of `codes` (trimmed): the expense and revenue lines of the period's days whose CODBUG
// begins with it, by month. Whole months come from the totals Vu_RULAJE, cut months from the
// lines. An account is taken when it is above the expense class digit and its first character is
// not above the revenue class digit (as texts), so the bare class digit is not; an empty CODBUG
// counts for no code.
QHash<QString, MonthValues> realisedByCode(platform::db::Connection& db, const BudgetPeriod& period,
                                           const QStringList& codes, int expenseClass,
                                           int revenueClass);

}  // namespace management
