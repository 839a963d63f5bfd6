/*
 * Checks how a row of grid columns is fitted into an available width and which display masks make
 * a column an amount. Each test runs a table of cases through one function and compares the result
 * with the expected one. The small builders give the three kinds of column that the fitting tells
 * apart.
 */
#include <gtest/gtest.h>

#include "controls/ColumnFit.h"

using controls::FitColumn;

namespace {

FitColumn text(int width, int minimum) { return {width, minimum, false, false}; }
FitColumn amount(int width) { return {width, width, true, false}; }
// The minimum is 0 here, so it is the last flag alone that holds the width: in the fourth case
// this column stays at 250 while the texts fall to 75.
FitColumn kept(int width) { return {width, 0, false, true}; }

}  // namespace

// Text columns give way, the widest first and none below its minimum, until the whole row fits
// or, when it cannot, until the row fits up to the last amount column it can hold.
TEST(ColumnFit, NarrowsTextColumnsSoTheAmountsShow) {
    // In the fifth case the minimums and amounts need 480 of the 330 available, so the fit ends at
    // the second amount: 330 less two amounts of 100 leaves 130, which is 65 for each text before
    // it, and the last text stays at 200.
    const struct {
        const char* name;
        std::vector<FitColumn> columns;
        int available;
        std::vector<int> widths;
    } cases[] = {
        {"room for all", {text(100, 40), amount(80)}, 200, {100, 80}},
        {"widest first", {text(200, 50), text(80, 50), amount(100)}, 300, {120, 80, 100}},
        {"wide ones alike", {text(200, 50), text(160, 50), amount(100)}, 340, {120, 120, 100}},
        {"kept and amounts stay, the whole row fits",
         {text(300, 60), kept(250), amount(100), amount(100), text(90, 60)},
         600,
         {75, 250, 100, 100, 75}},
        {"leading amounts in, later columns as they were",
         {text(200, 60), amount(100), text(150, 60), amount(100), text(200, 60), amount(100)},
         330,
         {65, 100, 65, 100, 200, 100}},
        {"the first amount at least",
         {text(200, 150), kept(300), amount(100), text(100, 90)},
         500,
         {150, 300, 100, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(controls::fitColumns(c.columns, c.available), c.widths);
    }
}

TEST(ColumnFit, AmountColumnsAreTheMoneyMasks) {
    const struct {
        const char* mask;
        bool amount;
    } cases[] = {{"Standard", true},        {"standard", true}, {"#,##0.00", true},
                 {"Fixed", false},          {"0.00", false},    {"Short Date", false},
                 {"General Number", false}, {"", false}};
    for (const auto& c : cases) {
        controls::GridColumn column{QStringLiteral("F"), QStringLiteral("F"),
                                    QString::fromLatin1(c.mask)};
        EXPECT_EQ(controls::isAmountColumn(column), c.amount) << c.mask;
    }
}
