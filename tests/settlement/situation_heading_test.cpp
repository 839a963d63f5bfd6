#include <gtest/gtest.h>

#include <functional>

#include "platform/Dialogs.h"
#include "settlement/SituationCompany.h"
#include "settlement/SituationReport.h"
#include "support/ReportTexts.h"

using settlement::SituationChoices;
using situation_test::SituationCompany;

namespace {

// Both reports of the partner situation dialog head their first page with the run's title, the
// company and the period, number their pages in the shared footer and caption their grand totals
// once, at the end.
TEST(SituationHeading, BothReportsHeadTheirFirstPageAndCaptionTheirGrandTotals) {
    SituationCompany company;
    company.db.execute(QStringLiteral("UPDATE Vu_Info SET DENUMIRE = 'COMPANIA TEST SRL'"));
    platform::ScriptedResponder responder;

    // The partner situation, as its preview lays it out, with the company the dialog reads.
    const auto situation = [&](const settlement::SituationRun& run) {
        settlement::SituationReportSettings settings = run.report;
        settings.company = QStringLiteral("COMPANIA TEST SRL");
        data::ShapedStart opened = settlement::openSituation(run.query);
        const std::unique_ptr<platform::report::PageStream> stream = settlement::situationStream(
            settings, opened.first, std::move(opened.reader), settlement::situationReportPage());
        while (stream->layOutMore()) {
        }
        return stream->document();
    };
    // "Detalii Marca": the follow-up as its preview shows it.
    const auto followUp = [&](const settlement::SituationRun& run) {
        settlement::OpenRPTDetaliiMarca(run.followUpQuery, run.report);
        const platform::report::Document* shown = testsupport::lastPreview(responder);
        return shown ? *shown : platform::report::Document{};
    };
    const struct {
        const char* report;
        bool detaliiMarca;
        std::function<platform::report::Document(const settlement::SituationRun&)> print;
        testsupport::ListingHeading heading;
    } cases[] = {
        {"DataRep_Scadentar",
         false,
         situation,
         {"SITUATIE CLIENTI", "COMPANIA TEST SRL", "De la: 01.03.2024   la: 31.03.2024",
          "TOTAL CLIENTI"}},
        {"DataRepUrmarireFacturi",
         true,
         followUp,
         {"SITUATIE CLIENTI", "COMPANIA TEST SRL", "01.03.2024 pana la: 31.03.2024",
          "TOTAL CLIENTI"}},
    };
    for (const auto& c : cases) {
        SituationChoices choices = SituationCompany::march();
        choices.toti = false;
        choices.kinds.clienti = true;
        choices.detaliiMarca = c.detaliiMarca;
        const settlement::SituationRun run =
            settlement::prepareSituation(choices, SituationCompany::accounts(), QDate(2024, 4, 1));
        EXPECT_TRUE(testsupport::carriesListingHeading(c.print(run), c.heading)) << c.report;
    }
}

}  // namespace
