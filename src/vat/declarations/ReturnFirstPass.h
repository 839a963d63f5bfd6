#pragma once

#include "platform/db/Connection.h"
#include "vat/declarations/ReturnRequest.h"

namespace vat::declarations {

// The first pass over the user's rows as the layout was just copied into them, row by row in
// NROW order: a detail row ("D") from its operands up to the first empty one, each reading its
// account with the account's analytics that no closer operand reads (a VAT account at its rate
// gives the VAT booked and the base from it, another account, or any account of a row whose VAT
// does not apply, its turnover or, over the previous period, its balance); any other row adds
// and subtracts its operands' rows up to the first empty operand. Then the rows of what the
// collected and deductible VAT accounts' notes place elsewhere take it (CitireDecont::mutate):
// reverse charges, imports, adjustments, and what no rule or no row of a rate places. A cell that
// does not apply keeps -1. Raises the error of the row it stops at: the rows before it stay
// computed, the others as copied.
void primaTrecere(platform::db::Connection& db, const CerereDecont& c);

}  // namespace vat::declarations
