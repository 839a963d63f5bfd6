#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/db/Connection.h"

// The expense and revenue closing as the journal holds it, whoever wrote it: a note that moves
// the profit account closes the expense and revenue lines it holds, whatever its document and
// explanation (the program's closing, one typed by hand, the reversal of either, black or red).
// A note on the profit account without such lines (the result carried to 117, its distribution)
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

// A SELECT of the rowids of the closing lines of Vu_LINII, its values appended to `params`: the
// lines on the classes of the notes that have a line on the profit account. The notes are found
// through their profit-account lines (a seek of the Cont index), their lines through the NDI
// index. It selects nothing when the profit account or both classes are not set.
QString closingLineIds(const ClosingAccounts& accounts, platform::db::Params& params);

// The day of the last closing: the latest day of a closing line; none when there is none. Read
// on `db` (the caller's transaction, when it holds one); errors go to the caller.
std::optional<QDate> lastClosingDate(platform::db::Connection& db);

}  // namespace data
