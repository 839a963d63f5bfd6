/*
 * Runs the balance query against a small journal in a temporary company and compares the rows, as
 * text, with sums worked out by hand. The fixture writes the chart, the partners and the journal
 * lines through one connection; a test may add or change lines there before it asks. The helper
 * queries start from the synthetic balance of 2024, which a test narrows or turns into a partner
 * balance. The expected figures are sums over the shared journal, so changing one of its lines can
 * move results in several tests.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <tuple>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "reports/BalanceQuery.h"
#include "support/QStringPrint.h"
#include "support/TempCompany.h"

using platform::db::Connection;
using reports::BalanceQuery;

namespace {

// One journal: reopening lines in three letter cases (two on the next year's first day), a line
// with a time of day on the day before a mid-month start, a line without document, lines of
// partners under 401, 4011 and 401.01, a line of a partner on another account, one in euro, one
// on an account the chart lacks, and an account whose debit equals its credit.
const char* const kLines =
    "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT, DOC, TERT, CODBUG, COD, "
    "DEVDEBIT, DEVCREDIT) VALUES "
    "(1, 1, '2024-01-01', '401', 0, 500, 'REDESCHIDERE', 1, NULL, 'LEI', 0, 0),"
    "(2, 1, '2023-12-20', '5121', 70, 0, 'F0', NULL, NULL, 'LEI', 0, 0),"
    "(3, 1, '2024-03-15 10:30:00', '401', 200, 0, 'OP1', 1, 'CC1', 'LEI', 0, 0),"
    "(3, 2, '2024-03-15', '5121', 0, 200, 'OP1', NULL, NULL, 'LEI', 0, 0),"
    "(4, 1, '2024-06-30', '4011', 0, 300, 'F2', 2, NULL, 'EUR', 0, 60),"
    "(4, 2, '2024-06-30', '6021', 300, 0, 'F2', NULL, NULL, 'LEI', 0, 0),"
    "(5, 1, '2025-01-01', '401', 0, 40, 'Redeschidere', 1, NULL, 'LEI', 0, 0),"
    "(6, 1, '2024-05-05', '708', 0, 9, 'F4', NULL, NULL, 'LEI', 0, 0),"
    "(7, 1, '2024-07-01', '512', 100, 100, 'X', NULL, NULL, 'LEI', 0, 0),"
    "(8, 1, '2024-02-01', '5121', 10, 0, NULL, NULL, NULL, 'LEI', 0, 0),"
    "(9, 1, '2025-01-01', '409', 0, 25, 'redeschidere', NULL, NULL, 'LEI', 0, 0),"
    "(10, 1, '2024-08-01', '401.01', 0, 15, 'F3', 3, NULL, 'LEI', 0, 0),"
    "(11, 1, '2024-08-01', '411', 99, 0, 'F5', 1, NULL, 'LEI', 0, 0),"
    "(12, 1, '2024-09-01', '473', 50, 50, 'F6', NULL, NULL, 'LEI', 0, 0)";

class BalanceQueryTest : public ::testing::Test {
protected:
    BalanceQueryTest() : db(company.path()) {
        // Emptied first so that the chart holds just the ten codes below. The journal's 708 is not
        // among them: its credit of 9 gives no account row, yet counts in the partner balance
        // under an empty root.
        db.execute(QStringLiteral("DELETE FROM vu_PC"));
        for (const char* cont :
             {"401", "4011", "401.01", "409", "411", "473", "512", "5121", "602", "6021"})
            db.execute(QStringLiteral("INSERT INTO vu_PC (CONT, TITLU) VALUES (?, ?)"),
                       {QString::fromLatin1(cont), QStringLiteral("Cont ") + cont});
        // Codes and names run in opposite order for the first two partners (1 is BETA, 2 is ALFA),
        // so rows sorted by code cannot pass for rows sorted by name.
        db.execute(
            QStringLiteral("INSERT INTO Vu_TER (COD, NUME, CODVECHI) VALUES "
                           "(1, 'BETA', 'B1'), (2, 'ALFA', 'A2'), (3, 'GAMA', NULL)"));
        db.execute(QString::fromLatin1(kLines));
    }

    // Every row as its fields joined by "|", Null as "-".
    QStringList rows(const BalanceQuery& q) {
        QStringList shown;
        for (platform::db::Recordset r = reports::balanceRows(db, q); !r.eof(); r.moveNext()) {
            QStringList fields;
            // The field count comes from the recordset because the forms differ: an account row
            // has ten fields, ending in the title, a partner row eleven, ending in NUME and
            // CODVECHI.
            for (int f = 0; f < r.fieldCount(); ++f)
                fields << (r.value(f).isNull() ? QStringLiteral("-") : r.value(f).toText());
            shown << fields.join(QLatin1Char('|'));
        }
        return shown;
    }

    // Declared before db because members are built in this order and destroyed in reverse: the
    // path must exist when the connection is made, and the connection must go before the company
    // does.
    testsupport::TempCompany company;
    Connection db;
};

// The base that the tests alter. It leaves groupingLength at its default, under which the expected
// rows gather codes on their first three characters, so 5121 counts in 512 and 401.01 in 401.
BalanceQuery synthetic() {
    BalanceQuery q;
    q.openingBalances = true;
    q.lowerAccount = QStringLiteral("0");
    q.upperAccount = QStringLiteral("7ZZZZZZZZZZZZZ");
    q.start = QDate(2024, 1, 1);
    q.end = QDate(2024, 12, 31);
    return q;
}

// The balance of the partners under `root`.
BalanceQuery partnersUnder(const char* root) {
    BalanceQuery q = synthetic();
    q.partners = true;
    q.root = QLatin1String(root);
    return q;
}

// An account row reads code, then debit and credit for the opening, the period, the totals and the
// balance, then title. In the first case 401 opens with 500 credit, moves 200 debit and 300 + 15
// credit, and ends at 815 - 200 = 615 credit. The 70 debit of 2023 on 5121 is absent from the
// opening of 512 there, yet present in its total of 180 (70 + 110).
TEST_F(BalanceQueryTest, RowsByKindFormCurrencyCostCentreAndBounds) {
    const struct {
        const char* what;
        std::function<void(BalanceQuery&)> ask;
        QStringList expected;
    } cases[] = {
        {"synthetic, opening balances: the opening note, not the next year's; Null document in "
         "the period",
         [](BalanceQuery&) {},
         {"401|0|500|200|315|200|815|0|615|Cont 401", "411|0|0|99|0|99|0|99|0|Cont 411",
          "473|0|0|50|50|50|50|0|0|Cont 473", "512|0|0|110|300|180|300|0|120|Cont 512",
          "602|0|0|300|0|300|0|300|0|Cont 602"}},
        {"synthetic, turnovers before the start with the opening note of the first day",
         [](BalanceQuery& q) { q.openingBalances = false; },
         {"401|0|500|200|315|200|815|0|615|Cont 401", "411|0|0|99|0|99|0|99|0|Cont 411",
          "473|0|0|50|50|50|50|0|0|Cont 473", "512|70|0|110|300|180|300|0|120|Cont 512",
          "602|0|0|300|0|300|0|300|0|Cont 602"}},
        {"a period cut inside its first and last months",
         [](BalanceQuery& q) {
             // Starting on the 16th puts the line of 15 March 10:30 before the period, so its 200
             // shows in the totals but not in the period columns. The end leaves out the 300 of 30
             // June.
             q.start = QDate(2024, 3, 16);
             q.end = QDate(2024, 6, 29);
         },
         {"401|0|500|0|0|200|500|0|300|Cont 401", "512|0|0|0|0|80|200|0|120|Cont 512"}},
        {"the next year's first month: its reopening lines in any letter case open it",
         [](BalanceQuery& q) {
             // The opening credit of 401 is 540: 500 from the reopening line of 2024 plus the 40
             // dated on this first day, which therefore stays out of the period columns.
             q.start = QDate(2025, 1, 1);
             q.end = QDate(2025, 1, 31);
         },
         {"401|0|540|0|0|200|855|0|655|Cont 401", "409|0|25|0|0|0|25|0|25|Cont 409",
          "411|0|0|0|0|99|0|99|0|Cont 411", "473|0|0|0|0|50|50|0|0|Cont 473",
          "512|0|0|0|0|180|300|0|120|Cont 512", "602|0|0|0|0|300|0|300|0|Cont 602"}},
        {"one day",
         [](BalanceQuery& q) { q.start = q.end = QDate(2024, 3, 15); },
         {"401|0|500|200|0|200|500|0|300|Cont 401", "512|0|0|0|200|80|200|0|120|Cont 512"}},
        {"analytic, the bounds compared as texts: 401 keeps 401 but not 4011",
         [](BalanceQuery& q) {
             q.groupingLength = 16;
             q.lowerAccount = q.upperAccount = QStringLiteral("401");
         },
         {"401|0|500|200|0|200|500|0|300|Cont 401"}},
        {"analytic on the longest code",
         [](BalanceQuery& q) {
             // Six characters is the length of 401.01, which must come through whole. As text, 401
             // sorts before the lower bound and drops out, while 401.01 and 4011 fall between the
             // bounds.
             q.groupingLength = 6;
             q.lowerAccount = QStringLiteral("401.");
             q.upperAccount = QStringLiteral("402");
         },
         {"401.01|0|0|0|15|0|15|0|15|Cont 401.01", "4011|0|0|0|300|0|300|0|300|Cont 4011"}},
        {"one cost centre",
         [](BalanceQuery& q) { q.costCentre = QStringLiteral("CC1"); },
         {"401|0|0|200|0|200|0|200|0|Cont 401"}},
        {"in euro: the currency's lines and amounts",
         [](BalanceQuery& q) {
             q.inCurrency = true;
             q.currency = QStringLiteral("EUR");
         },
         {"401|0|0|0|60|0|60|0|60|Cont 401"}},
        {"in a currency not picked", [](BalanceQuery& q) { q.inCurrency = true; }, {}},
        {"grouping length 0", [](BalanceQuery& q) { q.groupingLength = 0; }, {}},
        {"partners under 401: 401, 4011 and 401.01, by name",
         [](BalanceQuery& q) {
             // Partner 1 ends at 500 - 200 = 300 credit; its 99 on 411 lies outside the root.
             // Lines on 4011 and 401.01 count because their codes begin with 401.
             q.partners = true;
             q.root = QStringLiteral("401");
         },
         {"2|0|0|0|300|0|300|0|300|ALFA|A2", "1|0|500|200|0|200|500|0|300|BETA|B1",
          "3|0|0|0|15|0|15|0|15|GAMA|-"}},
        {"partners under an empty root: every account, the lines without partner last",
         [](BalanceQuery& q) { q.partners = true; },
         {"2|0|0|0|300|0|300|0|300|ALFA|A2", "1|0|500|299|0|299|500|0|201|BETA|B1",
          "3|0|0|0|15|0|15|0|15|GAMA|-", "-|0|0|460|359|530|359|171|0|Fara tert|-"}},
        {"a wildcard in the root is text",
         [](BalanceQuery& q) {
             // As a pattern the underscore would match 401 and return partners; taken literally,
             // it begins no code in the journal, so no row comes back.
             q.partners = true;
             q.root = QStringLiteral("40_");
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BalanceQuery q = synthetic();
        c.ask(q);
        EXPECT_EQ(rows(q), c.expected);
    }
}

// The days a period cuts, read account by account: an account the lines spell in two letter
// cases (its totals keep the first) counts every line; a line without partner counts on a row of
// its own.
TEST_F(BalanceQueryTest, PartnerCutDaysOfAnAccountInTwoLetterCases) {
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT, DOC, TERT, COD) "
        "VALUES (20, 1, '2024-04-10', '401x', 7, 0, 'A1', 2, 'LEI'), "
        "(21, 1, '2024-04-20', '401X', 5, 0, 'A2', 2, 'LEI'), "
        "(22, 1, '2024-06-05', '401x', 0, 3, 'A3', 2, 'LEI'), "
        "(23, 1, '2024-04-20', '401X', 100, 0, 'A4', NULL, 'LEI')"));
    BalanceQuery q = partnersUnder("401");
    // The period cuts April and June and covers May whole. For partner 2 the 7 of 10 April falls
    // before it, the 5 and the 3 inside, so the totals are 7 + 5 = 12 debit and 3 credit, the
    // balance 9.
    q.start = QDate(2024, 4, 15);
    q.end = QDate(2024, 6, 10);
    EXPECT_EQ(rows(q),
              (QStringList{"2|0|0|5|3|12|3|9|0|ALFA|A2", "1|0|500|0|0|200|500|0|300|BETA|B1",
                           "-|0|0|100|0|100|0|100|0|Fara tert|-"}));
}

// The partner rows add up to the accounts under their root, lines without partner on a row of
// their own with those of partner 0 and of a code without a partner record, whatever months the
// period covers whole or cuts.
TEST_F(BalanceQueryTest, PartnerRowsAddUpToTheirAccounts) {
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT, DOC, TERT, COD) "
        "VALUES (30, 1, '2024-08-10', '4111', 0, 500, 'CH1', NULL, 'LEI'), "
        "(31, 1, '2024-02-05', '411', 20, 0, 'CH2', NULL, 'LEI'), "
        "(32, 1, '2024-08-20', '4111', 100, 0, 'CH3', 0, 'LEI'), "
        "(33, 1, '2024-03-07', '411', 0, 30, 'CH4', 9, 'LEI')"));
    EXPECT_EQ(rows(partnersUnder("411")), (QStringList{"1|0|0|99|0|99|0|99|0|BETA|B1",
                                                       "-|0|0|120|530|120|530|0|410|Fara tert|-"}));
    // The six sums of the rows and their net balance.
    const auto totals = [this](const BalanceQuery& query) {
        std::array<double, 7> t{};
        for (platform::db::Recordset r = reports::balanceRows(db, query); !r.eof(); r.moveNext()) {
            for (int f = 0; f < 6; ++f) t[f] += r.value(f + 1).toDouble();
            // Balances are compared net because each row shows its own on one side. Over the whole
            // year under 411, partner 1 has 99 debit and the row without partner 410 credit, which
            // matches the account's 311 credit.
            t[6] += r.value(7).toDouble() - r.value(8).toDouble();
        }
        return t;
    };
    // The dates sit right beside journal lines: 6 February leaves the 20 of the 5th before the
    // period, 10 August takes in the 500 of that day, 9 August misses it, and 15 March starts on
    // the line with a time.
    for (const auto& [root, start, end] :
         {std::tuple{"411", QDate(2024, 1, 1), QDate(2024, 12, 31)},
          {"411", QDate(2024, 2, 6), QDate(2024, 8, 10)},
          {"411", QDate(2024, 1, 1), QDate(2024, 8, 9)},
          {"401", QDate(2024, 3, 15), QDate(2024, 9, 30)}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3")
                         .arg(root, start.toString(Qt::ISODate), end.toString(Qt::ISODate))
                         .toStdString());
        BalanceQuery accounts = synthetic();
        // Equal bounds suffice because they apply to codes cut to three characters: 4111 counts as
        // 411, just as it falls under the partner root.
        accounts.lowerAccount = accounts.upperAccount = QLatin1String(root);
        BalanceQuery q = partnersUnder(root);
        accounts.start = q.start = start;
        accounts.end = q.end = end;
        const std::array<double, 7> expected = totals(accounts);
        const std::array<double, 7> sums = totals(q);
        for (int f = 0; f < 7; ++f) EXPECT_NEAR(sums[f], expected[f], 1e-9) << f;
    }
}

// Amounts whose sums in floating point leave a residue when the partners' totals are taken from
// their account's: without lines without partner there is no "Fara tert" row.
TEST_F(BalanceQueryTest, LargePartnerAmountsLeaveNoRowWithoutPartner) {
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT, DOC, TERT, COD) "
        "VALUES (40, 1, '2024-10-01', '411', 1234567890123.45, 0, 'F7', 1, 'LEI'), "
        "(41, 1, '2024-10-01', '411', 987654321098.77, 0, 'F8', 2, 'LEI')"));
    const QStringList shown = rows(partnersUnder("411"));
    ASSERT_EQ(shown.size(), 2) << shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("2|")));
    EXPECT_TRUE(shown[1].startsWith(QStringLiteral("1|")));
}

// The journal totals serve whole months; lines written after them count as soon as they are.
TEST_F(BalanceQueryTest, FollowsLinesWrittenAndRemoved) {
    // After these writes no line is left on 473, 512 or 5121, so their rows must vanish, while the
    // 300 moved from 6021 to 602 must still show in full under 602.
    db.execute(QStringLiteral("DELETE FROM Vu_LINII WHERE CONT LIKE '5%' OR CONT = '473'"));
    db.execute(QStringLiteral("UPDATE Vu_LINII SET CONT = '602' WHERE CONT = '6021'"));
    BalanceQuery q = synthetic();
    EXPECT_EQ(rows(q), (QStringList{"401|0|500|200|315|200|815|0|615|Cont 401",
                                    "411|0|0|99|0|99|0|99|0|Cont 411",
                                    "602|0|0|300|0|300|0|300|0|Cont 602"}));
}

}  // namespace
