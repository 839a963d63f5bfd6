#pragma once

#include <QPageLayout>
#include <memory>

#include "data/DatabaseAccess.h"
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

// The partner situation laid out while its partners are read: `first` the partners read, the
// others from `reader` (none without one).
std::unique_ptr<platform::report::PageStream> situationStream(
    const SituationReportSettings& settings, const platform::db::ShapedRecordset& first,
    std::shared_ptr<platform::db::ShapedReader> reader, const QPageLayout& layout);
std::shared_ptr<const platform::report::GeneratedReport> generateFollowUpReport(
    const platform::db::ShapedRecordset& partners, const SituationReportSettings& settings);

// A4 upright with margins of 500 twips.
QPageLayout situationReportPage();

// The modal preview "Situatie Terti" of the situation opened, its first pages shown while the
// rest is read; a page setup reads the situation again.
void showSituationReport(const SituationQueryRequest& query, data::ShapedStart opened,
                         const SituationReportSettings& settings);
// "Detalii Marca": reads the follow-up, then the company name into the report header, and shows
// the modal preview "Situatie Terti". An error is shown in the common form naming
// OpenRPTDetaliiMarca of frmRapScadentar, and no report is shown.
void OpenRPTDetaliiMarca(const FollowUpRequest& query, SituationReportSettings settings);

}  // namespace settlement
