/*
 * Runs pShowData over small ledgers whose answer can be worked out by hand and compares the result
 * with literal text and numbers. Each test builds its own DashboardCompany, puts ledger lines in
 * its database, computes with a DashboardRequest and reads the answer through resultText or the
 * result's own fields. The lines and any extra SQL must be in place before the computation runs.
 * Some tests alter the tables and compute again on the same database, to show which changes may
 * affect the answer and which may not.
 */
#include <gtest/gtest.h>

#include "DashboardFixture.h"
#include "management/RateText.h"
#include "platform/Error.h"
#include "platform/db/Transaction.h"

using dashboardtest::DashboardCompany;
using dashboardtest::Line;
using management::DashboardRequest;
using management::pShowData;

namespace {

// Without a divisor the amounts stay unconverted. The request comes back by value, so a test can
// change its roots or date without touching another test's request.
DashboardRequest request(std::optional<double> divisor = std::nullopt) {
    return {dashboardtest::kDate, divisor, dashboardtest::standardRoots()};
}

// The rows of one category, one "name: a|b|c|d|total" a line; "(none)" when it has no row.
QString details(const management::DashboardResult& result, const QString& tip) {
    // In this text a category starts at the margin and its rows follow, indented by two spaces.
    // The search below asks for the name at the very start of a line and for the ": " after it, so
    // DEBITORI does not stop at "ALTI DEBITORI: ", nor at an indented row.
    const QStringList lines = dashboardtest::resultText(result).split(QLatin1Char('\n'));
    qsizetype at = 0;
    while (at < lines.size() && !lines[at].startsWith(tip + QStringLiteral(": "))) ++at;
    // Two kinds of absence are kept apart: the whole result is flagged empty, or other categories
    // have rows and this one is missing. A case can thus tell "nothing to show" from "no stocks to
    // show".
    if (at == lines.size())
        return result.empty ? QStringLiteral("(empty)") : QStringLiteral("(none)");
    QStringList rows;
    // The first line without the indent belongs to the next category and ends the rows. Only the
    // two leading spaces are cut, so a row with an empty name comes out as ": 100.00|...", which
    // is how many of the expected texts begin.
    for (qsizetype i = at + 1; i < lines.size() && lines[i].startsWith(QStringLiteral("  ")); ++i)
        rows << lines[i].mid(2);
    return rows.join(QLatin1Char('\n'));
}

// Partners: 1 PARTENER, 2 Furnizor Unu, 3 furnizor doi, 4 Alfa.
TEST(DashboardComputation, AgesNamesAndCategories) {
    // One ledger, the category to look at and its expected rows. The last three members have
    // defaults that suit most cases; since they are filled by position, a case that changes a
    // later one must spell out those before it.
    struct Case {
        const char* name;
        // Values by position: account, days before the dashboard's date, debit, credit, partner
        // code, time of day, document reference. A negative age lies after the date, and partner 0
        // gives a row with an empty name.
        std::vector<Line> lines;
        const char* category;
        // Four age intervals and the total. Stocks, cash and bank are not aged: their amount
        // stands in the first place and in the total, with the three places between left blank, as
        // in "500.00||||500.00".
        const char* expected;
        // The root selects accounts by their beginning. An empty one takes in 5121 as well, hence
        // 100 + 30 = 130, while "4_11" must match as plain text: 4111 with its 100 stays out and
        // only the 7 counts.
        const char* clienti = "4111";
        // SQL run after the lines are added and before the computation; an empty text runs
        // nothing.
        const char* setup = "";
        // Set to "41" in one case so that 4111 falls under both DEBITORI and ALTI DEBITORI.
        // Counted twice, the partner's balance would be 200 - 100 and the name would show; counted
        // once it is 0 and the name stays empty.
        const char* debitori = "461";
    };
    // The intervals are 0-29, 30-59, 60-89 and 90 days or more, and a time of day does not move a
    // line between them. A payment without a reference goes to the oldest documents: 600 settles
    // 300 at 100 days, 200 at 70 days and 100 of the 500 at 40 days, leaving 400 in the second
    // interval. A partner whose balance over the accounts rounds to 0.00 appears under the empty
    // name: 100 - 99.996 loses the name, 100 - 99.99 keeps it.
    const Case cases[] = {
        {"on the date", {{"4111", 0, 100}}, "DEBITORI", ": 100.00|0.00|0.00|0.00|100.00"},
        {"29 days", {{"4111", 29, 100}}, "DEBITORI", ": 100.00|0.00|0.00|0.00|100.00"},
        {"30 days", {{"4111", 30, 100}}, "DEBITORI", ": 0.00|100.00|0.00|0.00|100.00"},
        {"59 days", {{"4111", 59, 100}}, "DEBITORI", ": 0.00|100.00|0.00|0.00|100.00"},
        {"60 days", {{"4111", 60, 100}}, "DEBITORI", ": 0.00|0.00|100.00|0.00|100.00"},
        {"89 days", {{"4111", 89, 100}}, "DEBITORI", ": 0.00|0.00|100.00|0.00|100.00"},
        {"90 days", {{"4111", 90, 100}}, "DEBITORI", ": 0.00|0.00|0.00|100.00|100.00"},
        {"after the date", {{"4111", -1, 100}}, "DEBITORI", "(empty)"},
        {"on the date at a time of day",
         {{"4111", 0, 100, 0, 0, "23:59:00"}},
         "DEBITORI",
         ": 100.00|0.00|0.00|0.00|100.00"},
        {"30 days at a time of day",
         {{"4111", 30, 100, 0, 0, "00:01:00"}},
         "DEBITORI",
         ": 0.00|100.00|0.00|0.00|100.00"},
        {"invoice and part payment",
         {{"4111", 100, 1000, 0, 1}, {"4111", 10, 0, 400, 1}},
         "DEBITORI",
         "PARTENER: 0.00|0.00|0.00|600.00|600.00"},
        {"paid in full",
         {{"4111", 100, 1000, 0, 1}, {"4111", 10, 0, 1000, 1}},
         "DEBITORI",
         ": 0.00|0.00|0.00|0.00|0.00"},
        {"a payment settles its reference",
         {{"4111", 100, 300, 0, 1, "", "F1"},
          {"4111", 40, 500, 0, 1, "", "F2"},
          {"4111", 10, 0, 500, 1, "", " f2"}},
         "DEBITORI",
         "PARTENER: 0.00|0.00|0.00|300.00|300.00"},
        {"a payment without reference settles the oldest first",
         {{"4111", 40, 500, 0, 1, "", "F2"},
          {"4111", 100, 300, 0, 1, "", "F1"},
          {"4111", 70, 200, 0, 1},
          {"4111", 5, 0, 600, 1}},
         "DEBITORI",
         "PARTENER: 0.00|400.00|0.00|0.00|400.00"},
        {"an overpayment stays at its day",
         {{"4111", 100, 100, 0, 1, "", "F1"}, {"4111", 5, 0, 150, 1}},
         "DEBITORI",
         "PARTENER: -50.00|0.00|0.00|0.00|-50.00"},
        {"an advance ages from its invoice",
         {{"4111", 50, 0, 100, 1, "", "F1"}, {"4111", 10, 300, 0, 1, "", "F1"}},
         "DEBITORI",
         "PARTENER: 200.00|0.00|0.00|0.00|200.00"},
        {"a supplier's invoice part paid",
         {{"401", 70, 0, 200, 2, "", "A7"}, {"401", 3, 50, 0, 2}},
         "CREDITORI",
         "Furnizor Unu: 0.00|0.00|150.00|0.00|150.00"},
        {"owing and owed, the client side",
         {{"4111", 5, 100, 0, 1}, {"401", 5, 0, 100, 1}},
         "DEBITORI",
         ": 100.00|0.00|0.00|0.00|100.00"},
        {"owing and owed, the supplier side",
         {{"4111", 5, 100, 0, 1}, {"401", 5, 0, 100, 1}},
         "CREDITORI",
         ": 100.00|0.00|0.00|0.00|100.00"},
        {"balance rounding to 0,00",
         {{"4111", 5, 100, 0, 1}, {"401", 5, 0, 99.996, 1}},
         "DEBITORI",
         ": 100.00|0.00|0.00|0.00|100.00"},
        {"balance of 0,01",
         {{"4111", 5, 100, 0, 1}, {"401", 5, 0, 99.99, 1}},
         "DEBITORI",
         "PARTENER: 100.00|0.00|0.00|0.00|100.00"},
        {"balance at the date",
         {{"4111", 5, 100, 0, 1}, {"5311", -1, 0, 100, 1}},
         "DEBITORI",
         "PARTENER: 100.00|0.00|0.00|0.00|100.00"},
        {"suppliers by name",
         {{"401", 5, 0, 250, 2}, {"401", 5, 50, 0, 3}},
         "CREDITORI",
         "furnizor doi: -50.00|0.00|0.00|0.00|-50.00\n"
         "Furnizor Unu: 250.00|0.00|0.00|0.00|250.00"},
        {"the empty name first",
         {{"4111", 5, 30, 0, 1}, {"4111", 5, 20, 0, 4}, {"4111", 5, 10}},
         "DEBITORI",
         ": 10.00|0.00|0.00|0.00|10.00\n"
         "Alfa: 20.00|0.00|0.00|0.00|20.00\n"
         "PARTENER: 30.00|0.00|0.00|0.00|30.00"},
        {"salaries",
         {{"4211", 5, 0, 300}},
         "SALARII SI ASIGURARI SOCIALE",
         "421: 300.00|0.00|0.00|0.00|300.00"},
        {"salaries by root",
         {{"4372", 40, 0, 20}, {"4311", 5, 0, 10}, {"4471", 5, 0, 1}, {"4441", 5, 0, 2}},
         "SALARII SI ASIGURARI SOCIALE",
         "431: 10.00|0.00|0.00|0.00|10.00\n"
         "437: 0.00|20.00|0.00|0.00|20.00\n"
         "444: 2.00|0.00|0.00|0.00|2.00\n"
         "447: 1.00|0.00|0.00|0.00|1.00"},
        {"salaries paid settle the oldest",
         {{"4211", 40, 0, 300}, {"4211", 5, 300, 0}, {"4211", 5, 0, 320}},
         "SALARII SI ASIGURARI SOCIALE",
         "421: 320.00|0.00|0.00|0.00|320.00"},
        {"contributions paid before they are due",
         {{"4311", 40, 50, 0}, {"4312", 5, 0, 80}},
         "SALARII SI ASIGURARI SOCIALE",
         "431: 30.00|0.00|0.00|0.00|30.00"},
        {"a loan repaid monthly",
         {{"5191", 400, 0, 1200}, {"5191", 70, 100}, {"5191", 40, 100}, {"5191", 10, 100}},
         "CREDITE BANCARE",
         "519: 0.00|0.00|0.00|900.00|900.00"},
        {"an overpaid tax stays at the payment's day",
         {{"4411", 70, 0, 100}, {"4411", 5, 150}},
         "IMPOZIT PE PROFIT",
         "441: -50.00|0.00|0.00|0.00|-50.00"},
        {"dividends", {{"457", 5, 0, 7}}, "DIVIDENTE", "457: 7.00|0.00|0.00|0.00|7.00"},
        {"profit tax", {{"4411", 5, 0, 8}}, "IMPOZIT PE PROFIT", "441: 8.00|0.00|0.00|0.00|8.00"},
        {"bank loans", {{"5191", 95, 0, 9}}, "CREDITE BANCARE", "519: 0.00|0.00|0.00|9.00|9.00"},
        {"stocks", {{"4111", 5, 1}, {"371", 5, 500}}, "STOCURI", "Mărfuri: 500.00||||500.00"},
        {"stocks by account",
         {{"4111", 5, 1}, {"371", 5, 500}, {"301", 5, 20}},
         "STOCURI",
         "Stocuri de materii prime şi materiale: 20.00||||20.00\n"
         "Mărfuri: 500.00||||500.00"},
        {"stocks without their two-character account",
         {{"4111", 5, 1}, {"371", 5, 500}},
         "STOCURI",
         "(none)",
         "4111",
         "DELETE FROM vu_PC WHERE CONT = '37'"},
        {"cash in whole and cut months",
         {{"4111", 5, 1},
          {"5311", 60, 200},
          {"5311", 3, 50},
          {"5311", 0, 5, 0, 0, "18:00:00"},
          {"5311", -2, 70}},
         "CASA",
         "Casa în lei: 255.00||||255.00"},
        {"bank by account",
         {{"4111", 5, 1}, {"5121", 40, 100}, {"5124", 40, 7}},
         "BANCA",
         "Conturi la bănci în lei: 100.00||||100.00"},
        {"a zero balance still shown",
         {{"4111", 5, 1}, {"5121", 40, 100}, {"5121", 4, 0, 100}},
         "BANCA",
         "Conturi la bănci în lei: 0.00||||0.00"},
        {"nothing on the ledger categories",
         {{"371", 5, 500}, {"5311", 5, 100}},
         "STOCURI",
         "(empty)"},
        {"an empty client root takes every account",
         {{"4111", 5, 100}, {"5121", 5, 30}},
         "DEBITORI",
         ": 130.00|0.00|0.00|0.00|130.00",
         ""},
        {"an account under two categories counts once in the balance",
         {{"4111", 5, 100, 0, 1}, {"401", 5, 0, 100, 1}},
         "ALTI DEBITORI",
         ": 100.00|0.00|0.00|0.00|100.00",
         "4111",
         "",
         "41"},
        {"a root's wildcard taken literally",
         {{"4111", 5, 100}, {"4_11", 5, 7}},
         "DEBITORI",
         ": 7.00|0.00|0.00|0.00|7.00",
         "4_11"},
        {"an account's letter case ignored",
         {{"411a", 5, 7}, {"411A", 5, 3}},
         "DEBITORI",
         ": 10.00|0.00|0.00|0.00|10.00",
         "411A"},
        {"a partner code without its partner",
         {{"4111", 5, 100, 0, 9}},
         "DEBITORI",
         ": 100.00|0.00|0.00|0.00|100.00"},
    };
    for (const Case& c : cases) {
        // A new company for each case, so that no line or deleted account name carries over into
        // the next one.
        DashboardCompany company;
        company.add(c.lines);
        if (*c.setup) company.db.execute(QString::fromUtf8(c.setup));
        DashboardRequest r = request();
        r.roots.clienti = QString::fromLatin1(c.clienti);
        r.roots.debitori = QString::fromLatin1(c.debitori);
        // The expected text is read as UTF-8 because account names such as "Mărfuri" hold letters
        // outside ASCII; the category names are plain ASCII.
        EXPECT_EQ(details(pShowData(company.db, r), QString::fromLatin1(c.category)),
                  QString::fromUtf8(c.expected))
            << c.name;
    }
}

// After a year reopening, a line that carried an open line ages from the date kept for its
// document (any letter case of the note's DOC), in a partner category or an account root's; a
// date kept for the same line of another partner is not its. A balance carried per partner or
// per account ages from the reopening day (30 days old), and the result names its category; a
// line of the new year ages from its own day. No line is dated by its due date. The kept partner
// documents and every line give the same.
TEST(DashboardComputation, ReopenedDocumentsKeepTheirAge) {
    DashboardCompany company;
    const platform::Variant none = platform::Variant::null();
    // The partner and the reference are variants so that the lines of 4211 and 5191 can leave both
    // null, while the others carry a number and a text.
    const struct {
        const char *cont, *day;
        double debit, credit;
        platform::Variant tert, marca;
        const char* doc;
    } lines[] = {
        {"4111", "2027-01-01", 1000, 0, 1, "F1", "Redeschidere"},
        {"4111", "2027-01-01", 0, 500, 1, "F1", "REDESCHIDERE"},
        {"4111", "2027-01-20", 200, 0, 1, "F2", "F2"},
        {"4111", "2027-01-01", 70, 0, 4, "", "REDESCHIDERE"},
        {"401", "2027-01-01", 0, 300, 2, "P1", "REDESCHIDERE"},
        {"4211", "2027-01-01", 0, 50, none, none, "REDESCHIDERE"},
        {"457", "2027-01-01", 0, 400, 1, "D1", "REDESCHIDERE"},
        {"5191", "2027-01-01", 0, 1000, none, none, "REDESCHIDERE"},
    };
    // Numbers the lines from 1 in the order of the table above. The kept dates and the later
    // DELETE refer to these numbers, so moving or inserting a line means changing both.
    int nrLinie = 0;
    // Every line gets the due date 2026-12-01, which is 61 days before the dashboard's date.
    // Ageing by due date would therefore put amounts in the third interval, where all the expected
    // rows have 0.00.
    for (const auto& l : lines)
        company.db.execute(
            QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, CONT, DATAINR, DEBIT, CREDIT, "
                           "TERT, MARCA, DOC, DATASCAD) VALUES (9, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {++nrLinie, QString::fromLatin1(l.cont), QString::fromLatin1(l.day), l.debit, l.credit,
             l.tert, l.marca, QString::fromLatin1(l.doc), QStringLiteral("2026-12-01")});
    company.db.execute(
        QStringLiteral("INSERT INTO Vu_RedeschidereDocumente (NDI, NRLINIE, TERT, DATADOC) VALUES "
                       "(9, 1, 1, '2026-09-25'), (9, 2, 1, '2026-10-21'), (9, 5, 3, '2026-06-01'), "
                       "(9, 7, 1, '2026-09-25')"));
    DashboardRequest r = request();
    // Exactly 30 days after the reopening day, so an amount aged from that day falls just inside
    // the second interval.
    r.date = QDate(2027, 1, 31);
    // Computes afresh at each call, so the same expectations can be checked again after the tables
    // have changed.
    const auto check = [&] {
        const management::DashboardResult result = pShowData(company.db, r);
        // For PARTENER the two F1 lines leave 1000 - 500 = 500 at their kept age, and F2 is 11
        // days old. Alfa's 70 has no kept date and ages from the reopening day.
        EXPECT_EQ(details(result, QStringLiteral("DEBITORI")),
                  QStringLiteral("Alfa: 0.00|70.00|0.00|0.00|70.00\n"
                                 "PARTENER: 200.00|0.00|0.00|500.00|700.00"));
        EXPECT_EQ(details(result, QStringLiteral("CREDITORI")),
                  QStringLiteral("Furnizor Unu: 0.00|300.00|0.00|0.00|300.00"));
        EXPECT_EQ(details(result, QStringLiteral("SALARII SI ASIGURARI SOCIALE")),
                  QStringLiteral("421: 0.00|50.00|0.00|0.00|50.00"));
        EXPECT_EQ(details(result, QStringLiteral("DIVIDENTE")),
                  QStringLiteral("457: 0.00|0.00|0.00|400.00|400.00"));
        EXPECT_EQ(details(result, QStringLiteral("CREDITE BANCARE")),
                  QStringLiteral("519: 0.00|1000.00|0.00|0.00|1000.00"));
        EXPECT_EQ(result.agedFromReopening.day, QDate(2027, 1, 1));
        // DIVIDENTE is absent because its only line has a kept date. DEBITORI is listed on account
        // of Alfa's line alone.
        EXPECT_EQ(result.agedFromReopening.categories,
                  (QStringList{"DEBITORI", "CREDITORI", "SALARII SI ASIGURARI SOCIALE",
                               "CREDITE BANCARE"}));
    };
    check();
    {
        platform::db::Transaction everyLine(company.db, platform::db::Transaction::Mode::Write);
        // With this table gone the ageing has to work from the ledger lines themselves, and must
        // reach the same figures.
        company.db.execute(QStringLiteral("DROP TABLE Vu_DOCUMENTE_TERT"));
        check();
    }

    // Removes exactly the lines that aged from the reopening day. Those left have a kept date or
    // belong to the new year, so the result must name neither a day nor a category.
    company.db.execute(QStringLiteral("DELETE FROM Vu_LINII WHERE NRLINIE IN (4, 5, 6, 8)"));
    const management::ReopeningAgeing dated = pShowData(company.db, r).agedFromReopening;
    EXPECT_FALSE(dated.day.isValid());
    EXPECT_TRUE(dated.categories.isEmpty());
}

// One line in each category: assets first, then liabilities, and the net line.
TEST(DashboardComputation, CategoryOrderAndNetLine) {
    DashboardCompany company;
    // The ages 5, 40, 70 and 100 put at least one amount in each interval, so a mix-up of columns
    // would show.
    company.add({{"4111", 5, 100},
                 {"401", 40, 0, 50, 2},
                 {"461", 70, 30},
                 {"462", 100, 0, 20},
                 {"4211", 5, 0, 10},
                 {"457", 5, 0, 5},
                 {"441", 5, 0, 3},
                 {"519", 5, 0, 1000},
                 {"371", 5, 500},
                 {"5311", 5, 200},
                 {"5121", 5, 400}});
    const management::DashboardResult result = pShowData(company.db, request());
    QStringList categories;
    // Keeps the category lines and drops the indented rows under them.
    for (const QString& line : dashboardtest::resultText(result).split(QLatin1Char('\n')))
        if (!line.startsWith(QStringLiteral("  "))) categories << line;
    EXPECT_EQ(categories, (QStringList{
                              "DEBITORI: 100.00|0.00|0.00|0.00|100.00",
                              "ALTI DEBITORI: 0.00|0.00|30.00|0.00|30.00",
                              "STOCURI: 500.00||||500.00",
                              "CASA: 200.00||||200.00",
                              "BANCA: 400.00||||400.00",
                              "CREDITORI: 0.00|50.00|0.00|0.00|50.00",
                              "ALTI CREDITORI: 0.00|0.00|0.00|20.00|20.00",
                              "SALARII SI ASIGURARI SOCIALE: 10.00|0.00|0.00|0.00|10.00",
                              "DIVIDENTE: 5.00|0.00|0.00|0.00|5.00",
                              "IMPOZIT PE PROFIT: 3.00|0.00|0.00|0.00|3.00",
                              "CREDITE BANCARE: 1000.00|0.00|0.00|0.00|1000.00",
                          }));
    // Assets less liabilities, column by column. Stocks, cash and bank count in the first: 100 +
    // 500 + 200 + 400 - 10 - 5 - 3 - 1000 = 182. The total is 182 - 50 + 30 - 20 = 142.
    EXPECT_EQ(result.net, (std::array<double, 5>{182, -50, 30, -20, 142}));
}

// Each category's amount counts as shown, rounded to two decimals.
TEST(DashboardComputation, NetLineAddsTheShownAmounts) {
    DashboardCompany company;
    // Added before rounding, the three amounts make 0.012 and would show as 0.01. Rounded one by
    // one each is 0.00, and so is the net.
    company.add({{"4111", 5, 0.004}, {"461", 5, 0.004}, {"371", 5, 0.004}});
    EXPECT_EQ(pShowData(company.db, request()).net, (std::array<double, 5>{0, 0, 0, 0, 0}));
}

// A currency divides every amount, stocks, cash and bank too; a rate without a currency
// converts nothing.
TEST(DashboardComputation, ConversionDividesEveryAmountOrNone) {
    DashboardCompany company;
    company.add({{"4111", 40, 100}, {"401", 5, 0, 30, 2}, {"371", 5, 500}, {"5311", 5, 20}});
    const QString lei = QStringLiteral(
        "DEBITORI: 0.00|100.00|0.00|0.00|100.00\n"
        "  : 0.00|100.00|0.00|0.00|100.00\n"
        "STOCURI: 500.00||||500.00\n"
        "  Mărfuri: 500.00||||500.00\n"
        "CASA: 20.00||||20.00\n"
        "  Casa în lei: 20.00||||20.00\n"
        "CREDITORI: 30.00|0.00|0.00|0.00|30.00\n"
        "  Furnizor Unu: 30.00|0.00|0.00|0.00|30.00");
    // The same rows divided by 0.25, that is, four times the amounts in lei.
    const QString currency = QStringLiteral(
        "DEBITORI: 0.00|400.00|0.00|0.00|400.00\n"
        "  : 0.00|400.00|0.00|0.00|400.00\n"
        "STOCURI: 2000.00||||2000.00\n"
        "  Mărfuri: 2000.00||||2000.00\n"
        "CASA: 80.00||||80.00\n"
        "  Casa în lei: 80.00||||80.00\n"
        "CREDITORI: 120.00|0.00|0.00|0.00|120.00\n"
        "  Furnizor Unu: 120.00|0.00|0.00|0.00|120.00");
    const struct {
        const char* currency;
        double rate;
        // Refers to one of the two texts above, which must outlive this table.
        const QString& expected;
        // In lei the first column is 500 + 20 - 30 = 490 and the total 590; divided by 0.25 they
        // become 1960 and 2360. A rate of 0 leaves the amounts in lei even with a currency given.
        std::array<double, 5> net;
    } cases[] = {
        {"EUR", 0.25, currency, {1960, 400, 0, 0, 2360}},
        {"", 4.5, lei, {490, 100, 0, 0, 590}},
        {"EUR", 0, lei, {490, 100, 0, 0, 590}},
    };
    for (const auto& c : cases) {
        const management::DashboardResult result =
            pShowData(company.db,
                      request(management::conversionRate(QString::fromLatin1(c.currency), c.rate)));
        EXPECT_EQ(dashboardtest::resultText(result), c.expected) << c.currency << c.rate;
        EXPECT_EQ(result.net, c.net) << c.currency << c.rate;
    }
}

// The rows of the handle's work tables, every column.
QString workRows(platform::db::Connection& db) {
    QStringList rows;
    for (const char* table : {"Intervale_Timp", "tmp_TablouBord", "tmp_TablouBord_Pivot"}) {
        // Ordering by rowid makes the text repeatable and lets a change in the order of the rows
        // show as well as a change in their values.
        for (platform::db::Recordset r =
                 db.query(QStringLiteral("SELECT * FROM temp.%1 ORDER BY rowid").arg(table));
             !r.eof(); r.moveNext()) {
            QStringList values;
            for (int i = 0; i < r.fieldCount(); ++i) values << dashboardtest::text(r.value(i));
            rows << values.join(QLatin1Char('|'));
        }
    }
    return rows.join(QLatin1Char('\n'));
}

// A failure after the ledger categories are written leaves the work tables as the last
// computation left them.
TEST(DashboardComputation, FailureKeepsTheEarlierRows) {
    DashboardCompany company;
    // The cash line is needed for the failure: without it no CASA row would be inserted and the
    // trigger below would not fire.
    company.add({{"4111", 5, 100}, {"4111", 50, 7}, {"5311", 5, 20}});
    management::pFillIntervale(company.db);
    pShowData(company.db, request());
    // Taken after a complete computation, so it holds the rows that the failed one must leave in
    // place.
    const QString before = workRows(company.db);
    // In SQLite, ABORT undoes only the failing statement and keeps the earlier changes of an open
    // transaction. Rows written before the CASA insert therefore go away only if the computation
    // itself rolls them back.
    company.db.execute(
        QStringLiteral("CREATE TEMP TRIGGER injected BEFORE INSERT ON tmp_TablouBord_Pivot "
                       "WHEN NEW.Tip = 'CASA' BEGIN SELECT RAISE(ABORT, 'injected'); END"));
    DashboardRequest later = request();
    // The later date makes the two computations differ: the lines of 5 and 50 days become 45 and
    // 90 days old and change interval. With the same date, leftover rows could equal the earlier
    // ones and go unnoticed.
    later.date = dashboardtest::kDate.addDays(40);
    EXPECT_THROW(pShowData(company.db, later), platform::Error);
    EXPECT_EQ(workRows(company.db), before);
}

}  // namespace
