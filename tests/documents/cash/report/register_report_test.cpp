#include <gtest/gtest.h>

#include "documents/cash/report/CashRegister.h"
#include "documents/cash/report/RegisterFixture.h"
#include "platform/MessageCodes.h"

using cash::report::showCashRegister;
using platform::DialogRequest;

namespace {

using RegisterReport = cashreporttest::RegisterFixture;

// The lines of 5311, "5311 " and its analytic 5311.01 in date order, numbered across the days but
// for the line whose NRLINIE is 0, the balance carried from the opening balance as printed, each
// day closed with its sums and the balance after its last line.
TEST_F(RegisterReport, NumbersLinesAndCarriesTheBalanceFromTheOpeningAsPrinted) {
    showCashRegister(env, march(QStringLiteral("5311-Casa in lei")));
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(responder.last().title, QStringLiteral("Listare Registru Casa"));
    const platform::report::Document* page = previewed();
    ASSERT_NE(page, nullptr);

    EXPECT_EQ(texts(*page, QStringLiteral("lblUnitate")), QStringList{"CASA TEST SRL"});
    EXPECT_EQ(texts(*page, QStringLiteral("lblTitlu")), QStringList{"REGISTRU DE CASA"});
    EXPECT_EQ(texts(*page, QStringLiteral("lblContCasa")), QStringList{"5311"});
    EXPECT_EQ(texts(*page, QStringLiteral("lblContextLucru")),
              QStringList{"De la: 01.03.2024   la: 31.03.2024"});
    // 500.004 and 3333 before the period; the first line adds to 3.833,00.
    EXPECT_EQ(texts(*page, QStringLiteral("lblSoldAnterior")), QStringList{"3.833,00"});

    EXPECT_EQ(texts(*page, QStringLiteral("txtNrActCasa")),
              (QStringList{"CH1", "DP1", "CH9", "DP2", "CH2", "DP3", "CH3"}));
    EXPECT_EQ(texts(*page, QStringLiteral("txtNrCrt")),
              (QStringList{"1", "0", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(texts(*page, QStringLiteral("txtSold")),
              (QStringList{"3.843,00", "3.743,00", "11.520,00", "11.470,00", "11.670,00",
                           "11.610,00", "11.615,00"}));
    EXPECT_EQ(texts(*page, QStringLiteral("txtIncasari")),
              (QStringList{"10,00", "0,00", "7.777,00", "0,00", "200,00", "0,00", "5,00"}));
    EXPECT_EQ(texts(*page, QStringLiteral("txtZi")),
              (QStringList{"01", "01", "02", "05", "05", "31", "31"}));
    EXPECT_EQ(texts(*page, QStringLiteral("txtLuna")), QStringList(7, QStringLiteral("03")));
    EXPECT_EQ(texts(*page, QStringLiteral("txtAn")), QStringList(7, QStringLiteral("2024")));

    // A time of day counts on its day: one total per day.
    EXPECT_EQ(texts(*page, QStringLiteral("txtData")),
              (QStringList{"01.03.2024", "02.03.2024", "05.03.2024", "31.03.2024"}));
    EXPECT_EQ(texts(*page, QStringLiteral("txtTotalIncasari")),
              (QStringList{"10,00", "7.777,00", "200,00", "5,00"}));
    EXPECT_EQ(texts(*page, QStringLiteral("txtTotalPlati")),
              (QStringList{"100,00", "0,00", "50,00", "60,00"}));
    EXPECT_EQ(texts(*page, QStringLiteral("txtTotalSold")),
              (QStringList{"3.743,00", "11.520,00", "11.670,00", "11.615,00"}));
    EXPECT_EQ(texts(*page, QStringLiteral("lblp1")), QStringList{"1"});
    EXPECT_EQ(texts(*page, QStringLiteral("lblCasier")), QStringList{"CASIER"});
    // The days' totals are the register's only totals.
    EXPECT_TRUE(testsupport::carriesListingHeading(
        *page, {"REGISTRU DE CASA", "CASA TEST SRL", "De la: 01.03.2024   la: 31.03.2024", {}}));
}

// An account takes the lines of its analytics, opening balance included, though it has none of
// its own in the period; an analytic alone is its own register (a typed code without "-" taken
// whole), and a root takes every account under it.
TEST_F(RegisterReport, AnAccountTakesItsAnalytics) {
    const struct {
        const char* account;
        QDate start;
        QDate end;
        QString opening;
        QStringList documents;
        QStringList closings;
    } cases[] = {
        {"5311-Casa in lei", QDate(2024, 1, 1), QDate(2024, 1, 31), "0,00", {"CH8"}, {"3.333,00"}},
        {"5311",
         QDate(2024, 1, 11),
         QDate(2024, 2, 29),
         "3.333,00",
         {"CH0", "DP0"},
         {"4.033,00", "3.833,00"}},
        {"5311.01", QDate(2024, 3, 1), QDate(2024, 3, 31), "3.333,00", {"CH9"}, {"11.110,00"}},
        {"531",
         QDate(2024, 1, 1),
         QDate(2024, 2, 15),
         "0,00",
         {"CH8", "E0"},
         {"3.333,00", "3.531,00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.account);
        cash::report::CashRegisterRequest request = march(QString::fromLatin1(c.account));
        request.start = c.start;
        request.end = c.end;
        responder.clear();
        showCashRegister(env, request);
        const platform::report::Document* page = previewed();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(texts(*page, QStringLiteral("lblSoldAnterior")), QStringList{c.opening});
        EXPECT_EQ(texts(*page, QStringLiteral("txtNrActCasa")), c.documents);
        EXPECT_EQ(texts(*page, QStringLiteral("txtTotalSold")), c.closings);
    }
}

// In a currency: the currency amounts of that currency's lines, opening balance included.
TEST_F(RegisterReport, ACurrencyRegisterReadsThatCurrencysAmounts) {
    showCashRegister(env, march(QStringLiteral("5314-Casa in valuta"), QStringLiteral("EUR-Euro")));
    const platform::report::Document* page = previewed();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(texts(*page, QStringLiteral("lblContextLucru")),
              QStringList{"De la: 01.03.2024   la: 31.03.2024    in Deviza EUR"});
    EXPECT_EQ(texts(*page, QStringLiteral("lblSoldAnterior")), QStringList{"40,00"});
    EXPECT_EQ(texts(*page, QStringLiteral("txtNrActCasa")), (QStringList{"E1", "E2"}));
    EXPECT_EQ(texts(*page, QStringLiteral("txtIncasari")), (QStringList{"100,00", "0,00"}));
    EXPECT_EQ(texts(*page, QStringLiteral("txtPlati")), (QStringList{"0,00", "30,00"}));
    EXPECT_EQ(texts(*page, QStringLiteral("txtSold")), (QStringList{"140,00", "110,00"}));
    EXPECT_EQ(texts(*page, QStringLiteral("txtTotalSold")), (QStringList{"140,00", "110,00"}));

    // The same account in lei reads every line's lei amounts.
    responder.clear();
    showCashRegister(env, march(QStringLiteral("5314")));
    page = previewed();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(texts(*page, QStringLiteral("lblSoldAnterior")), QStringList{"4.698,00"});
    EXPECT_EQ(texts(*page, QStringLiteral("txtNrActCasa")), (QStringList{"E1", "E2", "U1"}));
    EXPECT_EQ(texts(*page, QStringLiteral("txtTotalSold")), (QStringList{"5.195,50", "5.078,00"}));
}

// A period without lines gives the message and no report, although the opening balance is not
// 0; the message, a refusal or an error leave no result open, so the next run goes on.
TEST_F(RegisterReport, EmptyPeriodsRefusalsAndErrorsEndTheRunWithTheirMessage) {
    cash::report::CashRegisterRequest april = march(QStringLiteral("5311"));
    april.start = QDate(2024, 4, 2);
    april.end = QDate(2024, 4, 30);
    cash::report::CashRegisterRequest noAccount = march(QString());
    cash::report::CashRegisterRequest reversed = march(QStringLiteral("5311"));
    reversed.start = QDate(2024, 4, 1);
    const struct {
        const char* name;
        cash::report::CashRegisterRequest request;
        QString text;
        QString icon;
    } cases[] = {
        {"empty period", april,
         QStringLiteral("Nu exista inregistrari in perioada 02.04.2024 - "
                        "30.04.2024"),
         QString()},
        {"no account", noAccount, QStringLiteral("Rog selectati un Cont"),
         QStringLiteral("exclamation")},
        {"reversed dates", reversed,
         QStringLiteral("Data de inceput trebuie sa fie mai mica ca cea de sfarsit sau ca cea "
                        "prezenta"),
         QStringLiteral("information")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        responder.clear();
        showCashRegister(env, c.request);
        ASSERT_EQ(responder.requests().size(), 1u);
        EXPECT_EQ(responder.last().kind, DialogRequest::Kind::ProgramMessage);
        EXPECT_EQ(responder.last().text, c.text);
        EXPECT_EQ(responder.last().icon, c.icon);
        responder.clear();
        showCashRegister(env, march(QStringLiteral("5311")));
        EXPECT_NE(previewed(), nullptr);
    }

    // A file that cannot be read: the standard report naming the routine and the window.
    db.execute(QStringLiteral("ALTER TABLE Vu_LINII RENAME TO Vu_LINII_old"));
    responder.clear();
    showCashRegister(env, march(QStringLiteral("5311")));
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_TRUE(responder.last().text.contains(
        QStringLiteral("in procedura cmdOk_Click din Form frmRapRegCasa")))
        << responder.last().text.toStdString();
    db.execute(QStringLiteral("ALTER TABLE Vu_LINII_old RENAME TO Vu_LINII"));
    responder.clear();
    showCashRegister(env, march(QStringLiteral("5311")));
    EXPECT_NE(previewed(), nullptr);
}

// The year reopening's note of 1 January (DOC "REDESCHIDERE", of any letter case) is the balance
// before a period starting that day, in lei and in a currency, and no receipt of the day; from a
// later day it stands before the period as any earlier line.
TEST_F(RegisterReport, TheOpeningNoteIsTheBalanceBeforeAPeriodStartingOnItsDay) {
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, EXPL, DOC, DEBIT, CREDIT, "
        "COD, DEVDEBIT, DEVCREDIT) VALUES "
        "(20, 1, 'OD', '2025-01-01', '5311.02', 'REDESCHIDERE', 'REDESCHIDERE', 1000, 0, 'LEI', "
        "0, 0),"
        "(20, 2, 'OD', '2025-01-01', '5314.02', 'REDESCHIDERE', 'Redeschidere', 497, 0, 'EUR', "
        "100, 0),"
        "(21, 1, 'CL', '2025-01-01', '5311.02', 'incasare', 'CH10', 50, 0, 'LEI', 0, 0),"
        "(22, 1, 'CL', '2025-01-02', '5311.02', 'plata', 'DP10', 0, 20, 'LEI', 0, 0),"
        "(23, 1, 'CV', '2025-01-03', '5314.02', 'euro', 'E10', 0, 99.5, 'EUR', 0, 20)"));
    const struct {
        const char* account;
        const char* currency;
        QDate start;
        QString opening;
        QStringList documents;
        QStringList receipts;
        QStringList closings;
    } cases[] = {
        {"5311.02",
         "",
         QDate(2025, 1, 1),
         "1.000,00",
         {"CH10", "DP10"},
         {"50,00", "0,00"},
         {"1.050,00", "1.030,00"}},
        {"5311.02", "", QDate(2025, 1, 2), "1.050,00", {"DP10"}, {"0,00"}, {"1.030,00"}},
        {"5314.02", "EUR-Euro", QDate(2025, 1, 1), "100,00", {"E10"}, {"0,00"}, {"80,00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.account);
        cash::report::CashRegisterRequest request =
            march(QLatin1String(c.account), QLatin1String(c.currency));
        request.start = c.start;
        request.end = QDate(2025, 1, 31);
        responder.clear();
        showCashRegister(env, request);
        const platform::report::Document* page = previewed();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(texts(*page, QStringLiteral("lblSoldAnterior")), QStringList{c.opening});
        EXPECT_EQ(texts(*page, QStringLiteral("txtNrActCasa")), c.documents);
        EXPECT_EQ(texts(*page, QStringLiteral("txtTotalIncasari")), c.receipts);
        EXPECT_EQ(texts(*page, QStringLiteral("txtTotalSold")), c.closings);
    }
}

// Two runs in a row both number from 1 and start from their own opening balance.
TEST_F(RegisterReport, EachRunStartsAfresh) {
    cash::report::CashRegisterRequest fromFifth = march(QStringLiteral("5311"));
    fromFifth.start = QDate(2024, 3, 5);
    showCashRegister(env, march(QStringLiteral("5311")));
    responder.clear();
    showCashRegister(env, fromFifth);
    const platform::report::Document* page = previewed();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(texts(*page, QStringLiteral("lblSoldAnterior")), QStringList{"11.520,01"});
    EXPECT_EQ(texts(*page, QStringLiteral("txtNrCrt")), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(texts(*page, QStringLiteral("txtSold")).first(), QStringLiteral("11.470,01"));
}

}  // namespace
