#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/db/Connection.h"

// The expense and revenue closing as the journal holds it, whoever wrote it, known by what the
// note does, whatever its document and explanation: a note that moves the profit account closes
// the expense and revenue lines it holds (the program's closing, one typed by hand, the reversal
// of either, black or red), save the booking of an account booked and closed in one go. In a
// note that also holds lines on other accounts (628 D / 401 C with 121 D / 628 C), an account
// with a line that moves it against the profit account (its debit less its credit of the
// opposite sign to a profit-account line of the note, red amounts by their sign) is closed by
// that line; its other lines in the note book it and are the period's turnover. A note on the
// profit account without expense or revenue lines (the result carried to 117, its distribution)
// closes nothing.
namespace data {

// What the rule reads from vu_PAR: the profit account (PROFIT, trimmed; the accounts beneath it
// count as it) and the class digits of the closed accounts (CHELT, VENIT, those set).
struct ClosingAccounts {
    QString profit;
    QStringList classes;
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
