#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include "statements/EvaluationNotes.h"
#include "statements/StepError.h"

namespace platform::db {
class Connection;
}

// The evaluation of a statement form into the user's computed rows of VU_FORML, and the totals
// computed again from the stored detail rows after a correction.
namespace statements {

inline constexpr int kBalanceSheet = 10;
inline constexpr int kProfitAndLoss = 20;

struct EvaluationRequest {
    int code = 0;         // the form: 10 the balance sheet, 20 the profit and loss account
    int openingYear = 0;  // whose 1 January lines open the year
    QDate first;          // the period, both days included
    QDate last;
    bool constants = false;  // the rows' operator and constant applied (the designer's evaluation)
    QString user;            // the login, the key of the rows written
};

// A failed evaluation with the line its error form names: 50 the transaction begun, 40 the
// reads, 60 the earlier rows' deletion, 70 the insert, 80, 90, 100 and 110 the constants of "*",
// "/", "+" and "-", 120 the commit.
using EvaluationError = StepError;

// Replaces the user's rows of the form in VU_FORML by the form's rows with their two values,
// read and written in one write transaction on `db`, so the sums see one journal: detail rows
// in whole lei, the statutory forms' rounding settled (settleRounding), totals summed from them.
// Returns what "Calcul" tells: the accounts with a value in the period that the form leaves out,
// those it counts twice in a total, the period's notes whose closing lines cannot be told (for
// the statutory forms and those that read the closed classes) and, for the balance sheet, a
// result not closed yet. Errors go to the caller, as EvaluationError from the numbered steps,
// with the earlier rows kept.
EvaluationNotes evaluateForm(platform::db::Connection& db, const EvaluationRequest& request);

// The user's stored total rows of the form made again from the stored values of the rows they
// sum (total rows beneath them left out), in one write transaction on `db`: a total none of whose
// rows has a value stays without one, so totals made again from unchanged rows are unchanged.
// Errors go to the caller with the rows as they were.
void RecalculFormular(platform::db::Connection& db, int code, const QString& user);

}  // namespace statements
