/*
 * Joins queries, layouts and the preview for two reports, by two routes. The situation is
 * streamed: showSituationReport hands the preview a start function, whose page stream gets further
 * partners from the reader. The follow-up is read and generated whole before its preview opens.
 */
#include "settlement/SituationReport.h"

#include "controls/AfiseazaMesaj.h"
#include "data/Lookups.h"
#include "platform/Dialogs.h"
#include "platform/report/ReportStream.h"
#include "settlement/SituationQuery.h"

namespace settlement {

std::unique_ptr<platform::report::PageStream> situationStream(
    const SituationReportSettings& settings, const platform::db::ShapedRecordset& first,
    std::shared_ptr<platform::db::ShapedReader> reader, const QPageLayout& layout) {
    auto next = [reader = std::move(reader)]() -> std::optional<platform::report::ReportData> {
        // A missing reader and an empty part both end the report; without a reader it consists of
        // the first partners alone.
        if (!reader) return std::nullopt;
        const platform::db::ShapedRecordset partners = reader->next(kSituationPartLines);
        if (partners.recordCount() == 0) return std::nullopt;
        return platform::report::ReportData(partners, {kSituationChapter});
    };
    return std::make_unique<platform::report::ReportStream>(
        DataRep_Scadentar(settings), platform::report::ReportData(first, {kSituationChapter}),
        std::move(next), layout);
}

std::shared_ptr<const platform::report::GeneratedReport> generateFollowUpReport(
    const platform::db::ShapedRecordset& partners, const SituationReportSettings& settings) {
    platform::report::ReportDefinition report = DataRepUrmarireFacturi(settings);
    // The chapters are listed from outer to inner, in the order of the definition's groups.
    return platform::report::generate(
        report, platform::report::ReportData(partners, {kFollowUpReferences, kFollowUpLines}));
}

QPageLayout situationReportPage() { return platform::report::a4Portrait(500); }

void showSituationReport(const SituationQueryRequest& query, data::ShapedStart opened,
                         const SituationReportSettings& settings) {
    // The first layout goes on with the reading begun; another reads the situation again.
    struct Run {
        SituationQueryRequest query;
        SituationReportSettings settings;
        data::ShapedStart opened;
    };
    // Shared so that every copy of start sees the same opened reading, which can be used only
    // once.
    auto run = std::make_shared<Run>(Run{query, settings, std::move(opened)});
    auto start = [run](const QPageLayout& layout) -> std::unique_ptr<platform::report::PageStream> {
        data::ShapedStart read =
            run->opened.reader ? std::move(run->opened) : openSituation(run->query);
        // Emptied so that the next layout takes the openSituation branch instead of a reading
        // already handed over.
        run->opened = {};
        // There is no stream when the query failed, which openSituation has reported itself, or
        // when it found no partner.
        if (!read.reader || read.first.recordCount() == 0) return nullptr;
        return situationStream(run->settings, read.first, std::move(read.reader), layout);
    };
    platform::Dialogs::instance().preview(
        platform::report::streamPreview(std::move(start), kSituationTitle, situationReportPage()));
}

void OpenRPTDetaliiMarca(const FollowUpRequest& query, SituationReportSettings settings) {
    try {
        const data::ShapedRecordsetPtr partners = runFollowUpQuery(query);
        // Set on the function's own copy, after the query; if either step raises, no preview is
        // reached. Only platform::Error is handled here, and other exceptions pass to the caller.
        settings.company = data::GetNumeFirma();
        platform::Dialogs::instance().preview(platform::report::reportPreview(
            generateFollowUpReport(*partners, settings), kSituationTitle, situationReportPage()));
    } catch (const platform::Error& e) {
        controls::AfiseazaEroare(e, QStringLiteral("OpenRPTDetaliiMarca"),
                                 platform::ObjectKind::Form, QStringLiteral("frmRapScadentar"));
    }
}

}  // namespace settlement
