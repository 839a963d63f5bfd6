#pragma once

#include <QPageLayout>
#include <memory>

#include "platform/db/ShapedRecordset.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportEngine.h"
#include "settlement/SituationRequest.h"

// The two reports of the partner situation dialog on the report engine: "DataRep_Scadentar"
// (per partner its lines and its totals) and "DataRepUrmarireFacturi" (per partner its
// references, per reference its lines, totals under each).
namespace settlement {

// The partner situation as laid out, set for one run: the captions of the report header, the
// run's titles, the grand total hidden, the details hidden ("Fara Detalii") and the amounts
// of the currency. Its rows: partners (NUME, TOTALDEBIT, TOTALCREDIT, TOTALSOLD), each with
// its lines in kSituationChapter.
platform::report::ReportDefinition DataRep_Scadentar(const SituationReportSettings& settings);

// The invoice follow-up as laid out, set for one run likewise. Its rows: partners (Nume,
// Debitul, Creditul, SOLD), their references in kFollowUpReferences (Marca, Debitul,
// Creditul, SOLD), their lines in kFollowUpLines.
platform::report::ReportDefinition DataRepUrmarireFacturi(const SituationReportSettings& settings);

std::shared_ptr<const platform::report::GeneratedReport> generateSituationReport(
    const platform::db::ShapedRecordset& partners, const SituationReportSettings& settings);
std::shared_ptr<const platform::report::GeneratedReport> generateFollowUpReport(
    const platform::db::ShapedRecordset& partners, const SituationReportSettings& settings);

// A4 upright with margins of 500 twips.
QPageLayout situationReportPage();

// The modal previews "Situatie Terti" of either report.
void showSituationReport(const platform::db::ShapedRecordset& partners,
                         const SituationReportSettings& settings);
void showFollowUpReport(const platform::db::ShapedRecordset& partners,
                        const SituationReportSettings& settings);

}  // namespace settlement
