#pragma once

#include "platform/report/ReportDefinition.h"

namespace cash::report {

// Gives the cash register's line and day total the hooks that number the lines and carry the
// balance, over a state of their own made with the hooks (the next number 1, no balance taken):
// a line whose NRLINIE is not empty (Null, 0) shows the next number, which then grows; the
// first line's balance is the opening balance as the header prints it plus its Sold, each later
// line adds its Sold; a day total shows its sums and the balance after the day's last line,
// which also becomes the opening balance label. Missing values count 0; amounts print as
// "###,##0.00".
void connectCashRegisterHooks(platform::report::ReportDefinition& report);

}  // namespace cash::report
