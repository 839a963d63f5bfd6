#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include "statements/Engine.h"
#include "statements/EngineReads.h"
#include "statements/StatutoryRounding.h"

// What "Calcul" tells of an evaluation besides the rows it stores.
namespace statements {

struct EvaluationNotes {
    QStringList leftOut;       // the accounts with a value that no row takes (leftOutAccounts)
    QStringList countedTwice;  // the accounts one total counts twice (countedTwice)
    Value openResult;          // the balance sheet's: the result the expense and revenue
                               // accounts still hold (openResult)
    std::vector<RoundingGap> roundingGaps;  // what rounding left unsettled (settleRounding)
};

// The accounts whose value reaches one total through two or more of the form's rows in the same
// column, each as "766.01 (rd. 47, 48)": the rows' numbers (their places for rows without one)
// in form order. In code order.
QStringList countedTwice(const FormDefinition& form,
                         const QHash<QString, AccountBalance>& balances);

// The period's result that the accounts of the expense and revenue classes (their first digits)
// still hold: their credit balance over the period, closing documents included, profit
// positive; absent when they are closed.
Value openResult(const QHash<QString, AccountBalance>& balances, int expenseClass,
                 int revenueClass);

// What "Calcul" tells, one paragraph a note; empty when there is nothing to tell.
QString notesMessage(const EvaluationNotes& notes);

}  // namespace statements
