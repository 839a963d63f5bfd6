#include "ledger/LedgerReport.h"

#include "ledger/LedgerReportHooks.h"
#include "ledger/LedgerReportLayout.h"
#include "ledger/LedgerReportRows.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"

namespace ledger {

platform::report::ReportDefinition DataRep_CarteMare(const LedgerReportSettings& settings) {
    platform::report::ReportDefinition report = ledgerReportDesign();
    connectLedgerHooks(report);
    platform::report::Band& header = report.band(kLedgerReportHeader);
    header.control(QStringLiteral("lblContextLucru")).caption = settings.context;
    if (!settings.openingRow) AscundeCumuliAnteriori(report);
    platform::report::Band& group = report.band(kLedgerGroupHeader);
    group.height = group.control(QStringLiteral("txtContAntet")).height;
    if (!settings.periodRow) AscundeSoldPerioada(report);
    SetFontRaport(report, settings.fontSize);
    header.control(QStringLiteral("lblEmitere")).caption =
        QStringLiteral("La data de:  ") + platform::formatDate(settings.issued);
    header.control(QStringLiteral("lblTitlu")).caption = settings.title;
    header.control(QStringLiteral("lblUnitate")).caption = settings.company;
    return report;
}

std::shared_ptr<const platform::report::GeneratedReport> generateLedgerReport(
    const platform::db::ShapedRecordset& groups, const QString& lines,
    const LedgerReportSettings& settings) {
    platform::report::ReportDefinition report = DataRep_CarteMare(settings);
    return platform::report::generate(report, platform::report::ReportData(groups, {lines}));
}

void showLedgerReport(const platform::db::ShapedRecordset& groups, const QString& lines,
                      const LedgerReportSettings& settings) {
    platform::Dialogs::instance().preview(
        platform::report::reportPreview(generateLedgerReport(groups, lines, settings),
                                        QStringLiteral("Listare Carte Mare"), ledgerReportPage()));
}

}  // namespace ledger
