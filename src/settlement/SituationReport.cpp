#include "settlement/SituationReport.h"

#include <QPageSize>

#include "platform/Dialogs.h"

namespace settlement {

std::shared_ptr<const platform::report::GeneratedReport> generateSituationReport(
    const platform::db::ShapedRecordset& partners, const SituationReportSettings& settings) {
    platform::report::ReportDefinition report = DataRep_Scadentar(settings);
    return platform::report::generate(report,
                                      platform::report::ReportData(partners, {kSituationChapter}));
}

std::shared_ptr<const platform::report::GeneratedReport> generateFollowUpReport(
    const platform::db::ShapedRecordset& partners, const SituationReportSettings& settings) {
    platform::report::ReportDefinition report = DataRepUrmarireFacturi(settings);
    return platform::report::generate(
        report, platform::report::ReportData(partners, {kFollowUpReferences, kFollowUpLines}));
}

QPageLayout situationReportPage() {
    const double margin = platform::report::twipsToPoints(500);
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(margin, margin, margin, margin));
}

void showSituationReport(const platform::db::ShapedRecordset& partners,
                         const SituationReportSettings& settings) {
    platform::Dialogs::instance().preview(platform::report::reportPreview(
        generateSituationReport(partners, settings), kSituationTitle, situationReportPage()));
}

void showFollowUpReport(const platform::db::ShapedRecordset& partners,
                        const SituationReportSettings& settings) {
    platform::Dialogs::instance().preview(platform::report::reportPreview(
        generateFollowUpReport(partners, settings), kSituationTitle, situationReportPage()));
}

}  // namespace settlement
