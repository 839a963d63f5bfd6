#pragma once

#include <QString>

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

}  // namespace management::ui
