#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/db/Connection.h"

// The expense and revenue closing as the journal holds it, whoever wrote it, known by what the
// note does, whatever its document and explanation: a note that moves the profit account closes
// the expense and revenue lines it holds (the program's closing, one typed by hand, the reversal
// of either, black or red), save what the note books. In a note that also holds lines on other
// accounts (628 D / 401 C with 121 D / 628 C), a line that moves its account against the
// profit account (its debit less its credit of the opposite sign to a profit-account line of
// the note, red amounts by their sign) closes it; another line books its account, and is the
// period's turnover, when a line of its account in the note closes it that way or when it
// moves its account as a booking does (an expense debited, a revenue credited: 628 D / 401 C
// beside 121 D / 627 C); what is left empties its account (707 D / 117 C) and closes it. A
// note on the profit account without expense or revenue lines (the result carried to 117, its
// distribution) closes nothing.
namespace data {

// What the rule reads from vu_PAR: the profit account (PROFIT, trimmed; the accounts beneath it
// count as it) and the class digits of the closed accounts (CHELT, VENIT, those set).
struct ClosingAccounts {
    QString profit;
    QStringList classes;
    QString expenses;  // CHELT, empty when unset
    QString revenues;  // VENIT, empty when unset
};

// Read on `db`; errors go to the caller.
ClosingAccounts closingAccounts(platform::db::Connection& db);

// A SELECT of the rowids of the closing lines of Vu_LINII, its values appended to `params`. The
// notes are found through their profit-account lines (a seek of the Cont index), their lines
// through the NDI index. It selects nothing when the profit account or both classes are not set.
QString closingLineIds(const ClosingAccounts& accounts, platform::db::Params& params);

// The day of the last closing: the latest day of a closing line; none when there is none. Read
// on `db` (the caller's transaction, when it holds one); errors go to the caller.
std::optional<QDate> lastClosingDate(platform::db::Connection& db);

}  // namespace data
