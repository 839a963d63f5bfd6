/*
 * Checks the cash flow report from the journal lines up to the printed page. Each test writes
 * lines into a company's database through one connection, runs showCashFlow over a second one held
 * by the data environment, and reads the result back from the dialog request the scripted
 * responder has kept. The page is compared control by control as lists of texts, and some tests
 * also check the opening and closing balances the call returns. The responder gathers requests
 * across runs, so the tests that run the report repeatedly clear it before each run they count.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "data/DataEnv.h"
#include "management/ui/CashFlowRun.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "support/LoggedInCompany.h"
#include "support/QStringPrint.h"
#include "support/ReportTexts.h"

using management::ui::showCashFlow;
using platform::DialogRequest;
using platform::Variant;

namespace {

// A journal line of the fixture: Null code and document where they are null.
struct Line {
    // Kept as text so that a case can give a time of day, such as "2024-12-31 15:30:00", and test
    // that the last day counts to its end.
    const char* date;
    const char* account;
    double debit;
    double credit;
    const char* code;
    // Null unless given, so that the cases which don't concern the reopening can leave it out.
    const char* doc = nullptr;
};

// Keeps Null and the empty text apart: nullptr is stored as Null, "" as an empty string. The case
// of lines without a code uses both and expects them in the same row.
platform::Variant textOrNull(const char* text) {
    return text ? Variant(QString::fromLatin1(text)) : Variant::null();
}

// A company "FLUX TEST SRL" with the treasury codes "T1" and "T2" and the cost centre "C1".
class CashFlow : public ::testing::Test {
protected:
    CashFlow() : db(logged.company.path()) {
        db.execute(QStringLiteral("UPDATE Vu_Info SET DENUMIRE = 'FLUX TEST SRL'"));
        db.execute(
            QStringLiteral("INSERT INTO vu_cc (COD, TITLU, UTILIZABIL, TIP) VALUES "
                           "('T1', 'Incasari clienti', 'D', 'T'), "
                           "('T2', 'Plati furnizori', 'D', 'T'), "
                           "('C1', 'Centru', 'D', ' ')"));
        // The report reads through this connection while the fixture writes through db; both must
        // point at the same company folder, or the report wouldn't see the lines added.
        env.setConnectionString(testsupport::connectionText(logged.company.path()));
    }

    // Replaces the whole journal rather than adding to it, so a test can call it once per case and
    // the balances depend on that case's lines alone.
    void add(const std::vector<Line>& lines) {
        db.execute(QStringLiteral("DELETE FROM Vu_LINII"));
        // Gives each line its own NDI (1, 2, 3...) while NRLINIE stays 1, so lines alike in day,
        // account, code and amount are still separate records.
        int number = 0;
        for (const Line& l : lines)
            db.execute(
                QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, "
                               "DEBIT, CREDIT, CODTREZO, DOC, COD) VALUES (?, 1, 'BL', ?, ?, ?, "
                               "?, ?, ?, 'LEI')"),
                {++number, QString::fromLatin1(l.date), QString::fromLatin1(l.account), l.debit,
                 l.credit, textOrNull(l.code), textOrNull(l.doc)});
    }

    const platform::report::Document* previewed() const {
        return testsupport::lastPreview(responder);
    }
    // Collects a control's texts over all pages in print order, one entry for each time it is
    // printed. It dereferences the preview without a check, so a run that ended in a message has
    // no page to read here.
    QStringList texts(const QString& control) const {
        return testsupport::controlTexts(*previewed(), control);
    }

    // Declared before db because the constructor opens db from this member's path, and members are
    // built in the order of declaration.
    testsupport::LoggedInCompany logged;
    platform::db::Connection db;
    data::DataEnv env;
    platform::ScriptedResponder responder;
};

const QDate kStart(2024, 1, 1);
const QDate kEnd(2024, 12, 31);

// The year 2024: the balances before it (with the reopening's lines of its first day) and at its
// end, one detail row per day, treasury code, account and single line's debit (receipts by that
// debit, largest first, ties by day, code and account; payments after them), each with its
// code's title, code, receipts, payments and unmasked balance, the lines without a known code in
// one last row, and the footer's sums: the opening balance and the footer's balance make the
// closing one.
TEST_F(CashFlow, PrintsTheMovementsBetweenTheBalances) {
    // In the second case the two debits of 100 share day, code and account and merge into a row of
    // 200,00, while 250 keeps its own row; the credits 40 and 60 both have debit 0 and merge into
    // 100,00 after the receipts. In the third, "t1" takes the title of "T1" and stands between
    // "T1" and "T2".
    const struct {
        const char* name;
        std::vector<Line> lines;
        // One entry per detail row, except that codes is one shorter where the last row gathers
        // the lines without a known code: that row has a title but prints no code. A row's balance
        // is its receipts less its payments, as 60,00 - 500,00 = -440,00.
        QStringList titles, codes, receipts, payments, balances;
        // Opening plus totalBalance gives closing: in the first case 50 + (100 - 30) = 120, the
        // line of 2025 left out. In the reopening case the opening is 800 + 40 = 840, and 840 + 5
        // - 115 = 730; the reopening line of 1 February counts as a receipt because it isn't on
        // the first day.
        QString opening, totalReceipts, totalPayments, totalBalance, closing;
    } cases[] = {
        {"the period's bounds, a time of day on the last day",
         {{"2023-12-31 23:59:00", "5311", 50, 0, nullptr},
          {"2024-01-01 08:00:00", "5121", 100, 0, "T1"},
          {"2024-12-31 15:30:00", "5121", 0, 30, "T1"},
          {"2025-01-01", "5121", 0, 1000, "T1"}},
         {"Incasari clienti", "Incasari clienti"},
         {"T1", "T1"},
         {"100,00", "0,00"},
         {"0,00", "30,00"},
         {"100,00", "-30,00"},
         "50,00",
         "100,00",
         "30,00",
         "70,00",
         "120,00"},
        {"receipts by the single line's debit, payments after every receipt",
         {{"2024-03-05", "5121", 100, 0, "T1"},
          {"2024-03-05", "5121", 100, 0, "T1"},
          {"2024-03-05", "5121", 250, 0, "T1"},
          {"2024-03-05", "5121", 0, 40, "T1"},
          {"2024-03-05", "5121", 0, 60, "T1"},
          {"2024-06-01", "5121", 10, 0, "T1"}},
         {"Incasari clienti", "Incasari clienti", "Incasari clienti", "Incasari clienti"},
         {"T1", "T1", "T1", "T1"},
         {"250,00", "200,00", "10,00", "0,00"},
         {"0,00", "0,00", "0,00", "100,00"},
         {"250,00", "200,00", "10,00", "-100,00"},
         "0,00",
         "460,00",
         "100,00",
         "360,00",
         "360,00"},
        {"equal debits by day, code and account; a code of any kind",
         {{"2024-02-01", "5124", 70, 0, "T2"},
          {"2024-02-01", "5121", 70, 0, "T1"},
          {"2024-02-01", "5311", 70, 0, "C1"},
          {"2024-01-15", "5314", 70, 0, "T2"},
          {"2024-02-01", "5124", 70, 0, "t1"}},
         {"Plati furnizori", "Centru", "Incasari clienti", "Incasari clienti", "Plati furnizori"},
         {"T2", "C1", "T1", "t1", "T2"},
         {"70,00", "70,00", "70,00", "70,00", "70,00"},
         {"0,00", "0,00", "0,00", "0,00", "0,00"},
         {"70,00", "70,00", "70,00", "70,00", "70,00"},
         "0,00",
         "350,00",
         "0,00",
         "350,00",
         "350,00"},
        {"lines without a code or with an unknown one: one row of their own, last",
         {{"2023-06-30", "5124", 500, 0, nullptr},
          {"2023-06-30", "5124", 0, 20, "ZZ"},
          {"2024-05-02", "5124", 0, 300, ""},
          {"2024-07-09", "5311", 60, 0, "ZZ"},
          {"2024-05-02", "5124", 0, 200, nullptr},
          {"2024-05-02", "5121.01", 0, 100, "T2"}},
         {"Plati furnizori", "Fara cod de trezorerie"},
         {"T2"},
         {"0,00", "60,00"},
         {"100,00", "500,00"},
         {"-100,00", "-440,00"},
         "480,00",
         "60,00",
         "600,00",
         "-540,00",
         "-60,00"},
        {"the reopening's lines of the first day in the opening balance, other lines of it in the "
         "detail",
         {{"2024-01-01", "5121", 800, 0, nullptr, "REDESCHIDERE"},
          {"2024-01-01", "5311.01", 40, 0, nullptr, "Redeschidere"},
          {"2024-01-01", "5121", 0, 100, "T2", "OP 1"},
          {"2024-01-01 10:00:00", "5311", 0, 15, nullptr, "Chitanta"},
          {"2024-02-01", "5121", 5, 0, nullptr, "REDESCHIDERE"}},
         {"Plati furnizori", "Fara cod de trezorerie"},
         {"T2"},
         {"0,00", "5,00"},
         {"100,00", "15,00"},
         {"-100,00", "-10,00"},
         "840,00",
         "5,00",
         "115,00",
         "-110,00",
         "730,00"},
        {"accounts 512, 5125 and 5312 nowhere",
         {{"2023-01-10", "512", 1000, 0, "T1"},
          {"2024-01-10", "512", 1000, 0, "T1"},
          {"2024-01-10", "5125", 1000, 0, "T1"},
          {"2024-01-10", "5312", 0, 1000, "T1"},
          {"2023-01-10", "5312", 1000, 0, "T1"},
          {"2024-01-10", "5314", 5, 0, "T1"}},
         {"Incasari clienti"},
         {"T1"},
         {"5,00"},
         {"0,00"},
         {"5,00"},
         "0,00",
         "5,00",
         "0,00",
         "5,00",
         "5,00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        add(c.lines);
        // Drops the previous case's preview, so that the count of one request and the texts read
        // below belong to this run.
        responder.clear();
        const auto balances = showCashFlow(env, kStart, kEnd);
        ASSERT_TRUE(balances.has_value());
        ASSERT_EQ(responder.requests().size(), 1u);
        EXPECT_EQ(responder.last().kind, DialogRequest::Kind::Preview);
        EXPECT_EQ(responder.last().title, QStringLiteral("Listare Cash Flow"));
        ASSERT_NE(previewed(), nullptr);
        EXPECT_EQ(texts(QStringLiteral("txtExplicatie")), c.titles);
        EXPECT_EQ(texts(QStringLiteral("Text1")), c.codes);
        EXPECT_EQ(texts(QStringLiteral("txtIncasari")), c.receipts);
        EXPECT_EQ(texts(QStringLiteral("txtPlati")), c.payments);
        EXPECT_EQ(texts(QStringLiteral("txtSold")), c.balances);
        // A list of one text also proves that the control is printed once in the whole document,
        // not once per page or row.
        EXPECT_EQ(texts(QStringLiteral("lblSoldAnterior")), QStringList{c.opening});
        EXPECT_EQ(texts(QStringLiteral("txtTotalIncasari")), QStringList{c.totalReceipts});
        EXPECT_EQ(texts(QStringLiteral("txtTotalPlati")), QStringList{c.totalPayments});
        EXPECT_EQ(texts(QStringLiteral("txtTotalSold")), QStringList{c.totalBalance});
        EXPECT_EQ(texts(QStringLiteral("lblSoldFinal")), QStringList{c.closing});
    }
}

// The fixed texts of the report header and footer, the window's captions and the page footer.
TEST_F(CashFlow, HeadsTheReportWithTheCompanyAndThePeriod) {
    // Three decimals, to show the rounding and the separators: 12345.678 prints as 12.345,68, in
    // the row's balance and in the total alike.
    add({{"2024-04-01", "5121", 12345.678, 0, "T1"}});
    showCashFlow(env, kStart, kEnd);
    ASSERT_NE(previewed(), nullptr);
    const struct {
        const char* control;
        QStringList shown;
    } expected[] = {
        {"lblUnitate", {"FLUX TEST SRL"}},
        {"lblTitlu", {"CASH FLOW"}},
        {"lblContextLucru", {"De la: 01.01.2024   la: 31.12.2024"}},
        {"lblExpl", {"Denumire"}},
        {"Label6", {"Cod"}},
        {"lblIncasari", {"Incasari"}},
        {"lblPlati", {"Plati"}},
        {"lblSold", {"Sold"}},
        {"Label1", {"Sold precedent"}},
        {"lblTotalZi", {"TOTAL PERIOADA"}},
        {"Label2", {"SOLD FINAL"}},
        {"txtTotalIncasari", {"12.345,68"}},
        {"txtSold", {"12.345,68"}},
        {"lblPageMessage", {"Editat de Tavelo Dureska"}},
        {"lblPag", {"Pagina:"}},
        {"Label3", {"1"}},
        {"Label5", {"/"}},
        {"Label4", {"1"}},
    };
    for (const auto& e : expected) EXPECT_EQ(texts(QLatin1String(e.control)), e.shown) << e.control;
}

// A run of a hundred rows takes three pages, each numbered of three.
TEST_F(CashFlow, NumbersThePagesOfTheRun) {
    std::vector<Line> lines;
    // Owns the date texts: Line holds bare pointers, so these must outlive lines. A pointer into
    // the temporary made by toLatin1() would dangle as soon as the statement ended.
    std::vector<QByteArray> days;
    for (int i = 0; i < 100; ++i)
        days.push_back(kStart.addDays(i).toString(Qt::ISODate).toLatin1());
    // A different day for each line keeps any two from merging, so a hundred lines give a hundred
    // rows. The days run from 1 January to 9 April 2024, all within the period.
    for (int i = 0; i < 100; ++i) lines.push_back({days[i].constData(), "5311", 1.0 + i, 0, "T1"});
    add(lines);
    showCashFlow(env, kStart, kEnd);
    ASSERT_NE(previewed(), nullptr);
    ASSERT_EQ(previewed()->pages.size(), 3u);
    EXPECT_EQ(texts(QStringLiteral("lblPag")), QStringList(3, QStringLiteral("Pagina:")));
    EXPECT_EQ(texts(QStringLiteral("Label3")), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(texts(QStringLiteral("Label5")), QStringList(3, QStringLiteral("/")));
    EXPECT_EQ(texts(QStringLiteral("Label4")), QStringList(3, QStringLiteral("3")));
    // Counted over the three pages together, so a row lost or repeated at a page break would show.
    EXPECT_EQ(texts(QStringLiteral("txtIncasari")).size(), 100);
    EXPECT_TRUE(testsupport::carriesListingHeading(
        *previewed(),
        {"CASH FLOW", "FLUX TEST SRL", "De la: 01.01.2024   la: 31.12.2024", "TOTAL PERIOADA"}));
}

// The message only where no treasury line moved and both balances are 0 in bani, or where the
// period starts after it ends; a period without movements but with a balance shows its page.
// Both balances are computed all the same.
TEST_F(CashFlow, TheMessageOnlyWithoutMovementsOrBalances) {
    // The running balance is 0.004 from June 2022, 50.004 at the end of 2023, 30.004 after 1
    // March, 25.004 after 10 December and 32.004 after 31 December 2024. The 0.004 is less than
    // half a ban: it rounds away on the page but stays in the returned balances.
    add({{"2022-06-01", "5311", 0.004, 0, nullptr},
         {"2023-12-31", "5311", 50, 0, "T1"},
         {"2024-03-01", "5121", 0, 20, nullptr},
         {"2024-12-10", "5311", 0, 5, nullptr},
         {"2024-12-31", "5121", 7, 0, "T1"}});
    const struct {
        const char* name;
        QDate start, end;
        QString message;  // none: the page
        // Opening is the balance before start, closing the one through end, each computed by
        // itself. With the dates reversed, opening is thus the balance before 31 December (25.004)
        // and closing the one through 1 January (50.004).
        double opening, closing;
    } cases[] = {
        {"no movement, balances 0 in bani", QDate(2022, 7, 1), QDate(2023, 6, 30),
         QStringLiteral("Nu exista inregistrari in perioada 01.07.2022 - 30.06.2023"), 0.004,
         0.004},
        {"start after end", QDate(2024, 12, 31), QDate(2024, 1, 1),
         QStringLiteral("Nu exista inregistrari in perioada 31.12.2024 - 01.01.2024"), 25.004,
         50.004},
        {"no movement, a balance", QDate(2025, 1, 1), QDate(2025, 3, 31), {}, 32.004, 32.004},
        {"movements without a treasury code",
         QDate(2024, 1, 1),
         QDate(2024, 12, 30),
         {},
         50.004,
         25.004},
    };
    // The order of the cases matters: the checks after the loop read the page left by the last
    // one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        responder.clear();
        const auto balances = showCashFlow(env, c.start, c.end);
        // A run ends in either the page or the message, so exactly one request is expected in both
        // branches.
        ASSERT_EQ(responder.requests().size(), 1u);
        if (c.message.isEmpty()) {
            EXPECT_EQ(responder.last().kind, DialogRequest::Kind::Preview);
        } else {
            EXPECT_EQ(responder.last().kind, DialogRequest::Kind::ProgramMessage);
            EXPECT_EQ(responder.last().text, c.message);
            EXPECT_EQ(responder.last().buttons, 0);
            EXPECT_EQ(responder.last().icon, QString());
        }
        ASSERT_TRUE(balances.has_value());
        // The tolerance is far below 0.004, so a balance rounded to two decimals before being
        // returned would fail here.
        EXPECT_NEAR(balances->opening, c.opening, 1e-9);
        EXPECT_NEAR(balances->closing, c.closing, 1e-9);
    }
    // The page of the last case: 50.004 prints as 50,00, the payments 20 and 5 without a code fall
    // into one row, and 50.004 - 25 = 25.004 prints as 25,00. The receipt of 31 December lies
    // outside that period.
    EXPECT_EQ(texts(QStringLiteral("txtExplicatie")), QStringList{"Fara cod de trezorerie"});
    EXPECT_EQ(texts(QStringLiteral("lblSoldAnterior")), QStringList{"50,00"});
    EXPECT_EQ(texts(QStringLiteral("txtTotalSold")), QStringList{"-25,00"});
    EXPECT_EQ(texts(QStringLiteral("lblSoldFinal")), QStringList{"25,00"});
}

// A failure names the routine, the window and the step's line; the results are closed, so that
// the next run goes on.
TEST_F(CashFlow, AFailureIsReportedWithItsLine) {
    add({{"2024-02-01", "5121", 10, 0, "T1"}});
    // Each table is read at a different step, so hiding one at a time makes the run fail at a
    // different line of the routine.
    const struct {
        const char* table;
        const char* line;
    } cases[] = {{"Vu_RULAJE", "Linia: 150"}, {"vu_cc", "Linia: 430"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        // Renaming makes the report's query fail while the table keeps its rows, so renaming it
        // back restores the data for the second run.
        db.execute(QStringLiteral("ALTER TABLE %1 RENAME TO Ascuns").arg(QLatin1String(c.table)));
        responder.clear();
        // A failed run returns no balances, unlike a run that ends in the message about missing
        // records.
        EXPECT_FALSE(showCashFlow(env, kStart, kEnd).has_value());
        ASSERT_EQ(responder.requests().size(), 1u);
        EXPECT_TRUE(responder.last().text.contains(
            QStringLiteral("in procedura cmdOK_Click din Form frmRapCashFlow ") +
            QLatin1String(c.line)))
            << responder.last().text.toStdString();
        db.execute(QStringLiteral("ALTER TABLE Ascuns RENAME TO %1").arg(QLatin1String(c.table)));
        responder.clear();
        // Runs on the same environment as the failed call, so results left open by the failure
        // would get in the way here.
        showCashFlow(env, kStart, kEnd);
        EXPECT_EQ(texts(QStringLiteral("txtIncasari")), QStringList{"10,00"});
    }
}

}  // namespace
