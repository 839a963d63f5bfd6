#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include "data/ClosingNotes.h"
#include "statements/Engine.h"
#include "statements/EngineReads.h"
#include "statements/StatutoryRounding.h"

// What "Calcul" tells of an evaluation besides the rows it stores.
namespace statements {

// The profit and loss result against the profit account, in the period's end values: the result
// of the expense and revenue accounts, closing lines left out (profit positive); the credit
// balance of the profit account (and the accounts beneath it) less its opening one, last year's
// result waiting to be distributed; the result the expense and revenue accounts still hold, not
// closed yet (openResult, 0 when closed); the result the closings carried to 117 instead.
struct ResultGap {
    QString account;  // the profit account's code
    Cents result = 0;
    Cents profitAccount = 0;
    Cents open = 0;
    Cents carried = 0;
};

struct EvaluationNotes {
    QStringList leftOut;       // the accounts with a value that no row takes (leftOutAccounts)
    QStringList countedTwice;  // the accounts one total counts twice (countedTwice)
    Value openResult;          // the balance sheet's: the result the expense and revenue
                               // accounts still hold (openResult)
    std::vector<RoundingGap> roundingGaps;  // what rounding left unsettled (settleRounding)
    std::optional<ResultGap> resultGap;     // the result apart from the profit account
    QStringList unclearClosings;            // the notes whose closing lines cannot be told
                                            // (closingNotesNamed)
};

// The notes that close expense and revenue accounts beside bookings of the same amounts
// (data::unclearClosings), each as "NC12 din 31.12.2024", "nota 7 din 31.12.2024" without a
// document.
QStringList closingNotesNamed(const std::vector<data::UnclearClosing>& notes);

// The accounts whose value reaches one total through two or more of the form's rows in the same
// column, each as "766.01 (rd. 47, 48)": the rows' numbers (their places for rows without one)
// in form order. In code order.
QStringList countedTwice(const FormDefinition& form,
                         const QHash<QString, AccountBalance>& balances);

// The period's result that the accounts of the closed classes (their first digits) still hold:
// their credit balance over the period, closing lines included, profit positive; absent when
// they are closed.
Value openResult(const QHash<QString, AccountBalance>& balances, const QStringList& classes);

// The gap between the period's result and the profit account when the profit account's
// movement with what the expense and revenue accounts still hold is not the result (someone
// closed part of the result against another account, `carried` of it to 117, or the profit
// account moved otherwise); absent when they agree or no profit account is set. When the period
// opens the year (its end values hold the opening), the profit account's opening balance, last
// year's result, is taken out as far as `movedApart` (the profit account's debit less credit
// in lines no closing pairs with, after 1 January, data::resultMovedApart) has not moved it away.
struct ProfitAccountMoves {
    Cents carried = 0;
    bool opensYear = false;
    Cents movedApart = 0;
};
std::optional<ResultGap> resultGap(const QHash<QString, AccountBalance>& balances,
                                   const data::ClosingAccounts& accounts,
                                   const ProfitAccountMoves& moves = {});

// What "Calcul" tells, one paragraph a note; empty when there is nothing to tell. A list of
// accounts or notes names its first kNamedInNotes and how many more there are.
inline constexpr qsizetype kNamedInNotes = 50;
QString notesMessage(const EvaluationNotes& notes);

}  // namespace statements
