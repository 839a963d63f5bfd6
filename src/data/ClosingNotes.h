#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/db/Connection.h"

// The expense and revenue closing as the journal holds it, whoever wrote it, known by what the
// note does, whatever its document and explanation. An expense or revenue line closes only
// against the result: the profit account (or the result carried forward, 117, a closing typed
// to the wrong account), as an expense credited or a revenue debited against it, or the reversal
// of either (black or red, amounts by their sign). A line against any other account books the
// period's turnover, in the closing note too (691 D / 4411 C, 707 D / 4111 C, 401 D / 628 C).
//
// A note on the result (121 or 117) closes its expense and revenue lines, save those that book:
// the set of them that balances the note's lines on other accounts (691 D 500 against 4411 C
// 500). Every other line of the note then pairs with the result, so what the closed lines move
// is exactly what the result lines take. That set is sought among the lines an other account's
// line balances exactly first, then those that move their account as a booking does (an expense
// debited, a revenue credited), then the rest; when none balances them, every expense and
// revenue line of the note closes. Where several sets balance them, the lines that book are
// those the note shows with their own partner line, and VAT line at a rate of vu_COTE (707 D 200
// with 4427 D 38 and 4111 C 238), with the one set of the rest that balances what they leave;
// among lines of one amount, the one that stands with its partner and VAT lines. When that still
// leaves more than one set, the note is unclear (unclearClosings) and the first set is taken. A
// note on the result without expense or revenue lines (the result carried to 117, its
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

// The result carried forward, against which a closing typed by hand is still a closing.
inline const QString kCarriedResult = QStringLiteral("117");

// Read on `db`; errors go to the caller.
ClosingAccounts closingAccounts(platform::db::Connection& db);

// A note that closes expense or revenue accounts beside bookings whose lines cannot be told from
// the closing ones: more than one set of them balances the note's other accounts.
struct UnclearClosing {
    std::int64_t ndi = 0;
    QString doc;  // the first document its lines name, empty when none does
    QDate day;
};

// What the closing notes do, read once (readClosings) for the queries below.
struct Closings {
    std::vector<std::int64_t> ids;                           // the closing lines' rowids
    std::vector<std::pair<QDate, std::int64_t>> carried;     // by note day, profit positive
    std::vector<std::pair<QDate, std::int64_t>> movedApart;  // by line day, debit less credit
    std::vector<UnclearClosing> unclear;                     // in NDI order
    std::optional<QDate> last;                               // the latest closing line's day
};

// The notes are found through their result lines (a seek of the Cont index), their lines through
// the NDI index. Nothing closes when the profit account or both classes are not set. Read on
// `db`; errors go to the caller.
Closings readClosings(platform::db::Connection& db, const ClosingAccounts& accounts);

// A SELECT of the rowids of the closing lines of Vu_LINII, its value appended to `params`.
QString closingLineIds(const Closings& closings, platform::db::Params& params);

// The result, in bani, profit positive, that the closings dated from `first` to `last` carried
// to 117 rather than to the profit account.
std::int64_t carriedResult(const Closings& closings, const QDate& first, const QDate& last);

// The profit account's debit less credit, in bani, over the lines dated from `first` to `last`
// that no closing line pairs with, whatever else their note holds: the result moved otherwise
// than by a closing (last year's carried to 117, its distribution). In a note that closes, the
// result lines that pair are the first set of them, the profit account's first, that takes what
// the closed lines move.
std::int64_t resultMovedApart(const Closings& closings, const QDate& first, const QDate& last);

// The unclear notes dated from `first` to `last`, in NDI order.
std::vector<UnclearClosing> unclearClosings(const Closings& closings, const QDate& first,
                                            const QDate& last);

// The day of the last closing: the latest day of a closing line; none when there is none. Read
// on `db` (the caller's transaction, when it holds one); errors go to the caller.
std::optional<QDate> lastClosingDate(platform::db::Connection& db);

}  // namespace data
