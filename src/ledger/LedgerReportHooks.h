#pragma once

#include "platform/report/ReportDefinition.h"

namespace ledger {

// Gives the general ledger's group header, line and group footer the hooks that compute what
// their amounts print, over a state of their own that starts at 0: the group header takes the
// group's period sums RCD and RCC first, then the openings (the cumulative sums less the period
// sums; 0 when the "Cumuli Anteriori" row is collapsed) and the opening balance, and clears the
// group's sums; each line adds to the group's sums and prints the running balance from the
// opening; the group footer prints the period and account totals, clears the group's sums and
// writes the report totals into the captions of "TOTAL CARTE MARE". Missing values count 0;
// amounts print as "###,##0.00".
void connectLedgerHooks(platform::report::ReportDefinition& report);

}  // namespace ledger
