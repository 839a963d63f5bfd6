/*
 * Turns a ledger query into a paged preview. showLedgerReport gives the preview a start function
 * that runs for a layout: it takes the reading already begun or opens the ledger again, then hands
 * the first groups and the reader to ledgerStream. That builds a fresh definition with
 * DataRep_CarteMare and supplies further groups when the stream asks for them.
 */
#include "ledger/LedgerReport.h"

#include <optional>

#include "ledger/LedgerReportHooks.h"
#include "ledger/LedgerReportLayout.h"
#include "ledger/LedgerReportRows.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/report/ReportStream.h"

namespace ledger {

platform::report::ReportDefinition DataRep_CarteMare(const LedgerReportSettings& settings) {
    platform::report::ReportDefinition report = ledgerReportDesign();
    connectLedgerHooks(report);
    platform::report::Band& header = report.band(kLedgerReportHeader);
    header.control(QStringLiteral("lblContextLucru")).caption = settings.context;
    if (!settings.openingRow) AscundeCumuliAnteriori(report);
    platform::report::Band& group = report.band(kLedgerGroupHeader);
    // Set after the opening row's collapse, so the account box's height, 285 in the design,
    // replaces the 600 given to addGroup whether or not that row shows.
    group.height = group.control(QStringLiteral("txtContAntet")).height;
    if (!settings.periodRow) AscundeSoldPerioada(report);
    SetFontRaport(report, settings.fontSize);
    header.control(QStringLiteral("lblEmitere")).caption =
        QStringLiteral("La data de:  ") + platform::formatDate(settings.issued);
    header.control(QStringLiteral("lblTitlu")).caption = settings.title;
    header.control(QStringLiteral("lblUnitate")).caption = settings.company;
    return report;
}

std::unique_ptr<platform::report::PageStream> ledgerStream(
    const LedgerReportSettings& settings, const QString& lines,
    const platform::db::ShapedRecordset& first, std::shared_ptr<platform::db::ShapedReader> reader,
    const QPageLayout& layout) {
    auto next = [reader = std::move(reader),
                 lines]() -> std::optional<platform::report::ReportData> {
        // An empty result ends the stream, both without a reader and once the reader has no more
        // groups.
        if (!reader) return std::nullopt;
        const platform::db::ShapedRecordset groups = reader->next(kLedgerPartLines);
        if (groups.recordCount() == 0) return std::nullopt;
        return platform::report::ReportData(groups, {lines});
    };
    return std::make_unique<platform::report::ReportStream>(
        DataRep_CarteMare(settings), platform::report::ReportData(first, {lines}), std::move(next),
        layout);
}

void showLedgerReport(const LedgerQueryRequest& query, data::ShapedStart opened,
                      const LedgerReportSettings& settings) {
    struct Run {
        LedgerQueryRequest query;
        LedgerReportSettings settings;
        std::optional<data::ShapedStart> opened;  // for the first layout
    };
    // Held by pointer, so copies of the start function see the same `opened`.
    auto run = std::make_shared<Run>(Run{query, settings, std::move(opened)});
    auto start = [run](const QPageLayout& layout) -> std::unique_ptr<platform::report::PageStream> {
        data::ShapedStart read = run->opened ? std::move(*run->opened) : openLedger(run->query);
        // A moved-from optional still holds a value; without the reset a second layout would take
        // the emptied start instead of reading again.
        run->opened.reset();
        if (read.first.recordCount() == 0) return nullptr;
        return ledgerStream(run->settings, ledgerChapter(run->query), read.first,
                            std::move(read.reader), layout);
    };
    platform::Dialogs::instance().preview(platform::report::streamPreview(
        std::move(start), QStringLiteral("Listare Carte Mare"), ledgerReportPage()));
}

}  // namespace ledger
