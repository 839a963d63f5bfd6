/*
 * Checks charts from journal lines to the finished description: which lines count, how they group
 * into months, accounts or partners, and which title and legend go with them. The database tests
 * add lines to a ChartCompany, build a ChartRequest and let chart() run the statement and shape
 * its rows; seriesText then flattens the series into one string to compare. The remaining tests
 * work on plain values, without a database: reducing a pie to its largest slices, labelling shares
 * as percentages and mapping a chart type's position to its drawing.
 */
#include <gtest/gtest.h>

#include "ChartFixture.h"
#include "management/Chart.h"
#include "management/ChartQueries.h"
#include "support/QStringPrint.h"

using management::ChartKind;
using management::ChartRequest;

namespace {

// One chart request with the lines it runs over. The cases are filled by position, so a new field
// must go in the same place in each of them.
struct Case {
    const char* name;
    // For CheltuieliVenituri a revenue debit adds no amount but still opens its month: April shows
    // 0 in both series, while March, with only a class 8 line, has no column.
    ChartKind kind;
    // The account for EvolutieCont, or a prefix such as "7" or "60" for RepartitieClasa. The other
    // kinds are given 5121 and still chart lines of 401, 4111 or classes 6 and 7, which come from
    // the roots and classes the fixture passes to chartStatement.
    const char* account;
    // Both days are included, whatever the time of day on the last. For 1 to 31 March the amounts
    // 1, 2, 4 and 8 give 2 + 4 = 6; with powers of two the sum itself tells which lines were
    // taken. A start after the end gives no categories, not an error.
    QDate start, end;
    // Used by the partner charts and compared with each line, not with the partner's sum: at 1000,
    // a line of exactly 1000 is out, and so are two lines of 800 for Beta. At 0 a reversal of
    // -1000 is skipped rather than subtracted, leaving 1000 + 300 = 1300. At -100, debits of 0 and
    // -50 count and -200 does not.
    double minimum;
    // A line without a partner stays out of the partner charts, even at 5000. The document
    // "REDESCHIDERE" on 1 January makes the separate "Sold precedent" point, while the same
    // document on 15 January is ordinary movement of that month.
    std::vector<charttest::Line> lines;
    // In the format of seriesText, so the order of the categories is checked too: months by time
    // across years, and partner slices by account, which is why Alfa appears twice when both 4111
    // and 4118 have lines.
    const char* expected;
};

// The whole of 2024; a line of 31 December 2023 at 10:00 falls outside and leaves the chart empty.
const QDate kJan(2024, 1, 1), kDec(2024, 12, 31);

// EvolutieCont chooses its measure by the account's root. Under 401 only credits count, so April
// is 50 - 3 = 47: the debit of 7 is ignored, and 4011 belongs because it starts with 401. Under
// 4111 only debits count, and the shorter 411 stays out. An account such as 5121 takes debit minus
// credit, 100 - 300 = -200. RepartitieClasa chooses in the same way: credits for class 7, debits
// for class 6, the net for class 5.
std::vector<Case> cases() {
    return {
        {"supplier account: credit turnover per month",
         ChartKind::EvolutieCont,
         "401",
         kJan,
         kDec,
         0,
         {{"401", "2024-03-10", 0, 100},
          {"401", "2024-04-02", 7, 50},
          {"4011", "2024-04-20", 0, -3}},
         "RulajCreditor: 03 / 2024=100, 04 / 2024=47"},
        {"client account: debit turnover per month",
         ChartKind::EvolutieCont,
         "4111",
         kJan,
         kDec,
         0,
         {{"4111", "2024-03-10", 100, 20}, {"4111", "2024-04-02", 50}, {"411", "2024-04-02", 9}},
         "RulajDebitor: 03 / 2024=100, 04 / 2024=50"},
        {"bank account: net movement, negative with more payments",
         ChartKind::EvolutieCont,
         "5121",
         kJan,
         kDec,
         0,
         {{"5121", "2024-05-03", 100}, {"5121", "2024-05-20", 0, 300}},
         "Sold: 05 / 2024=-200"},
        {"the balance carried forward apart from the first month",
         ChartKind::EvolutieCont,
         "5121",
         kJan,
         kDec,
         0,
         {{"5121", "2024-01-01", 1000, 0, 0, "REDESCHIDERE"},
          {"5121", "2024-01-15", 0, 300},
          {"5121", "2024-02-02", 50}},
         "Sold: Sold precedent=1000, 01 / 2024=-300, 02 / 2024=50"},
        {"a note typed under the reopening's document later is its month's movement",
         ChartKind::EvolutieCont,
         "5121",
         kJan,
         kDec,
         0,
         {{"5121", "2024-01-01", 1000, 0, 0, "REDESCHIDERE"},
          {"5121", "2024-01-15", 200, 0, 0, "REDESCHIDERE"},
          {"5121", "2024-02-02", 50}},
         "Sold: Sold precedent=1000, 01 / 2024=200, 02 / 2024=50"},
        {"both days of the period included, a time of day on the last",
         ChartKind::EvolutieCont,
         "5121",
         QDate(2024, 3, 1),
         QDate(2024, 3, 31),
         0,
         {{"5121", "2024-02-29 23:00:00", 1},
          {"5121", "2024-03-01", 2},
          {"5121", "2024-03-31 18:30:00", 4},
          {"5121", "2024-04-01", 8}},
         "Sold: 03 / 2024=6"},
        {"April to December: nine months",
         ChartKind::EvolutieCont,
         "5121",
         QDate(2024, 4, 1),
         kDec,
         0,
         {{"5121", "2024-04-05", 4},
          {"5121", "2024-05-05", 5},
          {"5121", "2024-06-05", 6},
          {"5121", "2024-07-05", 7},
          {"5121", "2024-08-05", 8},
          {"5121", "2024-09-05", 9},
          {"5121", "2024-10-05", 10},
          {"5121", "2024-11-05", 11},
          {"5121", "2024-12-05", 12}},
         "Sold: 04 / 2024=4, 05 / 2024=5, 06 / 2024=6, 07 / 2024=7, 08 / 2024=8, 09 / 2024=9, "
         "10 / 2024=10, 11 / 2024=11, 12 / 2024=12"},
        {"months across a year keep their years, in time order",
         ChartKind::EvolutieCont,
         "5121",
         QDate(2023, 11, 1),
         QDate(2024, 2, 29),
         0,
         {{"5121", "2024-02-05", 2},
          {"5121", "2024-01-05", 1},
          {"5121", "2023-12-05", 12},
          {"5121", "2023-11-05", 11}},
         "Sold: 11 / 2023=11, 12 / 2023=12, 01 / 2024=1, 02 / 2024=2"},
        {"the same month of two years: two columns",
         ChartKind::EvolutieCont,
         "5121",
         QDate(2023, 1, 1),
         kDec,
         0,
         {{"5121", "2023-01-05", 3}, {"5121", "2024-01-05", 5}},
         "Sold: 01 / 2023=3, 01 / 2024=5"},
        {"a month without lines has no column",
         ChartKind::EvolutieCont,
         "5121",
         kJan,
         kDec,
         0,
         {{"5121", "2024-01-05", 3}, {"5121", "2024-03-05", 5}},
         "Sold: 01 / 2024=3, 03 / 2024=5"},
        {"expense debits and revenue credits; revenue debits and class 8 left out",
         ChartKind::CheltuieliVenituri,
         "5121",
         kJan,
         kDec,
         0,
         {{"601", "2024-02-05", 80},
          {"7011", "2024-02-06", 0, 120},
          {"7011", "2024-02-28", 10},
          {"8035", "2024-02-07", 500, 600},
          {"8035", "2024-03-07", 500, 600},
          {"7011", "2024-04-01", 10}},
         "Cheltuieli: 02 / 2024=80, 04 / 2024=0; Venituri: 02 / 2024=120, 04 / 2024=0"},
        {"expenses and revenues over months the period cuts, a time of day on its day",
         ChartKind::CheltuieliVenituri,
         "5121",
         QDate(2024, 2, 15),
         QDate(2024, 4, 10),
         0,
         {{"601", "2024-02-14 23:00:00", 1},
          {"601", "2024-02-15", 2},
          {"7011", "2024-03-10", 0, 4},
          {"601", "2024-04-10 18:00:00", 8},
          {"601", "2024-04-11", 16}},
         "Cheltuieli: 02 / 2024=2, 03 / 2024=0, 04 / 2024=8; Venituri: 02 / 2024=0, 03 / 2024=4, "
         "04 / 2024=0"},
        {"revenue class: credit turnover per account",
         ChartKind::RepartitieClasa,
         "7",
         kJan,
         kDec,
         0,
         {{"7011", "2024-02-06", 5, 120}, {"704", "2024-02-06", 0, 30}, {"601", "2024-02-06", 9}},
         "Cont: 7011=120, 704=30"},
        {"expense class: debit turnover per account",
         ChartKind::RepartitieClasa,
         "60",
         kJan,
         kDec,
         0,
         {{"601", "2024-02-06", 80, 5}, {"602", "2024-02-06", 20}, {"701", "2024-02-06", 9}},
         "Cont: 601=80, 602=20"},
        {"another class: net movement per account",
         ChartKind::RepartitieClasa,
         "5",
         kJan,
         kDec,
         0,
         {{"5121", "2024-02-06", 100, 30}, {"5311", "2024-02-06", 10, 40}},
         "Cont: 5121=70, 5311=-30"},
        {"clients: lines above the minimum, per account and partner",
         ChartKind::RepartitieClienti,
         "5121",
         kJan,
         kDec,
         1000,
         {{"4111", "2024-02-06", 1000, 0, 1},
          {"4111", "2024-02-07", 1500, 0, 1},
          {"4118", "2024-02-08", 2000, 0, 1},
          {"4111", "2024-02-09", 800, 0, 2},
          {"4111", "2024-02-09", 800, 0, 2},
          {"4111", "2024-02-09", 5000}},
         "NUME: Alfa=1500, Alfa=2000"},
        {"clients: a red reversal and a debit of 0 left out, in whole months and cut days",
         ChartKind::RepartitieClienti,
         "5121",
         QDate(2024, 2, 1),
         QDate(2024, 3, 15),
         0,
         {{"4111", "2024-02-06", 1000, 0, 1},
          {"4111", "2024-02-07", -1000, 0, 1},
          {"4111", "2024-02-08", 0, 500, 1},
          {"4111", "2024-03-15 09:00:00", 300, 0, 1},
          {"4111", "2024-03-16", 700, 0, 1},
          {"4111", "2024-02-09", 0, 80, 2},
          {"4111", "2024-03-02", -50, 0, 2}},
         "NUME: Alfa=1300"},
        {"clients: under a negative minimum a debit of 0 counts, one below it not",
         ChartKind::RepartitieClienti,
         "5121",
         kJan,
         kDec,
         -100,
         {{"4111", "2024-02-06", 0, 500, 2},
          {"4111", "2024-02-07", -200, 0, 1},
          {"4118", "2024-02-08", -50, 0, 1}},
         "NUME: Beta=0, Alfa=-50"},
        {"suppliers: credits above the minimum",
         ChartKind::RepartitieFurnizori,
         "5121",
         kJan,
         kDec,
         100,
         {{"401", "2024-02-06", 0, 300, 2},
          {"401", "2024-02-06", 0, 50, 1},
          {"4111", "2024-02-06", 0, 900, 1}},
         "NUME: Beta=300"},
        {"a reversed period: no expenses and revenues",
         ChartKind::CheltuieliVenituri,
         "5121",
         QDate(2024, 5, 10),
         QDate(2024, 3, 5),
         0,
         {{"601", "2024-04-05", 80}},
         "(none)"},
        {"a reversed period: no partner",
         ChartKind::RepartitieClienti,
         "5121",
         QDate(2024, 5, 10),
         QDate(2024, 3, 5),
         0,
         {{"4111", "2024-04-05", 80, 0, 1}},
         "(none)"},
        {"no line in the period",
         ChartKind::EvolutieCont,
         "5121",
         kJan,
         kDec,
         0,
         {{"5121", "2023-12-31 10:00:00", 3}},
         "(none)"},
    };
}

TEST(ChartData, SeriesOfEachKind) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        // A new company for each case keeps the lines of one from adding to the sums of the next.
        charttest::ChartCompany company;
        company.add(c.lines);
        ChartRequest request;
        request.kind = c.kind;
        request.account = QString::fromLatin1(c.account);
        request.start = c.start;
        request.end = c.end;
        request.minimum = c.minimum;
        // A series with fewer values than categories would print 0 for the absent ones, so a 0 in
        // the text does not prove that a value was stored.
        EXPECT_EQ(charttest::seriesText(company.chart(request)), QString::fromLatin1(c.expected));
    }
}

TEST(ChartData, TitlesAndLegend) {
    charttest::ChartCompany company;
    // Together the two lines give each of the four kinds below something to chart: a supplier
    // credit with a partner, and an expense.
    company.add({{"401", "2024-03-10", 0, 100, 1}, {"601", "2024-03-10", 100}});
    const struct {
        ChartKind kind;
        const char* account;
        const char* title;
        // Three distinct states: shown, hidden, or no choice made by the chart. An unset value
        // does not compare equal to false, so the two partition charts must leave it unset.
        std::optional<bool> legend;
    } cases[] = {
        {ChartKind::EvolutieCont, "401", "Evolutie cont 401 - Furnizori", false},
        {ChartKind::RepartitieClasa, "6", "Repartitie clasa 401 - Furnizori", std::nullopt},
        {ChartKind::CheltuieliVenituri, "401", "Evolutie Cheltuieli / Venituri", true},
        {ChartKind::RepartitieFurnizori, "401", "Repartitie Furnizori", std::nullopt},
    };
    for (const auto& c : cases) {
        // The third value is the account's display text, and titles are built from it: the class
        // chart asks for "6" yet is titled with "401 - Furnizori".
        ChartRequest request{
            c.kind, QString::fromLatin1(c.account), QStringLiteral("401 - Furnizori"), kJan, kDec,
            0};
        const auto chart = company.chart(request);
        EXPECT_EQ(chart.title, QString::fromLatin1(c.title));
        EXPECT_EQ(chart.legend, c.legend) << c.title;
    }
}

// Codes are bound: quotes and LIKE wildcards in a code are the code's own characters.
TEST(ChartData, CodeTakenLiterally) {
    charttest::ChartCompany company;
    // As LIKE patterns, both "5_2" and "5%" would reach 5121 and bring in its 10. The quote in
    // "5'1" would end a text literal if the code were pasted into the statement.
    company.add({{"5121", "2024-03-10", 10}, {"5'1", "2024-03-10", 20}});
    for (const char* code : {"5_2", "5%", "5'1"}) {
        ChartRequest request{
            ChartKind::RepartitieClasa, QString::fromLatin1(code), QString(), kJan, kDec, 0};
        EXPECT_EQ(charttest::seriesText(company.chart(request)),
                  QString::fromLatin1(std::string_view(code) == "5'1" ? "Cont: 5'1=20" : "(none)"))
            << code;
    }
}

// A pie keeps its largest slices in their order and gathers the rest in "Altele".
TEST(ChartData, PieSlices) {
    // The slices add up to 19, and so must each result. Keeping three leaves 9, 5 and 3 in their
    // original places and gathers 1 + 1 = 2; keeping one gathers 5 + 1 + 3 + 1 = 10. When all five
    // fit, no "Altele" slice is added.
    const management::ChartDescription chart{
        QStringLiteral("t"), std::nullopt, {"a", "b", "c", "d", "e"}, {{"NUME", {5, 1, 9, 3, 1}}}};
    const struct {
        int largest;
        QStringList categories;
        QList<double> values;
    } cases[] = {{5, {"a", "b", "c", "d", "e"}, {5, 1, 9, 3, 1}},
                 {3, {"a", "c", "d", "Altele"}, {5, 9, 3, 2}},
                 {1, {"c", "Altele"}, {9, 10}}};
    for (const auto& c : cases) {
        const management::ChartDescription pie = management::pieSlices(chart, c.largest);
        EXPECT_EQ(pie.categories, c.categories) << c.largest;
        EXPECT_EQ(pie.series.front().values, c.values) << c.largest;
    }
}

TEST(ChartData, PercentLabels) {
    EXPECT_EQ(management::percentLabels({25, 75}), (QStringList{"25%", "75%"}));
    // Each share is rounded by itself: 1 of 8 is 12.5%, shown as 13%, so the labels add up to 101
    // and are not adjusted to 100.
    EXPECT_EQ(management::percentLabels({1, 1, 6}), (QStringList{"13%", "13%", "75%"}));
    // With a total of 0 there is no share to compute, and each slice gets an empty label.
    EXPECT_EQ(management::percentLabels({0, 0}), (QStringList{"", ""}));
}

// A type is known by its position in chartTypeNames, so reordering the names without chartDrawing
// would draw the wrong chart. Positions 0 to 9 go in pairs that share a drawing, and 10 is the
// pie.
TEST(ChartData, TypesAsDrawings) {
    using management::ChartDrawing;
    const ChartDrawing expected[] = {
        ChartDrawing::Bars,        ChartDrawing::Bars,  ChartDrawing::Lines,
        ChartDrawing::Lines,       ChartDrawing::Areas, ChartDrawing::Areas,
        ChartDrawing::Steps,       ChartDrawing::Steps, ChartDrawing::Combination,
        ChartDrawing::Combination, ChartDrawing::Pie};
    // Stops the test when the number of names changes, since the loop covers exactly eleven
    // positions and would pass over an added type.
    ASSERT_EQ(management::chartTypeNames().size(), 11);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(management::chartDrawing(i), expected[i]) << i;
}

}  // namespace
