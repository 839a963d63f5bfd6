#pragma once

#include "controls/Condition.h"
#include "platform/db/Connection.h"

namespace masterdata {

// The search fields of the partner list, read on the window's connection `db`: the columns of
// Vu_TER captioned by their upper-case names, then the captions and value lists of the partners
// window (ANGAJATOR from the partners, SUB AGENTIE "DA"/"NU" drawn from a currency row), the
// columns it does not search removed, and the list's columns as the query's, so the search on
// SOLD compares the live balance. Errors go to the caller.
void setUpPartnerSearch(controls::Condition& condition, platform::db::Connection& db);

}  // namespace masterdata
