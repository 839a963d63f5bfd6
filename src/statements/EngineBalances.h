#pragma once

#include <QHash>

#include "data/ClosingNotes.h"
#include "statements/Engine.h"
#include "statements/Evaluation.h"

namespace statements {

// The two balances of each account that has a line in either, by accountKey. The end
// value: the period's lines, the closing lines (closings.ids) left out and summed apart;
// the opening: the opening note of 1 January (data::openingNoteSql: the reopening lines dated up
// to that day) and every line of that day; a reopening line dated later is movement of its day.
// Whole months come from the journal totals, the rest from the day totals and the lines, each
// source grouped by account.
QHash<QString, AccountBalance> readBalances(platform::db::Connection& db,
                                            const EvaluationRequest& request,
                                            const data::Closings& closings);

}  // namespace statements
