/*
 * Checks what the partner situation prints, control by control: titles, lines, partner totals and
 * grand totals. Choices go through the same prepareSituation and openSituation as in the preview,
 * the pages are laid out to the end, and the printed texts are collected under the name of their
 * control. The tests then compare these lists, where the position in a list stands for the order
 * of printing.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/Dialogs.h"
#include "platform/report/Painter.h"
#include "settlement/SituationCompany.h"
#include "settlement/SituationReport.h"

using settlement::SituationChoices;
using situation_test::SituationCompany;

namespace {

class SituationReport : public ::testing::Test {
protected:
    // What each control prints, in the document's order.
    std::map<QString, QStringList> printed(const SituationChoices& c) {
        const settlement::SituationRun run =
            settlement::prepareSituation(c, SituationCompany::accounts(), QDate(2024, 4, 1));
        settlement::SituationReportSettings settings = run.report;
        settings.company = QStringLiteral("COMPANIA TEST SRL");
        data::ShapedStart opened = settlement::openSituation(run.query);
        std::map<QString, QStringList> texts;
        // Leaves before the reader is moved into the stream. A failed read gives an empty map, in
        // which every control looks up as an empty list.
        if (!opened.reader) return texts;
        const std::unique_ptr<platform::report::PageStream> stream = settlement::situationStream(
            settings, opened.first, std::move(opened.reader), settlement::situationReportPage());
        // Each call lays out a further piece of the report; the grand totals stand at the end, so
        // stopping early would lose them.
        while (stream->layOutMore()) {
        }
        for (const auto& page : stream->document().pages)
            for (const auto& text : page.texts) texts[text.source.control] << text.text;
        return texts;
    }

    SituationCompany company;
    platform::ScriptedResponder responder;
};

}  // namespace

// Clients: the run's titles, the lines with their amounts and marks, the partner totals and
// the grand totals that add them up.
TEST_F(SituationReport, ClientsWithTheirLinesAndTotals) {
    SituationChoices c = SituationCompany::march();
    c.toti = false;
    c.kinds.clienti = true;
    // The range still includes BETA SA, but it has no client lines, so two partners are printed.
    c.lastName = QStringLiteral("delta srl");
    auto texts = printed(c);
    EXPECT_EQ(texts["lblTitlu"], QStringList({"SITUATIE CLIENTI"}));
    EXPECT_EQ(texts["lblTert"], QStringList({"Client", "Client"}));
    EXPECT_EQ(texts["lblTOTAL"], QStringList({"TOTAL CLIENTI"}));
    EXPECT_EQ(texts["lblUnitate"], QStringList({"COMPANIA TEST SRL"}));
    // The issue date is the one passed to prepareSituation, not the clock's.
    EXPECT_EQ(texts["lblEmitere"], QStringList({"01.04.2024"}));
    EXPECT_EQ(texts["lblContextLucru"], QStringList({"De la: 01.03.2024   la: 31.03.2024"}));
    EXPECT_EQ(texts["txtNrDocPrimar"], QStringList({"F1", "F3", "P1", "F10"}));
    // Entries at the same position belong to one line: the third is P1, with 0,00 here and 400,00
    // in the credit list.
    EXPECT_EQ(texts["txtDebit"], QStringList({"1.000,00", "500,00", "0,00", "20,00"}));
    EXPECT_EQ(texts["txtCredit"], QStringList({"0,00", "0,00", "400,00", "0,00"}));
    // The one settled line is F3; the others print no "A".
    EXPECT_EQ(texts["txtMarca"].count(QStringLiteral("A")), 1);
    EXPECT_EQ(texts["txtTertT"], QStringList({"ALFA SRL", "delta srl"}));
    // 1000 + 500 - 400 = 1100 for ALFA SRL. With delta srl's 20 the grand totals are 1520 debit,
    // 400 credit and 1120 balance.
    EXPECT_EQ(texts["txtTotalSold"], QStringList({"1.100,00", "20,00"}));
    EXPECT_EQ(texts["fncTotalDebit"], QStringList({"1.520,00"}));
    EXPECT_EQ(texts["fncTotalCredit"], QStringList({"400,00"}));
    EXPECT_EQ(texts["fncTotalSold"], QStringList({"1.120,00"}));
}

// "Toti" keeps the design's title and prints no grand total; "Fara Detalii" one line per
// partner; a currency its own amounts.
TEST_F(SituationReport, AllPartnersTotalsOnlyAndCurrency) {
    SituationChoices c = SituationCompany::march();
    c.faraDetalii = true;
    auto texts = printed(c);
    EXPECT_EQ(texts["lblTitlu"], QStringList({"SITUATIE TERTI"}));
    EXPECT_TRUE(texts["lblTOTAL"].isEmpty());
    EXPECT_TRUE(texts["fncTotalDebit"].isEmpty());
    EXPECT_TRUE(texts["txtNrDocPrimar"].isEmpty());
    EXPECT_TRUE(texts["lblDebit"].isEmpty());
    EXPECT_TRUE(texts["txtTert"].isEmpty());
    // One print for each of the seven partners; the balance caption repeats with them, while the
    // captions and texts of the lines are gone.
    EXPECT_EQ(texts["txtTertT"].size(), 7);
    EXPECT_EQ(texts["lblSold"].size(), 7);

    c.faraDetalii = false;
    c.currencyTicked = true;
    c.currencyText = QStringLiteral("EUR-Euro");
    texts = printed(c);
    // One entry per line: F6 of BETA SA has only a credit of 40, F10 of delta srl only a debit of
    // 4, and the empty side prints as 0,00.
    EXPECT_EQ(texts["txtDebit"], QStringList({"0,00", "4,00"}));
    EXPECT_EQ(texts["txtCredit"], QStringList({"40,00", "0,00"}));
    EXPECT_EQ(texts["lblContextLucru"],
              QStringList({"De la: 01.03.2024   la: 31.03.2024 in Deviza EUR"}));
}
