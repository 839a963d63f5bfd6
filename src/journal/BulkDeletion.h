#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>

namespace platform::db {
class Connection;
}

// Deleting the old entries of the journal after a copy of the company file.
namespace journal {

// Deletes the lines dated before `day` (a line with a time of day counts on its day; lines
// without a date stay), those dated on `kept` excepted, in a savepoint of the caller's write
// transaction, the journal totals following, and returns their number. The settlement groups that
// keep lines are judged first without those that go, as after a deleted note. When they are most of
// the journal, the lines that stay are kept aside, the table emptied at once, the kept lines put
// back under their row ids and the totals made again from them, so that a year's deletion does not
// pay index and totals upkeep line by line. Errors go to the caller.
long deleteLinesBefore(platform::db::Connection& connection, const QDate& day,
                       const QDate& kept = {});

// The first closed month that holds a line dated before `day` and not on `kept` (a line that
// holds a time of day counts on its day), read on `connection`; an invalid date when there is
// none.
QDate firstClosedMonthBefore(platform::db::Connection& connection, const QDate& day,
                             const QDate& kept);

// The first day of the fiscal year that holds `day`, the open year starting on `yearStart`:
// the day of that year's opening note.
QDate openingDayOf(const QDate& day, const QDate& yearStart);

// "Data dd.MM.yyyy este in exercitiul deschis ..." for a day after the first day of the open
// fiscal year (starting on `yearStart`), whose lines before it no note carries forward; the empty
// text for a day up to that first day.
QString openYearRefusal(const QDate& day, const QDate& yearStart);

// "Luna MM.yyyy este inchisa. Notele contabile dinaintea datei de dd.MM.yyyy nu pot fi sterse."
QString closedMonthRefusal(const QDate& month, const QDate& day);

// The first day of the fiscal year whose missing opening note would leave lines to delete without
// their balances, read on `connection`: the lines dated before `day` and not on `kept` must all
// come before the first day of a year, from `kept` to the open year's `yearStart`, that has its
// opening note (a reopening line, data::reopeningLineSql, dated on that day, a time of day
// counting on its day); the year after the last line that does not is named. An invalid date
// when every line to delete is carried so.
QDate yearNotReopened(platform::db::Connection& connection, const QDate& day, const QDate& kept,
                      const QDate& yearStart);

// "Exercitiul inceput la dd.MM.yyyy nu a fost redeschis ..." for the year yearNotReopened names:
// the balances of the notes to delete would be lost; reopen the year first ("Redeschidere"); only
// the notes before the first day of a reopened year can be deleted.
QString notReopenedRefusal(const QDate& yearStart);

// "Nu exista note contabile dinaintea datei de dd.MM.yyyy. Nu s-a sters nimic."
QString nothingBeforeMessage(const QDate& day);

// Why the lines dated before `day` (not those of the opening note of the year that holds it)
// cannot be deleted, read on `connection` (under the caller's write lock for a writer), the
// first that applies: `day` after the first day of the open fiscal year (openYearRefusal), a
// line to delete in a closed month (closedMonthRefusal), a line to delete whose balances no
// opening note that stays carries (notReopenedRefusal), no line to delete (nothingBeforeMessage).
// The empty text when the deletion may run. Errors go to the caller.
QString bulkDeletionRefusal(platform::db::Connection& connection, const QDate& day);

struct BulkDeletionResult {
    long count = 0;   // the lines deleted
    QString refusal;  // not empty: refused, nothing copied or deleted
};

// Deletes every line dated before `day` (a line that holds a time of day counts on its day),
// whatever its journal, origin or mark, in one write transaction on `connection`; the opening
// note of the fiscal year that holds `day` (its lines dated on the year's first day) stays with
// the year. A line goes only when an opening note that stays carries its balances: the opening
// note (a reopening line dated on a fiscal year's first day) of the year that holds `day` or of a
// later year up to the open one, dated after the line; a deletion that would take any other line
// is refused whole, so that the open year never loses a balance to it. The settlement groups that
// keep lines are judged again without those that go, as a deleted note's are. Refused, nothing
// copied or deleted, by bulkDeletionRefusal read under the transaction's write lock.
// `backup` runs first inside that transaction, under its write lock, so that no line another
// instance posts slips between the copy and the deletion. When `backup` raises, nothing is
// deleted. Errors go to the caller.
BulkDeletionResult deleteOldLines(platform::db::Connection& connection, const QDate& day,
                                  const std::function<void()>& backup);

// The audit-log line of a bulk deletion: "dd.MM.yyyy_HH:mm:ss_<user>_Stergere <count> Note
// Contabile pana la data de dd.MM.yyyy", two blanks before the count.
QString bulkDeletionAuditLine(const QDateTime& moment, const QString& user, long count,
                              const QDate& day);

// The window's "OK" for `day`: the refusals (bulkDeletionRefusal, read before anything is asked,
// shown with the information icon), the question, the backup folder "Salv_Tavelo" of the
// databases folder (made when missing), deleteOldLines with the copy of the company file under
// its backup name (GetNumeFisierSalvare; "_2", "_3", ... when a copy has it), the audit line (user
// NumeUtilizator) and the success message. Shows every message itself; an error is reported in
// the standard form naming cmdOk_Click of frmStergereNote: before the commit nothing is deleted
// and nothing logged; an audit line that cannot be written after it is reported as such, the
// lines deleted. True after the success message: the window then closes.
bool StergeNoteVechi(const QDate& day);

}  // namespace journal
