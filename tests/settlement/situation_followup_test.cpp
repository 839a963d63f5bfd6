/*
 * Checks the follow-up listing, which groups a partner's lines under their references, in its
 * query rows, its printed report and the message shown when the read fails. A test takes the March
 * or the late-payments choices, lets prepareSituation turn them into a request, and for the rows
 * flattens partner, reference and line into one string per partner. The flattening also recomputes
 * the sums of the two upper levels, so the expected texts need to give only the partner's balance.
 * Tests that need other data change the company's database before they run the request.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Dialogs.h"
#include "platform/report/Painter.h"
#include "settlement/SituationCompany.h"
#include "settlement/SituationFollowUpQuery.h"
#include "settlement/SituationReport.h"

using settlement::FollowUpRequest;
using settlement::SituationChoices;
using situation_test::SituationCompany;

namespace {

// A test may change the company's tables: gtest builds a new fixture, and with it a new company
// and responder, for each test.
class SituationFollowUp : public ::testing::Test {
protected:
    // The run's date is a fixed argument, so the result does not depend on the day the tests are
    // run.
    static FollowUpRequest request(const SituationChoices& c) {
        const settlement::SituationRun run =
            settlement::prepareSituation(c, SituationCompany::accounts(), QDate(2024, 4, 1));
        // EXPECT and not ASSERT, here and in run(): the fatal form returns without a value, which
        // does not compile in a function that returns one.
        EXPECT_TRUE(run.followUp);
        return run.followUpQuery;
    }

    // detaliiMarca is what makes prepareSituation give a follow-up run; request() fails the test
    // if that flag is not set in the run.
    static SituationChoices followUp() {
        SituationChoices c = SituationCompany::march();
        c.detaliiMarca = true;
        return c;
    }

    // "ALFA SRL 1507.00: [] D1 | F1 F1 P1 | F3 F3" per partner: its balance, then each reference
    // with its lines. Checks on the way that every reference and partner adds up its lines.
    QStringList run(const FollowUpRequest& r) {
        const data::ShapedRecordsetPtr partners = settlement::runFollowUpQuery(r);
        // A failed read would leave a dialog request in the responder; none may be there, even if
        // rows came back.
        EXPECT_TRUE(responder.requests().empty());
        // No recordset gives a text that matches no expected list, so the case fails in its
        // comparison instead of crashing on a null pointer.
        if (!partners) return {QStringLiteral("failed")};
        QStringList text;
        for (partners->moveFirst(); !partners->eof(); partners->moveNext()) {
            QStringList refs;
            // Debit, credit and balance, in this order, as in sums and names below. Reset for each
            // partner, while sums starts again for each reference.
            double partnerSums[3] = {};
            platform::db::ShapedRecordset marks =
                partners->chapter(settlement::kFollowUpReferences);
            for (; !marks.eof(); marks.moveNext()) {
                QString ref = QLatin1Char('[') + marks.value(QStringLiteral("Marca")).toText() +
                              QLatin1Char(']');
                double sums[3] = {};
                platform::db::ShapedRecordset lines = marks.chapter(settlement::kFollowUpLines);
                for (; !lines.eof(); lines.moveNext()) {
                    ref += QLatin1Char(' ') + lines.value(QStringLiteral("DOC")).toText();
                    // Debit and credit are read by position, so a change in the order of the line
                    // columns breaks these sums even if the names stay.
                    sums[0] += lines.value(5).toDouble();
                    sums[1] += lines.value(6).toDouble();
                    sums[2] += lines.value(QStringLiteral("SOLD")).toDouble();
                }
                const char* names[] = {"Debitul", "Creditul", "SOLD"};
                for (int i = 0; i < 3; ++i) {
                    // Compared with a tolerance because the amounts are doubles: the 0.30 of
                    // EPSILON SRL has no exact binary form. For ALFA SRL's F1 the sums are 1000,
                    // 400 and 600.
                    EXPECT_NEAR(marks.value(QLatin1String(names[i])).toDouble(), sums[i], 1e-9)
                        << ref.toStdString();
                    // The partner is checked against the lines themselves, not against the
                    // reference totals, so a wrong reference total cannot hide in a partner total
                    // that agrees with it.
                    partnerSums[i] += sums[i];
                }
                refs << ref;
            }
            const char* names[] = {"Debitul", "Creditul", "SOLD"};
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(partners->value(QLatin1String(names[i])).toDouble(), partnerSums[i],
                            1e-9);
            text << partners->value(QStringLiteral("Nume")).toText() + QLatin1Char(' ') +
                        QString::number(partners->value(QStringLiteral("SOLD")).toDouble(), 'f',
                                        2) +
                        QStringLiteral(": ") + refs.join(QStringLiteral(" | "));
        }
        return text;
    }

    SituationCompany company;
    platform::ScriptedResponder responder;
};

}  // namespace

// References and partners add up exactly the lines shown under them, whatever the filter.
TEST_F(SituationFollowUp, LevelsAddUpTheirLines) {
    // Each case starts from a new copy of the March choices, so what one case sets does not reach
    // the next.
    const auto with = [](auto set) {
        SituationChoices c = followUp();
        set(c);
        return c;
    };
    // The first case is the base for the others: ALFA SRL's 1107.00 is D1's 7 plus F1's 1000 less
    // P1's 400 plus F3's 500. The exchange difference D1 counts here, while the partner situation
    // leaves it out and gives 1100.00.
    const struct {
        const char* name;
        SituationChoices choices;
        QStringList expected;
    } cases[] = {
        {"all partners in lei; a line without reference under the empty one",
         followUp(),
         {"ALFA SRL 1107.00: [] D1 | [F1] F1 P1 | [F3] F3", "BETA SA -500.00: [F5] F5 | [F6] F6",
          "delta srl 20.00: [F10] F10", "EPSILON SRL 0.00: [E] E1 E2 E3",
          "ION POPESCU 80.00: [] F9", "O'Brien SRL 50.00: [F7] F7", "ZETA SRL 0.00: [F8] F8 P8"}},
        {"unsettled only: the settled line left out at every level",
         with([](SituationChoices& c) {
             // F3 is settled and takes its 500 out of the partner's total too: 7 + 1000 - 400 =
             // 607.
             c.openOnly = true;
             c.firstName = c.lastName = QStringLiteral("ALFA SRL");
         }),
         {"ALFA SRL 607.00: [] D1 | [F1] F1 P1"}},
        {"by due date: lines without one left out",
         with([](SituationChoices& c) {
             // P1 drops out, so its 400 no longer lowers the balance and F1's 1000 stands alone.
             // The partner situation differs here: by due date it still lists P1.
             c.byIssueDate = false;
             c.lastName = QStringLiteral("BETA SA");
         }),
         {"ALFA SRL 1000.00: [F1] F1", "BETA SA -300.00: [F5] F5"}},
        {"LEI: the lei lines, P8 without a currency code among them",
         with([](SituationChoices& c) {
             c.currencyTicked = true;
             c.currencyText = QStringLiteral("LEI");
             c.firstName = QStringLiteral("ZETA SRL");
         }),
         {"ZETA SRL 0.00: [F8] F8 P8"}},
        {"a currency's lines in its amounts",
         with([](SituationChoices& c) {
             // The balances change unit with the filter: F6 counts -40 here and -200 in lei, F10 4
             // here and 20 in lei.
             c.currencyTicked = true;
             c.currencyText = QStringLiteral("EUR-Euro");
         }),
         {"BETA SA -40.00: [F6] F6", "delta srl 4.00: [F10] F10"}},
        {"clients and suppliers ticked: clients only",
         with([](SituationChoices& c) {
             // BETA SA lies inside the name range, so its absence shows that the suppliers' tick
             // adds nothing beside the clients' one. In the partner situation the same two ticks
             // do list it.
             c.toti = false;
             c.kinds.clienti = c.kinds.furnizori = true;
             c.firstName = QStringLiteral("ALFA SRL");
             c.lastName = QStringLiteral("delta srl");
         }),
         {"ALFA SRL 1107.00: [] D1 | [F1] F1 P1 | [F3] F3", "delta srl 20.00: [F10] F10"}},
        {"debtors only: no kind condition, the name range alone",
         with([](SituationChoices& c) {
             // The name range is needed to keep the list short, as this tick filters nothing in
             // the follow-up. In the partner situation it asks for the debtors' account root and
             // finds no line.
             c.toti = false;
             c.kinds.debitori = true;
             c.firstName = QStringLiteral("ION POPESCU");
             c.lastName = QStringLiteral("O'Brien SRL");
         }),
         {"ION POPESCU 80.00: [] F9", "O'Brien SRL 50.00: [F7] F7"}},
        {"journal",
         with([](SituationChoices& c) {
             // The journal is tested line by line, not by document: F1 itself drops out and its
             // payment P1 stays under the reference, so the balance is 7 - 400 = -393.
             c.journalTicked = true;
             c.journalText = QStringLiteral("BL-Banca");
         }),
         {"ALFA SRL -393.00: [] D1 | [F1] P1", "EPSILON SRL -0.30: [E] E3",
          "ZETA SRL -100.00: [F8] P8"}},
    };
    // EXPECT_EQ goes on after a failure, so one run reports every case that differs, by its name.
    for (const auto& c : cases) EXPECT_EQ(run(request(c.choices)), c.expected) << c.name;
}

// A Null and an empty reference are one reference: its lines printed once, its sums theirs.
TEST_F(SituationFollowUp, NullAndEmptyReferencesAreOne) {
    // F12 carries the reference '' and a debit of 20 on the partner of F9, inside the March
    // period. One group must hold both: 80 + 20 = 100.
    company.db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, DEBIT, CREDIT, DOC, LITM, COD, "
        "DEVDEBIT, DEVCREDIT, TERT, MARCA) VALUES (16, 1, 'JD', '2024-03-09', '542', 20, 0, "
        "'F12', NULL, 'LEI', 0, 0, 5, '')"));
    SituationChoices c = followUp();
    c.firstName = c.lastName = QStringLiteral("ION POPESCU");
    EXPECT_EQ(run(request(c)), QStringList{"ION POPESCU 100.00: [] F9 F12"});
}

// A failing read is shown in the common form naming the follow-up's procedure; no report.
TEST_F(SituationFollowUp, FailureNamesTheFollowUp) {
    // Renaming the table makes the SQL itself fail, so the message carries the database's own
    // error text between the common opening and the procedure's name.
    company.db.execute(QStringLiteral("ALTER TABLE Vu_TER RENAME TO Vu_TER_kept"));
    settlement::OpenRPTDetaliiMarca(request(followUp()), {});
    // Fatal, because front() on an empty list is undefined behaviour.
    ASSERT_EQ(responder.requests().size(), 1u);
    const platform::DialogRequest& shown = responder.requests().front();
    EXPECT_EQ(shown.kind, platform::DialogRequest::Kind::ProgramMessage);
    EXPECT_TRUE(shown.text.startsWith(QStringLiteral("Eroare ")));
    EXPECT_TRUE(shown.text.endsWith(
        QStringLiteral("no such table: Vu_TER in procedura OpenRPTDetaliiMarca din Form "
                       "frmRapScadentar Linia: 0")))
        << shown.text.toStdString();
}

// The report's footer prints the sum of the partner footers; each partner its references'.
TEST_F(SituationFollowUp, ReportFooterIsTheSumOfThePartnerFooters) {
    // The debtors' tick gives the report its titles and a grand total but filters no partner, so
    // all seven are added up.
    SituationChoices c = followUp();
    c.toti = false;
    c.kinds.debitori = true;
    const settlement::SituationRun run =
        settlement::prepareSituation(c, SituationCompany::accounts(), QDate(2024, 4, 1));
    const data::ShapedRecordsetPtr partners = settlement::runFollowUpQuery(run.followUpQuery);
    ASSERT_TRUE(partners);
    const platform::report::Document document =
        settlement::generateFollowUpReport(*partners, run.report)
            ->paginate(settlement::situationReportPage());
    // Texts by the name of the control that printed them, in page order; a control repeated for
    // each partner has one entry per print.
    std::map<QString, QStringList> texts;
    for (const auto& page : document.pages)
        for (const auto& text : page.texts) texts[text.source.control] << text.text;
    // Adds printed amounts as whole cents, so the comparison is exact: "1.757,30" becomes 175730
    // and "-500,00" becomes -50000. This holds only while amounts print with two decimals. The
    // loop takes each string by value because remove() changes it in place.
    const auto cents = [](const QStringList& amounts) {
        long long sum = 0;
        for (QString a : amounts) {
            const bool negative = a.startsWith(QLatin1Char('-'));
            const long long value = a.remove(QLatin1Char('-'))
                                        .remove(QLatin1Char('.'))
                                        .remove(QLatin1Char(','))
                                        .toLongLong();
            sum += negative ? -value : value;
        }
        return sum;
    };
    // Only the first entry names std::pair: the list's element type is deduced from it, and the
    // bare braces after it convert to that type.
    for (const auto& [partner, total] : {std::pair{"Text4", "fncTotalDebit"},
                                         {"Text5", "fncTotalCredit"},
                                         {"Text6", "fncTotalSold"}}) {
        // The grand total may print once only; a repeat on another page would double the sum
        // compared below.
        ASSERT_EQ(texts[QLatin1String(total)].size(), 1) << total;
        EXPECT_EQ(cents(texts[QLatin1String(partner)]), cents(texts[QLatin1String(total)]))
            << total;
    }
    // 1507 + 20 + 0.30 + 80 + 50 + 100 = 1757.30; BETA SA has credits only.
    EXPECT_EQ(texts[QStringLiteral("fncTotalDebit")], QStringList({"1.757,30"}));
    EXPECT_EQ(texts[QStringLiteral("lblTitlu")], QStringList({"SITUATIE DEBITORI"}));
    EXPECT_EQ(texts[QStringLiteral("lblTOTAL")], QStringList({"TOTAL DEBITORI"}));
    EXPECT_EQ(texts[QStringLiteral("lblTert")].size(), 7);
    EXPECT_EQ(texts[QStringLiteral("lblTert")].front(), QStringLiteral("Debitor"));
}

// At a past date a document is unsettled by its lines up to that date; a reference is one
// whatever its surrounding blanks and letter case.
TEST_F(SituationFollowUp, ReferencesAtAPastDate) {
    // Must come before the requests run: it adds the lines of ZORIO SRL that both dates read.
    company.addLatePayments();
    const auto at = [](const QDate& end, bool openOnly) {
        SituationChoices c = SituationCompany::latePayments(end, openOnly);
        c.detaliiMarca = true;
        return c;
    };
    // P2 and P5 are later than 15.11, so F1 and F3 are still open, while F2 and G1 were settled by
    // then and are left out.
    EXPECT_EQ(run(request(at(QDate(2026, 11, 15), true))),
              QStringList{"ZORIO SRL 99.00: [AV] A1 | [F1] F1 P1 | [F3] F3 P4"});
    // Without the unsettled filter all references appear, with the later lines P2, P5 and G2 under
    // theirs.
    EXPECT_EQ(run(request(at(QDate(2026, 12, 31), false))),
              QStringList{"ZORIO SRL -451.00: [AV] A1 | [F1] F1 P1 P2 | [F2] F2 P3 | "
                          "[F3] F3 P4 P5 | [G1] G1 P6 G2"});
}
