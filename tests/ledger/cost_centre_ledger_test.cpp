/*
 * Runs the cost centre ledger against a real company database and reads the result back from the
 * dialogs and previews that a scripted responder records. The fixture fills the chart of centres
 * and eleven notes, march() gives a full request, and each test alters a copy of it before calling
 * ShowCC with a fixed clock. What ShowCC printed is then found by control name in the last
 * preview's document, and what it refused by its message text. The responder has to exist before
 * ShowCC is called and must outlive each document taken from it.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <map>

#include "ledger/CostCentreLedger.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "platform/db/PrivateHandle.h"
#include "platform/report/PageModel.h"
#include "support/LoggedInCompany.h"
#include "support/ReportTexts.h"

using ledger::CostCentreLedgerRequest;
using ledger::ShowCC;

namespace {

// Cost centres CC1 "Productie", CC2 "Administratie", CC3 "Vanzari", CC9 "Zeta" and the treasury
// code CC25; the template's chart holds the accounts. Notes, by number:
//   CC1 6022: 1 on 10.02 (100 debit), 2 on 05.03 (50, mark ""), 4 on 15.03 (7, marked "A"),
//             3 on 31.03 at 14:30 (20 credit, mark " "), 7 on 02.04 (1000);
//   CC1 628: 5 on 10.03 (30); CC1 401: 6 on 01.02 (40 credit);
//   CC2 628: 8 on 20.01 (60); CC25 5121: 9 on 06.03 (500);
//   CC3 628: 10 on 08.03 (45 lei, 10 EUR); CC9 628: 11 on 09.03 (1).
class CostCentreLedger : public ::testing::Test {
protected:
    // The rows are chosen so that a rule left out changes a figure. CC25 sorts between CC2 and CC3
    // and its account 5121 between 401 and 628, so neither bound keeps note 9 out; only the type
    // 'T' of its centre sets it apart. Changing an amount here means recomputing the totals in
    // several tests.
    CostCentreLedger() : db(logged.company.path()) {
        // The name is printed in the report's heading, where lblUnitate is checked against it.
        db.execute(QStringLiteral("UPDATE Vu_Info SET DENUMIRE = 'COMPANIA TEST SRL'"));
        // The titles matter as well as the codes: centres come out in title order, so
        // Administratie (CC2) precedes Productie (CC1). The ordinary centres carry NULL, an empty
        // string or 'C' as TIP, so that a test for "not treasury" has to cope with NULL.
        db.execute(QStringLiteral(
            "INSERT INTO vu_cc (COD, TITLU, UTILIZABIL, TIP) VALUES ('CC1', 'Productie', 'D', "
            "NULL), ('CC2', 'Administratie', 'D', ''), ('CC3', 'Vanzari', 'D', 'C'), ('CC25', "
            "'Trezorerie', 'D', 'T'), ('CC9', 'Zeta', 'D', NULL)"));
        // Note 3 has a time of day on the period's last day, so an upper limit compared as bare
        // 2024-03-31 would lose it. LITM appears as NULL, empty, a blank and 'A', of which only
        // 'A' counts as a mark.
        db.execute(QStringLiteral(
            "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, EXPL, DEBIT, CREDIT, DOC, "
            "LITM, CODBUG, COD, DEVDEBIT, DEVCREDIT) VALUES "
            "(1, 1, 'JD', '2024-02-10', '6022', 'motorina', 100, 0, 'B1', NULL, 'CC1', 'LEI', 0, "
            "0),"
            "(2, 1, 'JD', '2024-03-05', '6022', 'benzina', 50, 0, 'B2', '', 'CC1', 'LEI', 0, 0),"
            "(3, 1, 'JD', '2024-03-31 14:30:00', '6022', 'retur', 0, 20, 'B3', ' ', 'CC1', 'LEI', "
            "0, 0),"
            "(4, 1, 'JD', '2024-03-15', '6022', 'ulei', 7, 0, 'B4', 'A', 'CC1', 'LEI', 0, 0),"
            "(5, 1, 'JD', '2024-03-10', '628', 'paza', 30, 0, 'F5', NULL, 'CC1', 'LEI', 0, 0),"
            "(6, 1, 'JD', '2024-02-01', '401', 'plata', 0, 40, 'F6', NULL, 'CC1', 'LEI', 0, 0),"
            "(7, 1, 'JD', '2024-04-02', '6022', 'aprilie', 1000, 0, 'B7', NULL, 'CC1', 'LEI', 0, "
            "0),"
            "(8, 1, 'JD', '2024-01-20', '628', 'chirie', 60, 0, 'F8', NULL, 'CC2', 'LEI', 0, 0),"
            "(9, 1, 'JB', '2024-03-06', '5121', 'depunere', 500, 0, 'D9', NULL, 'CC25', 'LEI', 0, "
            "0),"
            "(10, 1, 'JD', '2024-03-08', '628', 'curier', 45, 0, 'F10', NULL, 'CC3', 'EUR', 10, "
            "0),"
            "(11, 1, 'JD', '2024-03-09', '628', 'taxa', 1, 0, 'F11', NULL, 'CC9', 'LEI', 0, 0)"));
    }

    // March 2024, accounts 401 to 628 (typed bare), cost centres CC1 to CC3, every option ticked.
    static CostCentreLedgerRequest march() {
        // The bounds mix the two forms a list can give, "code-title" and the bare code, so both
        // are parsed in nearly every test. The currency is left unset, which is valid only while
        // inCurrency stays false.
        CostCentreLedgerRequest request;
        request.firstAccount = QStringLiteral("401-Furnizori");
        request.lastAccount = QStringLiteral("628");
        request.firstCentre = QStringLiteral("CC1-Productie");
        request.lastCentre = QStringLiteral("CC3-Vanzari");
        request.start = QDate(2024, 3, 1);
        request.end = QDate(2024, 3, 31);
        request.cumulative = true;
        request.periodTotals = true;
        request.markedLines = true;
        request.accountDetails = true;
        request.fontSize = QStringLiteral("8");
        return request;
    }

    // Stands in for the current time, so that the check of the start against today and the printed
    // issue date give the same result on any day the tests run.
    static const QDateTime kNow;

    // The document of the last preview asked for; null when none was.
    static const platform::report::Document* previewed(const platform::ScriptedResponder& r) {
        // Searches from the newest request back, so a test that calls ShowCC twice with one
        // responder gets the second document. The pointer is borrowed from the recorded request
        // and is of no use once the responder is gone.
        for (auto it = r.requests().rbegin(); it != r.requests().rend(); ++it)
            if (it->kind == platform::DialogRequest::Kind::Preview) return it->document.get();
        return nullptr;
    }

    // What a control shows, in the document's order.
    static QStringList texts(const platform::report::Document& document, const char* control) {
        // A control that printed nothing gives an empty list, and so does a name that no control
        // has; an expected empty list therefore depends on the name being spelled right.
        QStringList found;
        for (const platform::report::Page& page : document.pages)
            for (const platform::report::TextItem& text : page.texts)
                if (text.source.control == QLatin1String(control)) found << text.text;
        return found;
    }

    // Every message and preview asked for, as "text|buttons" (a "*" before the program's box).
    static QStringList shown(const platform::ScriptedResponder& responder) {
        // Keeps the requests in the order they were made, so comparing with a one-element list
        // also proves that no second message or preview followed.
        QStringList all;
        for (const platform::DialogRequest& r : responder.requests())
            all << (r.kind == platform::DialogRequest::Kind::Preview
                        ? QStringLiteral("preview")
                        : (r.kind == platform::DialogRequest::Kind::ProgramMessage
                               ? QStringLiteral("*")
                               : QString()) +
                              r.text + QLatin1Char('|') + QString::number(r.buttons));
        return all;
    }

    // Declared before db because the connection opens this company's path. Members are destroyed
    // in reverse, so the connection closes before the company it reads goes away.
    testsupport::LoggedInCompany logged;
    platform::db::Connection db;
};

const QDateTime CostCentreLedger::kNow(QDate(2024, 6, 15), QTime(10, 5));

// Despite its name it can change any field. The request is taken by value, so the change touches
// only the copy that is returned and a table row can be written as one expression.
CostCentreLedgerRequest withCentres(CostCentreLedgerRequest request,
                                    const std::function<void(CostCentreLedgerRequest&)>& change) {
    change(request);
    return request;
}

// Each row runs the same request with other options and compares the controls level by level:
// centres, accounts, openings, lines, then the three kinds of totals.
TEST_F(CostCentreLedger, ListsCentresAccountsLinesAndTotalsAsTheOptionsAsk) {
    // One run and the texts expected of it. Totals are flat lists that repeat debit then balance,
    // so {"157,00", "137,00", "30,00", "30,00"} is two accounts.
    struct Case {
        const char* what;
        CostCentreLedgerRequest request;
        QStringList centres;        // txtContAntet
        QStringList accounts;       // txtContD
        QStringList openings;       // txtSoldSI, empty without earlier lines
        QStringList notes;          // txtNDI
        QStringList lineBalances;   // txtSold
        QStringList accountTotals;  // Text5, Text7 ("TOTAL CONT")
        QStringList centreTotals;   // txtDebitCont, txtSoldCont
        QStringList grandTotals;    // lblTotalDebit, lblTotalCredit, lblTotalSold
    };
    // In the first row account 6022 of CC1 opens with 100 from note 1. The period adds debits 50
    // and 7 and credit 20, so the debit is 157 and the balance 137. With 628's 30 the centre has
    // 187 and 167, and with CC3's 45 the grand totals are 232 debit, 20 credit, 212 balance. The
    // line balances take no account of the opening: each is its own debit less credit. Leaving out
    // note 4 lowers every debit and balance above it by 7.
    const Case cases[] = {
        {"openings: CC2 with earlier lines only and 401 that moved only before the period are "
         "neither listed nor summed; the treasury line and the later note nowhere; marked lines "
         "in",
         march(),
         {"CC1", "CC3"},
         {"6022", "628", "628"},
         {"100,00"},
         {"2", "4", "3", "5", "10"},
         {"50,00", "7,00", "-20,00", "30,00", "45,00"},
         {"157,00", "137,00", "30,00", "30,00", "45,00", "45,00"},
         {"187,00", "167,00", "45,00", "45,00"},
         {"232,00", "20,00", "212,00"}},
        {"marked lines cleared: \"A\" left out everywhere, \"\" and \" \" kept",
         withCentres(march(), [](auto& r) { r.markedLines = false; }),
         {"CC1", "CC3"},
         {"6022", "628", "628"},
         {"100,00"},
         {"2", "3", "5", "10"},
         {"50,00", "-20,00", "30,00", "45,00"},
         {"150,00", "130,00", "30,00", "30,00", "45,00", "45,00"},
         {"180,00", "160,00", "45,00", "45,00"},
         {"225,00", "20,00", "205,00"}},
        {"options cleared: the period alone, no openings, no lines, no grand totals",
         withCentres(march(),
                     [](auto& r) {
                         // Without the earlier sums 6022 loses note 1's 100, so its totals fall
                         // from 157 and 137 to 57 and 37, and the centre's from 187 and 167 to 87
                         // and 67.
                         r.cumulative = false;
                         // Takes away the grand totals only; the totals of accounts and centres
                         // are still expected.
                         r.periodTotals = false;
                         r.accountDetails = false;
                     }),
         {"CC1", "CC3"},
         {"6022", "628", "628"},
         {},
         {},
         {},
         {"57,00", "37,00", "30,00", "30,00", "45,00", "45,00"},
         {"87,00", "67,00", "45,00", "45,00"},
         {}},
        {"a currency: its lines' currency amounts",
         withCentres(march(),
                     [](auto& r) {
                         // Only note 10 is in EUR, so CC1 vanishes altogether and CC3 shows the 10
                         // of DEVDEBIT instead of the 45 of DEBIT. The code is the part of the
                         // text before the dash.
                         r.inCurrency = true;
                         r.currency = QStringLiteral("EUR-Euro");
                     }),
         {"CC3"},
         {"628"},
         {},
         {"10"},
         {"10,00"},
         {"10,00", "10,00"},
         {"10,00", "10,00"},
         {"10,00", "0,00", "10,00"}},
        {"a range without lines: an empty ledger, no message",
         withCentres(march(),
                     [](auto& r) { r.firstCentre = r.lastCentre = QStringLiteral("CC5"); }),
         {},
         {},
         {},
         {},
         {},
         {},
         {},
         {"0,00", "0,00", "0,00"}},
    };
    // The responder is made anew for each case, so its requests start empty and a failure in one
    // row can't leak into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::ScriptedResponder responder;
        CostCentreLedgerRequest request = c.request;
        ShowCC(request, kNow);
        // Stops the test here if there was a refusal, since previewed() would then return null and
        // the next line dereferences it.
        ASSERT_EQ(shown(responder), QStringList{"preview"});
        const platform::report::Document& doc = *previewed(responder);
        EXPECT_EQ(texts(doc, "txtContAntet"), c.centres);
        EXPECT_EQ(texts(doc, "txtContD"), c.accounts);
        EXPECT_EQ(texts(doc, "txtSoldSI"), c.openings);
        // The caption of the earlier sums is printed for each listed account when the option is
        // on, even where there is nothing earlier; the amount in txtSoldSI appears only where
        // earlier lines exist. In the first row that is three captions and one amount.
        EXPECT_EQ(texts(doc, "lblCumuliAnt").size(), request.cumulative ? c.accounts.size() : 0);
        EXPECT_EQ(texts(doc, "txtNDI"), c.notes);
        EXPECT_EQ(texts(doc, "txtSold"), c.lineBalances);
        QStringList accountTotals;
        const QStringList debits = texts(doc, "Text5"), balances = texts(doc, "Text7");
        // Bounded by the shorter list, so a missing control shows up as a failed comparison below
        // and not as a read past the end.
        for (int i = 0; i < debits.size() && i < balances.size(); ++i)
            accountTotals << debits[i] << balances[i];
        EXPECT_EQ(accountTotals, c.accountTotals);
        // One "TOTAL CONT" caption is expected for each debit and balance pair, hence the factor
        // of two.
        EXPECT_EQ(texts(doc, "Label1").size() * 2, c.accountTotals.size());
        QStringList centreTotals;
        const QStringList centreDebits = texts(doc, "txtDebitCont"),
                          centreBalances = texts(doc, "txtSoldCont");
        for (int i = 0; i < centreDebits.size() && i < centreBalances.size(); ++i)
            centreTotals << centreDebits[i] << centreBalances[i];
        EXPECT_EQ(centreTotals, c.centreTotals);
        // Joined in the order debit, credit, balance. With the grand totals switched off all three
        // lists are empty, so the sum is too.
        EXPECT_EQ(
            texts(doc, "lblTotalDebit") + texts(doc, "lblTotalCredit") + texts(doc, "lblTotalSold"),
            c.grandTotals);
    }
}

// Several rows break two rules at once, and the message that appears tells which check comes
// first. The order shown is accounts, cost centres, font size, period, currency.
TEST_F(CostCentreLedger, RefusesInTheWindowsOrder) {
    struct Case {
        const char* what;
        CostCentreLedgerRequest request;
        QString shown;
        QString focus = {};  // the list to focus
    };
    // Only the two account refusals name a list to focus; the other rows, previews included,
    // expect the empty default.
    const Case cases[] = {
        {"no first account, nor cost centres",
         withCentres(march(),
                     [](auto& r) {
                         // The centre is cleared as well, so the account message proves that
                         // accounts are checked before centres.
                         r.firstAccount.clear();
                         r.firstCentre.clear();
                     }),
         "Selectati cont de la!|48", "cboContdela"},
        {"no last account", withCentres(march(), [](auto& r) { r.lastAccount.clear(); }),
         "Selectati cont la!|48", "cboContla"},
        {"no first cost centre, and the end before the start",
         withCentres(march(),
                     [](auto& r) {
                         r.firstCentre.clear();
                         r.end = QDate(2024, 2, 1);
                     }),
         "Rog selectati primul centru de cost|0"},
        {"no last cost centre", withCentres(march(), [](auto& r) { r.lastCentre.clear(); }),
         "Rog selectati ultimul centru de cost|0"},
        {"a font size that is no number, read before the period",
         withCentres(march(),
                     [](auto& r) {
                         // The text is converted to a number before the dates are compared, so the
                         // type mismatch wins over the reversed period set on the next line.
                         r.fontSize = QStringLiteral("x");
                         r.end = QDate(2024, 2, 1);
                     }),
         "*Eroare 13 - Type mismatch in procedura ShowCC din Form frmRapCarteMare Linia: 0|0"},
        {"the end before the start, and no currency",
         withCentres(march(),
                     [](auto& r) {
                         // The currency is ticked with none chosen too, yet only the period
                         // message is expected.
                         r.end = QDate(2024, 2, 1);
                         r.inCurrency = true;
                     }),
         "Data de inceput trebuie sa fie mai mica ca cea de sfarsit sau ca cea prezenta|0"},
        {"a start after today",
         withCentres(march(),
                     [](auto& r) {
                         // One day after kNow, with an end later still, so the period itself is in
                         // order and only the comparison with today can refuse it.
                         r.start = QDate(2024, 6, 16);
                         r.end = QDate(2024, 6, 30);
                     }),
         "Data de inceput trebuie sa fie mai mica ca cea de sfarsit sau ca cea prezenta|0"},
        {"a currency ticked without one",
         withCentres(march(), [](auto& r) { r.inCurrency = true; }),
         "*Trebuie sa selectati deviza|48"},
        {"quotes in the bounds are values like any other",
         withCentres(march(),
                     [](auto& r) {
                         // An apostrophe pasted into SQL text would end the literal early and make
                         // the statement fail; a plain preview shows that the bounds and the
                         // currency arrive as values.
                         r.firstAccount = QStringLiteral("4'01");
                         r.lastCentre = QStringLiteral("C'C3");
                         r.inCurrency = true;
                         r.currency = QStringLiteral("E'U");
                     }),
         "preview"},
        {"today's start, a one-day period",
         withCentres(march(), [](auto& r) { r.start = r.end = kNow.date(); }), "preview"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::ScriptedResponder responder;
        CostCentreLedgerRequest request = c.request;
        // The return value is the name of the control to focus, checked together with the single
        // message of the same run.
        EXPECT_EQ(ShowCC(request, kNow), c.focus);
        EXPECT_EQ(shown(responder), QStringList{c.shown});
    }
}

TEST_F(CostCentreLedger, HeadsTheReportWithItsContextAtTheTypedFontSize) {
    platform::ScriptedResponder responder;
    // The currency leaves just note 10 in the ledger, so every level down to the grand total fits
    // on the first page, the only one whose sizes are read below.
    CostCentreLedgerRequest request = withCentres(march(), [](auto& r) {
        r.inCurrency = true;
        r.currency = QStringLiteral("EUR-Euro");
        // The size is typed with a decimal comma and has to be read as 9.5.
        r.fontSize = QStringLiteral("9,5");
    });
    ShowCC(request, kNow);
    const platform::report::Document& doc = *previewed(responder);
    // Accounts are reduced to their codes here, while cost centres keep the text as chosen, title
    // included. The currency shows as its code alone.
    EXPECT_EQ(texts(doc, "lblContextLucru"),
              QStringList{"De la: 01.03.2024   la: 31.03.2024 in Deviza EURCentru de cost = "
                          "CC1-Productie la = CC3-Vanzari. Cont de la = 401 la 628"});
    EXPECT_EQ(texts(doc, "lblUnitate"), QStringList{"Unitatea: COMPANIA TEST SRL"});
    EXPECT_EQ(texts(doc, "lblEmitere"), QStringList{"Data emitere: 15.06.2024 10:05"});
    EXPECT_EQ(texts(doc, "lblTitlu"), QStringList{"CARTE MARE PENTRU CENTRE DE COST"});
    EXPECT_EQ(texts(doc, "lblSoldCumulat"), QStringList{" Sold Cumulat"});
    EXPECT_EQ(texts(doc, "lblp1") + texts(doc, "lblp2"), (QStringList{"1", "1"}));
    std::map<QString, double> sizes;
    for (const platform::report::TextItem& text : doc.pages.front().texts)
        sizes[text.source.control] = text.style.pointSize;
    // A control missing from the first page has no entry, so the lookup creates one of 0 and the
    // comparison fails; absence is caught along with a wrong size.
    for (const char* control : {"lblContextLucru", "lblDebit", "txtContAntet", "txtDebit", "Text5",
                                "txtSoldCont", "lblTotalSold", "lblp2"})
        EXPECT_EQ(sizes[QLatin1String(control)], 9.5) << control;
    // The title keeps its own size whatever was typed.
    EXPECT_EQ(sizes[QStringLiteral("lblTitlu")], 14.0);
}

// The grand totals are captioned when the run fills them; without them the caption is left out too.
TEST_F(CostCentreLedger, HeadsItsFirstPageAndCaptionsItsGrandTotals) {
    platform::ScriptedResponder responder;
    CostCentreLedgerRequest request = march();
    ShowCC(request, kNow);
    EXPECT_TRUE(testsupport::carriesListingHeading(
        *previewed(responder), {"CARTE MARE PENTRU CENTRE DE COST", "COMPANIA TEST SRL",
                                "De la: 01.03.2024   la: 31.03.2024", "TOTAL"}));

    // The same responder serves both runs, so previewed() must pick the newer document for the
    // empty caption to mean anything.
    request.periodTotals = false;
    ShowCC(request, kNow);
    EXPECT_TRUE(texts(*previewed(responder), "lblTOTAL").isEmpty());
}

// The year reopening's note of the period's first day is a sum before the period, not a line of
// it: a start on 1 January keeps the openings, an account whose only line is the note is not
// listed, and the totals are those of the accounts listed.
TEST_F(CostCentreLedger, TheOpeningNoteOfTheFirstDayIsAnOpening) {
    // The note has two sides. Account 401 also has note 6 in the period and so is listed with the
    // opening, whereas 5121 lies within the bounds but has nothing else and must stay out.
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, EXPL, DEBIT, CREDIT, DOC, "
        "CODBUG, COD, DEVDEBIT, DEVCREDIT) VALUES "
        "(30, 1, 'OD', '2024-01-01', '5121', 'REDESCHIDERE', 70, 0, 'REDESCHIDERE', 'CC1', 'LEI', "
        "0, 0),"
        "(30, 2, 'OD', '2024-01-01', '401', 'REDESCHIDERE', 0, 70, 'REDESCHIDERE', 'CC1', 'LEI', "
        "0, 0)"));
    platform::ScriptedResponder responder;
    const CostCentreLedgerRequest request =
        withCentres(march(), [](auto& r) { r.start = QDate(2024, 1, 1); });
    ShowCC(request, kNow);
    const platform::report::Document& doc = *previewed(responder);
    // Centres follow their titles: CC2 with 628, then CC1 with 401, 6022 and 628, then CC3 with
    // 628.
    EXPECT_EQ(texts(doc, "txtContD"), (QStringList{"628", "401", "6022", "628", "628"}));
    EXPECT_EQ(texts(doc, "lblCumuliAnt").size(), 5);
    EXPECT_EQ(texts(doc, "txtSoldSI"), QStringList{"-70,00"});
    EXPECT_FALSE(texts(doc, "txtNDI").contains(QStringLiteral("30")));
    // For 401 the opening of -70 and the 40 credited on 1 February give -110. Note 1 now falls
    // inside the period, so 6022 still ends at 137, this time without an opening.
    EXPECT_EQ(texts(doc, "Text7"), (QStringList{"60,00", "-110,00", "137,00", "30,00", "45,00"}));
    // CC1 is -110 + 137 + 30 = 57, and the grand total 60 + 57 + 45 = 162. Had the unlisted 5121
    // been summed, its 70 would make both figures too high.
    EXPECT_EQ(texts(doc, "txtSoldCont"), (QStringList{"60,00", "57,00", "45,00"}));
    EXPECT_EQ(texts(doc, "lblTotalSold"), QStringList{"162,00"});
}

// A last bound takes every code that begins with it: the group "VNZ" its centres, "7" every
// account of class 7; a first bound is the lowest code taken. Both compare without letter case,
// as the codes do: the lines of PRD01 stored as "prd01" are within.
TEST_F(CostCentreLedger, ALastBoundTakesTheCodesUnderIt) {
    db.execute(QStringLiteral(
        "INSERT INTO vu_cc (COD, TITLU, UTILIZABIL, TIP) VALUES ('VNZ', 'Vanzari grup', 'D', "
        "NULL), ('VNZ01', 'Magazin', 'D', NULL), ('VO1', 'Alt centru', 'D', NULL), ('PRD01', "
        "'Productie 1', 'D', NULL)"));
    // Each line probes an edge. VO1 sorts after VNZ without beginning with it, 8035 lies beyond
    // class 7, and "prd01" would sort after "VNZ" if letter case counted.
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, EXPL, DEBIT, CREDIT, DOC, "
        "CODBUG, COD, DEVDEBIT, DEVCREDIT) VALUES "
        "(40, 1, 'JV', '2024-03-11', '704', 'servicii', 0, 80, 'V1', 'VNZ01', 'LEI', 0, 0),"
        "(41, 1, 'JV', '2024-03-12', '704', 'servicii', 0, 9, 'V2', 'VO1', 'LEI', 0, 0),"
        "(42, 1, 'JV', '2024-03-13', '8035', 'extra', 5, 0, 'V3', 'VNZ01', 'LEI', 0, 0),"
        "(43, 1, 'JV', '2024-03-14', '704', 'servicii', 0, 7, 'V4', 'prd01', 'LEI', 0, 0)"));
    platform::ScriptedResponder responder;
    const CostCentreLedgerRequest request = withCentres(march(), [](auto& r) {
        r.firstAccount = QStringLiteral("6");
        r.lastAccount = QStringLiteral("7");
        r.firstCentre = QStringLiteral("CC3");
        r.lastCentre = QStringLiteral("VNZ-Vanzari grup");
    });
    ShowCC(request, kNow);
    const platform::report::Document& doc = *previewed(responder);
    // Title order again: Magazin, Productie 1, Vanzari, Zeta. The centre is printed as the line
    // stores it, hence the small letters of prd01.
    EXPECT_EQ(texts(doc, "txtContAntet"), (QStringList{"VNZ01", "prd01", "CC3", "CC9"}));
    EXPECT_EQ(texts(doc, "txtContD"), (QStringList{"704", "704", "628", "628"}));
    // -80 for VNZ01, -7 for prd01, 45 for CC3 and 1 for CC9 make -41. Letting in VO1 would give
    // -50, and letting in 8035 would give -36.
    EXPECT_EQ(texts(doc, "lblTotalSold"), QStringList{"-41,00"});
}

// Levels and grand totals have to come from one state of the data; otherwise a note written during
// the run could appear in one and not in the other.
TEST_F(CostCentreLedger, ANotePostedMeanwhileIsInNeitherTheLevelsNorTheGrandTotals) {
    // Writes through a handle of its own, as another user of the same database would, and not
    // through the fixture's connection. It is passed to ShowCC as a callback, so the write takes
    // place within that call.
    const auto post = [&] {
        platform::db::PrivateHandle other = platform::db::openPrivate(logged.company.path(), false);
        platform::db::runPrivate(
            other.get(),
            "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, DEBIT, CREDIT, CODBUG, "
            "COD, DEVDEBIT, DEVCREDIT) VALUES (20, 1, 'JD', '2024-03-20', '6022', 1000, 0, 'CC1', "
            "'LEI', 0, 0), (20, 2, 'JD', '2024-03-20', '628', 0, 1000, 'CC3', 'LEI', 0, 0)");
    };
    platform::ScriptedResponder responder;
    CostCentreLedgerRequest request = march();
    ShowCC(request, kNow, post);
    const platform::report::Document& doc = *previewed(responder);
    EXPECT_EQ(texts(doc, "txtDebitCont"), (QStringList{"187,00", "45,00"}));
    EXPECT_EQ(texts(doc, "lblTotalDebit"), QStringList{"232,00"});
    EXPECT_FALSE(texts(doc, "txtNDI").contains(QStringLiteral("20")));

    // The note was written: the next run has it in both.
    ShowCC(request, kNow);
    // These figures also prove that the callback ran: CC1's debit grows by 1000 to 1.187 and the
    // total credit from 20 to 1.020. CC3's debit stays at 45 because its side of the note is a
    // credit.
    const platform::report::Document& next = *previewed(responder);
    EXPECT_EQ(texts(next, "txtDebitCont"), (QStringList{"1.187,00", "45,00"}));
    EXPECT_EQ(texts(next, "lblTotalDebit"), QStringList{"1.232,00"});
    EXPECT_EQ(texts(next, "lblTotalCredit"), QStringList{"1.020,00"});
}

}  // namespace
