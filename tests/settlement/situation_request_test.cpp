/*
 * Checks how a set of choices is turned into a run of the partner situation, without opening a
 * window. Each test starts from the choices of March 2024, changes a few fields and passes them to
 * prepareSituation with a fixed current day. What comes back is read as a refusal, as report
 * titles and context, or as the query of the follow-up report; a malformed journal text comes out
 * as an exception instead. The list of partner type codes is tested by a direct call.
 */
#include <gtest/gtest.h>

#include "platform/MessageCodes.h"
#include "settlement/SituationRequest.h"

using settlement::SituationChoices;

namespace {

// The base that the cases alter: a valid period, with the other fields left at their defaults. It
// returns a fresh value, so one case cannot leak into the next.
SituationChoices march() {
    SituationChoices c;
    c.start = QDate(2024, 3, 1);
    c.end = QDate(2024, 3, 31);
    return c;
}

// The current day is fixed at 2 April 2024, after the end of March, so results do not depend on
// the clock of the machine.
settlement::SituationRun prepare(const SituationChoices& c) {
    return settlement::prepareSituation(c, {}, QDate(2024, 4, 2));
}

}  // namespace

// The checks of "Ok" in their order: the first that fails is the one shown.
TEST(SituationRequest, RefusalsInTheirOrder) {
    // Builds one case from the March choices plus the given change, so the table states just what
    // differs.
    const auto with = [](auto set) {
        SituationChoices c = march();
        set(c);
        return c;
    };
    const struct {
        SituationChoices choices;
        const char* text;
        int icon;
        const char* title;
        const char* focus;
    } cases[] = {
        {with([](SituationChoices& c) {
             // Three faults at once: no kind chosen, a start after the end, and a cost centre
             // ticked but not given. The kind must win over the other two.
             c.toti = false;
             c.start = QDate(2024, 4, 1);
             c.costCentreTicked = true;
         }),
         "Va rog selectati tipul de raport detalii", platform::kMsgInformation, "", ""},
        {with([](SituationChoices& c) { c.costCentreTicked = c.branchTicked = true; }),
         "Va rog selectati centrul de cost", platform::kMsgInformation, "", "cboCC"},
        {with([](SituationChoices& c) {
             c.branchTicked = true;
             c.start = QDate(2024, 4, 1);
         }),
         "Va rog introduceti cod sucursala", platform::kMsgInformation, "", "txtCodSucursala"},
        {with([](SituationChoices& c) {
             // 1 April is past the end of 31 March but still before the current day of 2 April, so
             // it is the comparison with the end that fails here.
             c.start = QDate(2024, 4, 1);
             c.currencyTicked = true;
         }),
         "Data de inceput trebuie sa fie mai mica ca cea de sfarsit sau ca cea prezenta",
         platform::kMsgInformation, "Situatie Terti", ""},
        {with([](SituationChoices& c) { c.currencyTicked = true; }), "Selectati o valuta !",
         platform::kMsgCritical, "Situatie Terti", "cboCodDeviza"},
    };
    for (const auto& c : cases) {
        const settlement::SituationRefusal r = prepare(c.choices).refusal;
        EXPECT_EQ(r.text, QLatin1String(c.text));
        EXPECT_EQ(r.icon, c.icon) << c.text;
        EXPECT_EQ(r.title, QLatin1String(c.title)) << c.text;
        EXPECT_EQ(r.focus, QLatin1String(c.focus)) << c.text;
    }
}

// The first ticked kind in the order of the titles names the report; "Toti" keeps the design's
// titles and hides the grand total.
TEST(SituationRequest, TitlesByKind) {
    using K = settlement::PartnerKinds;
    // Apart from the last, each row ticks two kinds to prove which one wins: debitori is named
    // before furnizori, for instance. Trailing spaces in the expected texts count, since the
    // comparison is exact.
    const struct {
        K kinds;
        const char* title;
        const char* partner;
        const char* total;
    } cases[] = {
        {K{.clienti = true, .furnizori = true}, "SITUATIE CLIENTI", "Client", "TOTAL CLIENTI"},
        {K{.furnizori = true, .debitori = true}, "SITUATIE DEBITORI", "Debitor", "TOTAL DEBITORI"},
        {K{.furnizori = true, .personal = true}, "SITUATIE FURNIZORI", "Furnizor",
         "TOTAL FURNIZORI"},
        {K{.creditori = true, .personal = true}, "SITUATIE CREDITORI", "Creditor",
         "TOTAL CREDITORI"},
        {K{.personal = true}, "SITUATIE PERSOANE", "Dna/Dl ", "TOTAL GENERAL "},
    };
    for (const auto& c : cases) {
        SituationChoices choices = march();
        choices.toti = false;
        choices.kinds = c.kinds;
        const settlement::SituationRun run = prepare(choices);
        EXPECT_EQ(run.report.titles.title, QLatin1String(c.title));
        EXPECT_EQ(run.report.titles.partner, QLatin1String(c.partner)) << c.title;
        EXPECT_EQ(run.report.titles.total, QLatin1String(c.total)) << c.title;
        EXPECT_TRUE(run.report.grandTotal) << c.title;
    }
    SituationChoices toti = march();
    toti.kinds.clienti = true;  // left ticked from an earlier "Detalii"
    const settlement::SituationRun run = prepare(toti);
    EXPECT_TRUE(run.report.titles.title.isEmpty());
    EXPECT_FALSE(run.report.grandTotal);
}

TEST(SituationRequest, ContextLinesOfBothReports) {
    SituationChoices c = march();
    c.currencyTicked = true;
    c.currencyText = QStringLiteral("EUR-Euro");
    c.journalTicked = true;
    c.journalText = QStringLiteral("JV-Vanzari");
    // The codes are the parts before the dash: "EUR-Euro" gives EUR and "JV-Vanzari" gives JV.
    EXPECT_EQ(prepare(c).report.context,
              QStringLiteral("De la: 01.03.2024   la: 31.03.2024 in Deviza EUR Jurnal='JV' "));
    c.detaliiMarca = true;
    const settlement::SituationRun followUp = prepare(c);
    EXPECT_TRUE(followUp.followUp);
    EXPECT_EQ(followUp.report.context,
              QStringLiteral("Data de la: 01.03.2024 pana la: 31.03.2024 in deviza EUR"));
    EXPECT_EQ(followUp.followUpQuery.currency, QStringLiteral("EUR"));
    // The follow-up's context line does not mention the journal, so the filter is checked in the
    // query. With value_or an absent journal fails the comparison instead of being dereferenced.
    EXPECT_EQ(followUp.followUpQuery.journal.value_or(QString()), QStringLiteral("JV"));
}

// A journal entry without "-" has no code: the run stops with error 5, reported by number.
TEST(SituationRequest, JournalTextWithoutDashIsAnError) {
    SituationChoices c = march();
    c.journalTicked = true;
    c.journalText = QStringLiteral("JV");
    try {
        prepare(c);
        // Reached only if nothing was thrown; without it a silent success would pass the test.
        FAIL() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_EQ(settlement::situationErrorReport(e),
                  QStringLiteral("5 - Invalid procedure call or argument"));
    }
}

// 'M' leads both lists although no ticked field asks for it; the ticked kinds follow it.
TEST(SituationRequest, PartnerTypeList) {
    EXPECT_EQ(settlement::GetListaTipuriTerti({.clienti = true, .furnizori = true}),
              QStringLiteral("'M','C','F'"));
    EXPECT_EQ(
        settlement::GetListaTipuriTerti({.debitori = true, .creditori = true, .personal = true}),
        QStringLiteral("'M','D','R','P'"));
}
