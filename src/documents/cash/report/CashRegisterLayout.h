#pragma once

#include <QPageLayout>
#include <QString>

#include "documents/cash/report/CashRegisterRequest.h"
#include "platform/report/ReportDefinition.h"

namespace cash::report {

// The report "DataRep_RC" made afresh for one run, with its hooks: the company, the title, the
// account, the settings' context and the opening balance ("###,##0.00") in the report header,
// the amounts' masks, and the document number and explanation 30 twips to the right of their
// design. Level 0 is the days (DATAINR, TotalIncasari, TotalPlati, TotalSold), level 1 their
// lines (NRLINIE, DATAINR, DOC, EXPL, Incasari, Plati, Sold).
platform::report::ReportDefinition DataRep_RC(const CashRegisterSettings& settings,
                                              const QString& company, double openingBalance);

// The names the hooks and readers of the report use.
inline const QString kReportHeader = QStringLiteral("Section4");
inline const QString kOpeningBalance = QStringLiteral("lblSoldAnterior");

// A4 upright, margins of half an inch: the design's 10176 twips fit across.
QPageLayout cashRegisterPage();

}  // namespace cash::report
