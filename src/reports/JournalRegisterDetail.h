#pragma once

#include <QDate>

#include "platform/db/Connection.h"
#include "platform/report/ReportDefinition.h"
#include "reports/JournalRegister.h"

// The detailed journal register: the month's journals broken down by account.
namespace reports {

// DataRep_RJ_CONT: per journal title its account prefixes with their sums, "TOTAL:" per journal
// and "Total General:"; over the rows of accountsQuery.
platform::report::ReportDefinition accountsReport(const QDate& month);

// DataRep_Corespondente: per journal its own account's sums and, under them, the corresponding
// accounts, each sum on the side the journal's account carries it; over the rows of
// correspondingQuery.
platform::report::ReportDefinition correspondingReport(const QDate& month);

// The detailed register of the request on `connection` (the month, the journal box's journal or
// all, the typed number of account characters, accounts or corresponding accounts), shown as a
// modal preview captioned "Centralizator Jurnal - Detalii Cont" or "Corespondente"; without rows
// the message "Nu exista inregistrari in luna <month> <year>". Errors go to the caller.
void showDetailedRegister(platform::db::Connection& connection,
                          const JournalRegisterRequest& request);

}  // namespace reports
