/*
 * Checks which partners, totals and lines the partner situation gives for the choices of its
 * dialog. A test passes choices through prepareSituation and openSituation, then reads the result
 * part by part and compares one text per partner: name, debit/credit/balance, and its documents in
 * the order listed. The first tests use the March data, the last two add late payments to see how
 * a document is judged as unsettled at a past date. Any dialog or refusal on the way fails the
 * test.
 */
#include <gtest/gtest.h>

#include "platform/Dialogs.h"
#include "settlement/AutomaticMarking.h"
#include "settlement/SituationCompany.h"
#include "settlement/SituationQuery.h"
#include "settlement/SituationRequest.h"

using settlement::SituationChoices;
using situation_test::SituationCompany;

namespace {

class SituationQuery : public ::testing::Test {
protected:
    // Gives the whole listing as text. The accounts can be replaced because the
    // exchange-difference accounts among them decide which lines are left out.
    QStringList run(const SituationChoices& choices,
                    const settlement::SituationAccounts& accounts = SituationCompany::accounts()) {
        const settlement::SituationRun prepared =
            settlement::prepareSituation(choices, accounts, QDate(2024, 4, 1));
        // A refused run carries a text for the user; the choices of these tests must all be
        // accepted.
        EXPECT_TRUE(prepared.refusal.text.isEmpty()) << prepared.refusal.text.toStdString();
        data::ShapedStart opened = settlement::openSituation(prepared.query);
        EXPECT_TRUE(responder.requests().empty());
        // Keeps a failed read apart from an empty result: several cases expect an empty list, and
        // a failure must not pass for one.
        if (!opened.reader) return {QStringLiteral("failed")};
        QStringList text;
        // The first part is already read when the situation is opened; the reader gives those
        // after it, and a part without records ends the loop. An empty listing has an empty first
        // part, so the loop never runs and the result is an empty list.
        for (platform::db::ShapedRecordset part = opened.first; part.recordCount() > 0;
             part = opened.reader->next(settlement::kSituationPartLines))
            text += situation_test::situationText(part, settlement::kSituationChapter);
        return text;
    }

    SituationCompany company;
    platform::ScriptedResponder responder;
};

}  // namespace

// Each choice of the dialog and the partners, totals and lines it gives.
TEST_F(SituationQuery, ChoicesGiveTheirLinesAndTotals) {
    // Starts each case from a new copy of the March choices, so a case shows just the fields it
    // changes.
    const auto with = [](auto set) {
        SituationChoices c = SituationCompany::march();
        set(c);
        return c;
    };
    // Totals follow the lines that pass the filter, so they change from case to case. An auxiliary
    // code must be a number as a whole: "22" finds BETA SA, while "22 OR 1=1" finds nobody. With
    // all partners, the unsettled filter also drops ION POPESCU, whose 80.00 is listed without it,
    // since that choice covers clients, suppliers and mixed partners.
    const struct {
        const char* name;
        SituationChoices choices;
        QStringList expected;
    } cases[] = {
        {"clients only, lei, due date",
         with([](SituationChoices& c) {
             // The order of the lines is part of the result: by due date P1 comes before F1, by
             // issue date after it. F3 drops out, which lowers ALFA SRL's debit from 1500 to 1000.
             c.toti = false;
             c.kinds.clienti = true;
             c.byIssueDate = false;
         }),
         {"ALFA SRL 1000.00/400.00/600.00: P1 F1", "delta srl 20.00/0.00/20.00: F10",
          "EPSILON SRL 0.30/0.30/0.00: E1 E2 E3", "O'Brien SRL 50.00/0.00/50.00: F7",
          "ZETA SRL 100.00/100.00/0.00: F8 P8"}},
        // ' ' and '' count as open; the zero-balance partners (at two decimals) are left out.
        {"clients and suppliers, unsettled only",
         with([](SituationChoices& c) {
             // The settled F3 leaves ALFA SRL with 1000 - 400 = 600. EPSILON SRL (0.30 - 0.30) and
             // ZETA SRL (100 - 100) go as whole partners.
             c.toti = false;
             c.kinds.clienti = c.kinds.furnizori = true;
             c.openOnly = true;
         }),
         {"ALFA SRL 1000.00/400.00/600.00: F1 P1", "BETA SA 0.00/500.00/-500.00: F5 F6",
          "delta srl 20.00/0.00/20.00: F10", "O'Brien SRL 50.00/0.00/50.00: F7"}},
        {"all partners, without the exchange-difference accounts",
         SituationCompany::march(),
         {"ALFA SRL 1500.00/400.00/1100.00: F1 F3 P1", "BETA SA 0.00/500.00/-500.00: F5 F6",
          "delta srl 20.00/0.00/20.00: F10", "EPSILON SRL 0.30/0.30/0.00: E1 E2 E3",
          "ION POPESCU 80.00/0.00/80.00: F9", "O'Brien SRL 50.00/0.00/50.00: F7",
          "ZETA SRL 100.00/100.00/0.00: F8 P8"}},
        {"all partners, unsettled only: clients, suppliers and mixed",
         with([](SituationChoices& c) { c.openOnly = true; }),
         {"ALFA SRL 1000.00/400.00/600.00: F1 P1", "BETA SA 0.00/500.00/-500.00: F5 F6",
          "delta srl 20.00/0.00/20.00: F10", "O'Brien SRL 50.00/0.00/50.00: F7"}},
        {"RON: the LEI lines in lei, P8 without a currency code among them",
         with([](SituationChoices& c) {
             // The text says RON while the lines are stored with LEI, so the two codes must count
             // as one currency. BETA SA loses F6, a EUR line, and goes from -500 to -300; delta
             // srl has only a EUR line and disappears.
             c.currencyTicked = true;
             c.currencyText = QStringLiteral("RON-Leu romanesc");
         }),
         {"ALFA SRL 1500.00/400.00/1100.00: F1 F3 P1", "BETA SA 0.00/300.00/-300.00: F5",
          "EPSILON SRL 0.30/0.30/0.00: E1 E2 E3", "ION POPESCU 80.00/0.00/80.00: F9",
          "O'Brien SRL 50.00/0.00/50.00: F7", "ZETA SRL 100.00/100.00/0.00: F8 P8"}},
        {"another currency in its amounts",
         with([](SituationChoices& c) {
             // Amounts come from the currency columns: F6 is 40 here and 200 in lei, F10 is 4 here
             // and 20 in lei.
             c.currencyTicked = true;
             c.currencyText = QStringLiteral("EUR-Euro");
         }),
         {"BETA SA 0.00/40.00/-40.00: F6", "delta srl 4.00/0.00/4.00: F10"}},
        {"a name with an apostrophe",
         with(
             [](SituationChoices& c) { c.firstName = c.lastName = QStringLiteral("O'Brien SRL"); }),
         {"O'Brien SRL 50.00/0.00/50.00: F7"}},
        {"a name range in the lists' order, letter case aside",
         with([](SituationChoices& c) {
             // A comparison by character code would put the small "d" after all capitals and let
             // EPSILON SRL, ION POPESCU, O'Brien SRL and ZETA SRL into this range.
             c.firstName = QStringLiteral("BETA SA");
             c.lastName = QStringLiteral("delta srl");
         }),
         {"BETA SA 0.00/500.00/-500.00: F5 F6", "delta srl 20.00/0.00/20.00: F10"}},
        {"partner code",
         with([](SituationChoices& c) { c.partnerCode = QStringLiteral("A1"); }),
         {"ALFA SRL 1500.00/400.00/1100.00: F1 F3 P1"}},
        {"auxiliary code",
         with([](SituationChoices& c) { c.auxiliaryCode = QStringLiteral("22"); }),
         {"BETA SA 0.00/500.00/-500.00: F5 F6"}},
        {"an auxiliary code that is no number",
         with([](SituationChoices& c) { c.auxiliaryCode = QStringLiteral("x"); }),
         {}},
        {"an auxiliary code with a condition typed after it",
         with([](SituationChoices& c) { c.auxiliaryCode = QStringLiteral("22 OR 1=1"); }),
         {}},
        {"journal",
         with([](SituationChoices& c) {
             c.journalTicked = true;
             c.journalText = QStringLiteral("JC-Cumparari");
         }),
         {"BETA SA 0.00/500.00/-500.00: F5 F6"}},
        {"branch",
         with([](SituationChoices& c) {
             // The branch is a property of the line: F1 is on S1, its payment P1 is not, so the
             // credit shown is 0 and the balance the full 1000.
             c.branchTicked = true;
             c.branch = QStringLiteral("S1");
         }),
         {"ALFA SRL 1000.00/0.00/1000.00: F1"}},
        {"cost centre",
         with([](SituationChoices& c) {
             c.costCentreTicked = true;
             c.costCentre = QStringLiteral("CC1");
         }),
         {"ION POPESCU 80.00/0.00/80.00: F9"}},
        {"personnel by its root",
         with([](SituationChoices& c) {
             c.toti = false;
             c.kinds.personal = true;
         }),
         {"ION POPESCU 80.00/0.00/80.00: F9"}},
        {"debtors: no line on their root",
         with([](SituationChoices& c) {
             // No lines is a valid answer here: the run opens without a dialog and its first part
             // is empty.
             c.toti = false;
             c.kinds.debitori = true;
         }),
         {}},
    };
    for (const auto& c : cases) EXPECT_EQ(run(c.choices), c.expected) << c.name;
}

// Exchange-difference accounts left empty in the company parameters exclude no line.
TEST_F(SituationQuery, EmptyExchangeAccountsExcludeNothing) {
    SituationChoices c = SituationCompany::march();
    // Narrows the range to its first partner, ALFA SRL, the one with the exchange-difference line
    // D1.
    c.lastName = c.firstName;
    settlement::SituationAccounts accounts = SituationCompany::accounts();
    // Every account begins with an empty text, so an empty parameter taken as a prefix would
    // exclude all lines. It must exclude none: D1's 7 comes back and the debit is 1500 + 7 = 1507.
    accounts.exchangeExpense.clear();
    accounts.exchangeRevenue.clear();
    EXPECT_EQ(run(c, accounts), QStringList({"ALFA SRL 1507.00/400.00/1107.00: F1 F3 P1 D1"}));
}

// The parent rows carry the name and the three totals, the lines their columns in order.
TEST_F(SituationQuery, FieldsOfPartnersAndLines) {
    SituationChoices c = SituationCompany::march();
    c.currencyTicked = true;
    c.currencyText = QStringLiteral("EUR-Euro");
    // The currency text stays filled in for both rounds, so the tick alone must decide between the
    // lei and the currency columns.
    for (const bool currency : {false, true}) {
        c.currencyTicked = currency;
        const settlement::SituationRun prepared =
            settlement::prepareSituation(c, SituationCompany::accounts(), QDate(2024, 4, 1));
        const data::ShapedStart opened = settlement::openSituation(prepared.query);
        ASSERT_TRUE(opened.reader);
        // The first part is enough, since only the field names are compared and no further part is
        // read.
        const platform::db::ShapedRecordset* partners = &opened.first;
        QStringList parent;
        for (int i = 0; i < partners->fieldCount(); ++i) parent << partners->field(i).name;
        EXPECT_EQ(parent, QStringList({"NUME", "TOTALDEBIT", "TOTALCREDIT", "TOTALSOLD"}));
        EXPECT_EQ(partners->chapters(), QStringList({settlement::kSituationChapter}));
        const platform::db::ShapedRecordset lines =
            partners->chapter(settlement::kSituationChapter);
        QStringList child;
        for (int i = 0; i < lines.fieldCount(); ++i) child << lines.field(i).name;
        // QString compares with letter case, so the mixed spelling of these names is part of the
        // check. Only the debit and credit columns change with the currency; SOLD keeps its name
        // in both.
        EXPECT_EQ(child, QStringList({"CONT", "CodSucursala", "DOC", "DOCEXPLICATIE", "DATAINR",
                                      "DATASCAD", "EXPL", currency ? "DEVDEBIT" : "DEBIT",
                                      currency ? "DevCredit" : "Credit", "SOLD", "LITM", "NUME"}));
    }
}

// "Numai facturi neonorate" at a past date judges each document by its lines up to that date,
// in lei and in each currency, whatever its mark today; the partner's total stays its balance.
TEST_F(SituationQuery, UnsettledAtAPastDateByTheLinesUpToIt) {
    // Adds the lines of ZORIO SRL; the cases below read nothing but them.
    company.addLatePayments();
    const auto latePayments = SituationCompany::latePayments;
    // The second case drops F2 with P3 and G1 with P6, 300 on each side, so the balance stays 99.
    // At the year end F1 and F3 are paid by later lines and go, while G1 is open again because G2,
    // dated after 15.11, has the same reference; 250 - 701 = -451 is the balance of all the
    // partner's lines.
    const struct {
        const char* name;
        SituationChoices choices;
        QStringList expected;
    } cases[] = {
        {"every line up to 15.11",
         latePayments(QDate(2026, 11, 15), false),
         {"ZORIO SRL 1800.00/1701.00/99.00: F1 F3 G1 F2 P6 P3 P1 P4 A1"}},
        {"unsettled at 15.11: F1 and F3 paid later, G1 settled then",
         latePayments(QDate(2026, 11, 15), true),
         {"ZORIO SRL 1500.00/1401.00/99.00: F1 F3 P1 P4 A1"}},
        {"unsettled at the year end: the marks of documents with nothing later",
         latePayments(QDate(2026, 12, 31), true),
         {"ZORIO SRL 250.00/701.00/-451.00: G1 P6 A1 G2"}},
    };
    for (const auto& c : cases) EXPECT_EQ(run(c.choices), c.expected) << c.name;
}

// A document paid in full before the date but left unmarked (the automatic marking's unmark run
// cleared it) is not listed as unpaid at any later date; an unpaid one beside it is.
TEST_F(SituationQuery, APaidDocumentLeftUnmarkedIsNotUnpaidAtALaterDate) {
    company.addLatePayments();
    // UX1 is paid in full by I1, whose reference 'ux1 ' differs in case and has a blank after it,
    // so the pair nets to zero only if references are matched without regard to both. UX2 has no
    // payment and must stay listed.
    company.db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, DEBIT, CREDIT, DOC, EXPL, "
        "LITM, COD, DEVDEBIT, DEVCREDIT, TERT, MARCA) VALUES "
        "(40, 1, 'JV', '2026-03-03', '4111', 500, 0, 'UX1', 'x', 'A', 'LEI', 0, 0, 8, 'UX1'),"
        "(41, 1, 'BL', '2026-03-10', '4111', 0, 500, 'I1', 'x', 'A', 'LEI', 0, 0, 8, 'ux1 '),"
        "(42, 1, 'JV', '2026-03-05', '4111', 100, 0, 'UX2', 'x', NULL, 'LEI', 0, 0, 8, 'UX2')"));
    // Has to follow the insert: it clears the settled mark 'A' that UX1 and I1 were given, so that
    // only their amounts can show the document as paid.
    settlement::MarcareToate(company.db, QDate(2026, 12, 31), true);
    // Both dates lie after the payment of 10.03, the second by months: 500 - 500 leaves nothing
    // open at either, and UX2's 100 remains.
    for (const QDate& end : {QDate(2026, 3, 31), QDate(2026, 6, 30)})
        EXPECT_EQ(run(SituationCompany::latePayments(end, true)),
                  QStringList{"ZORIO SRL 100.00/0.00/100.00: UX2"})
            << end.toString(Qt::ISODate).toStdString();
}
