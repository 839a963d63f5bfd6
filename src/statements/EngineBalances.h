#pragma once

#include <QHash>

#include "data/ClosingNotes.h"
#include "statements/Engine.h"
#include "statements/Evaluation.h"

namespace statements {

// The two balances of each account that has a line in either, by accountKey. The end
// value: the period's lines, the closing lines (data::closingLineIds) left out and summed apart;
// the opening: the reopening document's lines of any date and the lines of 1 January. Whole
// months come from the journal totals, the rest from the lines, each source grouped by account.
QHash<QString, AccountBalance> readBalances(platform::db::Connection& db,
                                            const EvaluationRequest& request,
                                            const data::ClosingAccounts& closingAccounts);

}  // namespace statements
