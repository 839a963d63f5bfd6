/*
 * Builds and stores the journal note that zeroes the expense and revenue accounts at a chosen
 * date. GenerareNotaInchidere drives the work and turns the outcome into a message, while
 * writeClosingNote runs the refusals, reads the balances and inserts the lines inside one
 * transaction. The arithmetic sits in closingLines, which touches no database and asks for the
 * profit account through a callback. A result is read in a fixed order: first a refusal text, then
 * an empty list of lines, and only then success.
 */
#include "closing/ExpenseClosing.h"

#include <QDateTime>
#include <QSet>
#include <algorithm>
#include <optional>

#include "controls/AfiseazaMesaj.h"
#include "data/ClosingNotes.h"
#include "data/CompanyParams.h"
#include "data/LoginState.h"
#include "data/Numbering.h"
#include "data/PostingChecks.h"
#include "journal/NoteBalance.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/Format.h"
#include "platform/MessageCodes.h"
#include "platform/Rounding.h"
#include "platform/WaitCursor.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace closing {

namespace {

const QString kMarker = QStringLiteral("INCHIDERE");

// The twelve placeholders are bound by position, so a column added or moved here needs the same
// change in the argument list in writeClosingNote.
const QString kInsert = QStringLiteral(
    "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, DATASCAD, UTILIZATOR, TIMP, CONT, "
    "DEBIT, CREDIT, DEVDEBIT, DEVCREDIT, EXPL, DOC, MARCA, COD, CURS) "
    "VALUES (?, ?, 'OD', ?, ?, ?, ?, ?, ?, ?, 0, 0, ?, ?, ?, 'LEI', 0)");

// The line that balances account lines totalling `debit` and `credit`: on the debit side when
// the credits are larger, else on the credit side (0 when they are equal).
ClosingLine counterLine(int nrLinie, const QString& cont, double debit, double credit) {
    // Account lines credited with 1000 and debited with nothing give a debit of 1000 here; the
    // reverse gives a credit of 1000.
    if (credit - debit > 0) return {nrLinie, cont, credit - debit, 0};
    return {nrLinie, cont, 0, debit - credit};
}

// The lines that cancel each account's net movement (its debits less its credits): a net
// debit is credited, anything else debited (0.0 - net, so a zero net writes 0, never -0). Their
// amounts are added to the totals.
void accountLines(const std::vector<AccountTurnover>& turnovers, int& nrLinie, double& debit,
                  double& credit, std::vector<ClosingLine>& lines) {
    // An account with debits of 500 and credits of 120 nets to 380 and gets a credit line of 380.
    // The number and the totals are references, so a second call carries on from the first.
    for (const AccountTurnover& t : turnovers) {
        const double net = t.debit - t.credit;
        const ClosingLine line = net > 0 ? ClosingLine{++nrLinie, t.cont, 0, net}
                                         : ClosingLine{++nrLinie, t.cont, 0.0 - net, 0};
        // The totals sum the cancelling lines, not the turnovers, because the counter line has to
        // balance what the note itself holds.
        debit += line.debit;
        credit += line.credit;
        lines.push_back(line);
    }
}

// The accounts of `prefix` the closing cancels, each with its sums over every line up to `last`
// (earlier closings included): those with a line from `first` on, even when they net to 0, and
// any other whose balance is not 0 to the ban.
std::vector<AccountTurnover> accountsToClose(platform::db::Connection& db, const QString& prefix,
                                             const QDate& first, const QDate& last) {
    // Only the names matter from this first reading; the sums of the period are dropped. Upper
    // case lets an account match even when the two readings spell it with different letter case.
    QSet<QString> moved;
    for (const AccountTurnover& t : accountTurnovers(db, prefix, first, last))
        moved.insert(t.cont.toUpper());
    // The second reading has no start date, so its sums are whole balances. An untouched account
    // still holding 0.50 is kept, and one at 0 is left out unless it moved in the period.
    std::vector<AccountTurnover> open;
    for (AccountTurnover& t : accountTurnovers(db, prefix, std::nullopt, last))
        if (moved.contains(t.cont.toUpper()) || !platform::zeroLaBan(t.debit - t.credit))
            open.push_back(std::move(t));
    return open;
}

// The refusal of a date before the last closing, which has already closed it.
QString laterClosingRefusal(const QDate& lastClosing) {
    return QStringLiteral(
               "Conturile de cheltuieli si venituri sunt inchise la %1 ! Alegeti aceasta data "
               "sau una ulterioara.")
        .arg(platform::formatDate(lastClosing));
}

}  // namespace

QDate proposedClosingDate(const QDate& today, const data::FinancialYear& year,
                          const std::function<bool(const QDate& month)>& closed) {
    // This check also protects std::clamp below, whose behaviour is undefined when the lower bound
    // is above the upper one.
    if (!year.first || !year.last || *year.first > *year.last) return monthEnd(today);
    const QDate first = monthBegin(*year.first);
    const QDate from = std::clamp(monthBegin(today), first, monthBegin(*year.last));
    // For a year running from January to December 2024 and today in May 2025, the search starts at
    // December 2024. With December and November closed it returns 31 October. The minimum matters
    // for a year that ends in mid-month.
    for (QDate month = from; month >= first; month = month.addMonths(-1))
        if (!closed(month)) return std::min(monthEnd(month), *year.last);
    return std::min(monthEnd(from), *year.last);
}

QDate proposedClosingDate() {
    return proposedClosingDate(QDate::currentDate(), data::readFinancialYear(),
                               [](const QDate& month) { return data::EsteLunaInchisa(month); });
}

std::vector<ClosingLine> closingLines(const std::vector<AccountTurnover>& expenses,
                                      const std::vector<AccountTurnover>& revenues,
                                      ClosingOption option,
                                      const std::function<QString()>& profitAccount) {
    // Kept empty until a counter line is due, so a profit account that cannot be read raises no
    // error when there is nothing to close.
    std::optional<QString> profit;
    const auto counter = [&](int nrLinie, double debit, double credit) {
        if (!profit) profit = profitAccount();
        return counterLine(nrLinie, *profit, debit, credit);
    };
    std::vector<ClosingLine> lines;
    int nrLinie = 0;
    double debit = 0;
    double credit = 0;
    accountLines(expenses, nrLinie, debit, credit, lines);
    ++nrLinie;
    // Clearing the totals limits the last counter line to the revenues. With expenses of 1000 and
    // revenues of 1500, "Rulaje" debits profit with 1000 and credits it with 1500, while "Sold"
    // lets the totals run on and credits 500.
    if (option == ClosingOption::Rulaje) {
        if (debit != 0 || credit != 0) lines.push_back(counter(nrLinie, debit, credit));
        debit = 0;
        credit = 0;
    }
    accountLines(revenues, nrLinie, debit, credit, lines);
    // The test looks at each total, not at their difference: under "Sold", expenses and revenues
    // of 800 each still write a counter line of zeros.
    if (debit != 0 || credit != 0) lines.push_back(counter(nrLinie + 1, debit, credit));
    // Accounts that all net to nothing leave nothing to close.
    if (std::all_of(lines.cbegin(), lines.cend(),
                    [](const ClosingLine& line) { return line.debit == 0 && line.credit == 0; }))
        return {};
    return lines;
}

ClosingNote writeClosingNote(const QDate& closingDate, ClosingOption option, const QString& user,
                             const ClosingHooks& hooks) {
    platform::db::Connection db(platform::db::pathFromConnectionString(data::StrConexiune));
    platform::db::Transaction transaction(db);
    ClosingNote note;
    if (data::EsteLunaInchisa(db, closingDate)) {
        note.refuz = data::closedPeriodMessage();
        note.butoane = platform::kMsgInformation;
        return note;
    }
    // An empty text means the date is accepted, and it leaves the note marked as not refused.
    note.refuz = data::closingDateRefusal(closingDate, data::readFinancialYear());
    if (!note.refuz.isEmpty()) {
        note.butoane = platform::kMsgCritical;
        return note;
    }
    const std::optional<QDate> previous = data::lastClosingDate(db);
    // The comparison is strict, so a closing on the same day as the previous one is let through.
    if (previous && *previous > closingDate) {
        note.refuz = laterClosingRefusal(*previous);
        note.butoane = platform::kMsgCritical;
        return note;
    }
    // Asked for only once the refusals are past. A note with nothing to close carries this number
    // too, so callers must test the lines and not the number.
    note.ndi = data::GetUrmatorulNumar(QStringLiteral("vu_linii"));
    const QDate yearStart = data::GetDataInceputExercitiu();
    // For a second closing on the day of the previous one, this start falls after the closing
    // date. The period then holds no day, and only accounts with a balance left are closed.
    const QDate first = previous && *previous > yearStart ? previous->addDays(1) : yearStart;
    const std::vector<AccountTurnover> expenses =
        accountsToClose(db, data::GetClasaCheltuieli(), first, closingDate);
    const std::vector<AccountTurnover> revenues =
        accountsToClose(db, data::GetClasaVenituri(), first, closingDate);
    note.lines = closingLines(expenses, revenues, option, [] { return data::GetContProfit(); });
    for (const ClosingLine& line : note.lines) {
        db.execute(kInsert, {note.ndi, line.nrLinie, closingDate, closingDate, user,
                             QDateTime::currentDateTime(), line.cont, line.debit, line.credit,
                             kMarker, kMarker, kMarker});
        if (hooks.afterLine) hooks.afterLine(line.nrLinie);
    }
    // The check needs the lines already inserted, and it must come before the commit so that its
    // error keeps the note out of the journal.
    if (!note.lines.empty()) journal::VerificaEchilibrulNotei(db, note.ndi);
    transaction.commit();
    return note;
}

bool GenerareNotaInchidere(const QDate& closingDate, ClosingOption option) {
    ClosingNote note;
    try {
        // Scoped to the try block, so the wait cursor is gone before any message box opens, the
        // one in the handler included.
        const platform::WaitCursor wait;
        note = writeClosingNote(closingDate, option, data::NumeUtilizator);
    } catch (const platform::Error& e) {
        platform::Dialogs::instance().standardMessage(e.description(), platform::kMsgCritical,
                                                      platform::kTitluValidare);
        return false;
    }
    // Tested before the empty list, since a refused note has no lines either and would otherwise
    // be reported as having nothing to close.
    if (!note.refuz.isEmpty()) {
        controls::AfiseazaMesaj(note.refuz, note.butoane);
        return false;
    }
    if (note.lines.empty()) {
        controls::AfiseazaMesaj(
            QStringLiteral(
                "Nu exista conturi de cheltuieli sau venituri de soldat in perioada selectata !"),
            platform::kMsgInformation);
        return false;
    }
    controls::AfiseazaMesaj(
        QStringLiteral("Documentul de soldare a conturilor de cheltuieli si venituri si "
                       "stabilire  a profitului/pierderii a fost generat (Lista inregistrari) !"),
        platform::kMsgInformation);
    return true;
}

}  // namespace closing
