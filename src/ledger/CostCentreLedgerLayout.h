#pragma once

#include <QDateTime>
#include <QPageLayout>
#include <QString>
#include <optional>

#include "ledger/CostCentreLedger.h"
#include "ledger/CostCentreLedgerQueries.h"
#include "platform/report/ReportDefinition.h"

namespace ledger {

// The title of the ledger's preview window.
inline const QString kCostCentreLedgerCaption = QStringLiteral("Carte Mare - Centre de cost");

// The report "DataRep_CM_CC" made afresh from its design, then set for one run: the company, the
// time of issue, the title and the context in the report header; the opening sums of the
// accounts shown with "&Cu cumuli anteriori" only; the lines with "Detalii Cont" only; the grand
// totals ("Standard") in the report footer when given, empty otherwise; every text but the title
// at the settings' font size. Level 0 is the cost centres, 1 their accounts, 2 the lines.
platform::report::ReportDefinition DataRep_CM_CC(const CostCentreLedgerSettings& settings,
                                                 const QString& company, const QDateTime& now,
                                                 const std::optional<GrandTotals>& totals);

// A4 upright; the design's 10860 twips fit between margins of 500.
QPageLayout costCentreLedgerPage();

}  // namespace ledger
