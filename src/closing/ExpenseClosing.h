#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

#include "closing/AccountTurnovers.h"
#include "data/PostingChecks.h"

// The expense and revenue closing: a note written straight into the journal that brings the
// expense and the revenue accounts to zero at a date against the profit and loss account.
namespace closing {

// How the profit and loss account takes the result: "Rulaje" the expense total and the revenue
// total as two lines, "Sold" the net result as one.
enum class ClosingOption { Rulaje, Sold };

// A line of the closing note, in lei; one of the two amounts is 0.
struct ClosingLine {
    int nrLinie = 0;
    QString cont;
    double debit = 0;
    double credit = 0;
};

// The note's lines from the sums of the expense and of the revenue accounts to close, in
// their order: each account cancelled (an account that nets to 0 keeps a line of zeros), the
// expenses numbered from 1, then one number for the expense counter line ("Rulaje"), the
// revenues, and the last counter line ("Rulaje": the revenues', "Sold": the net result over
// both). A counter line balances the account lines since the previous one and is written only
// when they carry an amount; a number whose line is not written is skipped. Amounts are the
// differences of the sums, unrounded. `profitAccount` is asked once, when the first counter
// line is due; its error goes to the caller. No turnover at all, or accounts that all net to 0,
// give no line.
std::vector<ClosingLine> closingLines(const std::vector<AccountTurnover>& expenses,
                                      const std::vector<AccountTurnover>& revenues,
                                      ClosingOption option,
                                      const std::function<QString()>& profitAccount);

// The note as written: its number and lines; no line when the period had nothing to close.
// A refused closing writes nothing and gives the message and its icon instead.
struct ClosingNote {
    long ndi = 0;
    std::vector<ClosingLine> lines;
    QString refuz;
    int butoane = 0;
};

struct ClosingHooks {
    // Called inside the write's transaction after each line is inserted, with its NRLINIE; the
    // tests use it to stop a closing halfway. The window passes none.
    std::function<void(int nrLinie)> afterLine;
};

// Writes the closing note dated `closingDate` as `user`, in one write transaction on the shared
// handle of the company file (StrConexiune): the month lock and the fiscal year (refused in a
// closed month, information icon, then outside the fiscal year as EsteDataValida words it,
// critical), the date of the previous closing (data::lastClosingDate, whoever wrote it; a date
// before it is refused naming it, critical), the note number, the fiscal-year start, the class
// digits and the balances are all read inside it. The note cancels each expense and revenue
// account's balance over every line up to `closingDate` (a line with a time of day counting on its
// day), earlier closings included, so a second closing on one day closes what the first left: the
// accounts that moved since the previous closing (since the fiscal-year start when that closing is
// not later), even when they net to 0, and any other whose balance is not 0 to the ban. Each line
// goes in by one prepared INSERT (journal "OD", DOC, EXPL and MARCA "INCHIDERE", "LEI", rate 0),
// and the note must balance (journal::VerificaEchilibrulNotei) before the commit. Errors (a
// parameter not set, an unbalanced note, the file) go to the caller with nothing written.
ClosingNote writeClosingNote(const QDate& closingDate, ClosingOption option, const QString& user,
                             const ClosingHooks& hooks = {});

// The closing date the window proposes: the end of the last month not closed (locked), looking
// back from today's month (brought into the fiscal year) to the year's first month; when every
// one is closed, the end of the month looked at first. Never after the year's end; without both
// fiscal-year dates, the end of today's month.
QDate proposedClosingDate(const QDate& today, const data::FinancialYear& year,
                          const std::function<bool(const QDate& month)>& closed);
// The same for today, over the company's fiscal year and month locks; errors go to the caller.
QDate proposedClosingDate();

// The window's "Ok" for `closingDate`: the note written as NumeUtilizator under the wait cursor,
// then its refusal, "nothing to close" or the success message in the program's box. An
// error shows its description in the platform's box titled "Validare", nothing written. True
// when the note was written.
bool GenerareNotaInchidere(const QDate& closingDate, ClosingOption option);

}  // namespace closing
