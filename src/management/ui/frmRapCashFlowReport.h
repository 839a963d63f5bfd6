#pragma once

#include <QDate>
#include <QPageLayout>
#include <QString>
#include <optional>

#include "data/DataEnv.h"
#include "management/CashFlow.h"
#include "platform/report/ReportDefinition.h"

namespace management::ui {

// What the window writes on the cash flow's report for one run.
struct CashFlowCaptions {
    QString company;
    QString period;   // "De la: ...   la: ..."
    QString opening;  // "Sold precedent", as printed
    QString closing;  // "SOLD FINAL", as printed
};

// The report "DataRep_CashFlow" made afresh for one run: the captions in the report header and
// footer, one detail row per row of CASHFLOW_LEI (EXPL, CODTREZO, TD, TC and TS unmasked), the
// footer's sums of TD, TC and TS under "###,##0.00", and the page footer "Pagina: <p> / <P>".
platform::report::ReportDefinition DataRep_CashFlow(const CashFlowCaptions& captions);

// A4 upright, margins of half an inch.
QPageLayout cashFlowPage();

// One "Ok" of the window: the company, both balances, then the movements of the period, shown in
// the modal preview "Listare Cash Flow", or for a period without movements the message "Nu exista
// inregistrari in perioada <start> - <end>". The results the run opens are closed at its end and
// so is DBFCon; an error is reported in the standard form naming cmdOK_Click of frmRapCashFlow
// and the step's line, the results closed. Gives the balances, none after an error.
std::optional<CashFlowBalances> showCashFlow(data::DataEnv& env, const QDate& start,
                                             const QDate& end);

}  // namespace management::ui
