/*
 * Checks budget totals at three points: summed over rows read from a database, summed over
 * ready-made print cells, and turned into footer text. The screen test seeds a temporary company
 * and reads it back through budgetRows, so the column order of budgetColumns governs the insert,
 * the totals and the expected sums alike. The print and footer tests feed their values in directly
 * and need no database.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "management/BudgetColumns.h"
#include "management/BudgetExecution.h"
#include "management/BudgetTotals.h"
#include "management/RateText.h"
#include "platform/db/Connection.h"
#include "support/QStringPrint.h"
#include "support/TempCompany.h"

using management::BudgetTotals;
using management::kAmountCount;
using platform::Variant;

namespace {

// B1's position counted from the first amount column, as the totals are indexed; row "1123" adds
// nothing there.
constexpr int kB1 = management::budgetColumn(1) - management::kFirstAmountColumn;

// The amount of column `i` (0 = PLANIFICAT) on the rows that count on screen.
double screenAmount(int i) { return 9.0 * (i + 1) + (i == kB1 ? 0 : 4.5); }

// "112" (three characters) with large amounts, "1121" with 9, 18, 27, ... by column, "1122"
// without a budget row, "1123" with 4,5 everywhere but an empty B1.
class BudgetScreenTotals : public ::testing::Test {
protected:
    void SetUp() override {
        db.open(company.path());
        for (const char* code : {"112", "1121", "1122", "1123"})
            db.execute(
                QStringLiteral("INSERT INTO vu_cc (COD, TITLU, UTILIZABIL) VALUES (?, ?, 'D')"),
                {QString::fromLatin1(code), QString::fromLatin1(code)});
        QStringList amounts;
        const QList<management::BudgetColumn>& columns = management::budgetColumns();
        for (int i = 0; i < kAmountCount; ++i)
            amounts << columns[management::kFirstAmountColumn + i].field;
        // The code comes first and the amounts follow in column order, so each parameter list
        // below must start with its code and then hold exactly kAmountCount values.
        const QString insert = QStringLiteral("INSERT INTO vu_CC_VAL (COD, %1) VALUES (?%2)")
                                   .arg(amounts.join(QStringLiteral(", ")),
                                        QStringLiteral(", ?").repeated(kAmountCount));
        platform::db::Params large{QStringLiteral("112")}, own{QStringLiteral("1121")},
            half{QStringLiteral("1123")};
        // Column 0 must total 9 + 4.5 = 13.5, while B1 gets only the 9 * (i + 1) of "1121". The
        // million in every column of "112" makes that row obvious if it is ever counted.
        for (int i = 0; i < kAmountCount; ++i) {
            large.push_back(1000000.0);
            own.push_back(9.0 * (i + 1));
            half.push_back(i == kB1 ? Variant::null() : Variant(4.5));
        }
        for (const platform::db::Params& row : {large, own, half}) db.execute(insert, row);
    }

    // Declared before db, so it is destroyed after it: the connection goes away while the company
    // still exists.
    testsupport::TempCompany company;
    platform::db::Connection db;
};

}  // namespace

// Only codes longer than three characters add, an empty amount as 0; the rate of a chosen
// currency divides every total.
TEST_F(BudgetScreenTotals, ScreenTotalsTakeTheDetailCodesInTheChosenCurrency) {
    const platform::db::Recordset rows = management::budgetRows(db);
    // Column 0 is 13.5 unconverted, 3 at a rate of 4.5 and 33.75 at 0.4, as a rate below 1 raises
    // the total. A rate without a currency changes nothing.
    const struct {
        std::optional<double> divisor;
        double scale;
    } cases[] = {
        {std::nullopt, 1},
        {management::conversionRate(QStringLiteral("EUR"), 4.5), 1 / 4.5},
        {management::conversionRate(QStringLiteral("EUR"), 0.4), 1 / 0.4},
        {management::conversionRate(QString(), 4.5), 1},
    };
    for (const auto& c : cases) {
        const BudgetTotals totals = management::screenTotals(rows, c.divisor);
        for (int i = 0; i < kAmountCount; ++i)
            EXPECT_DOUBLE_EQ(totals[i], screenAmount(i) * c.scale)
                << "column " << i << " divisor " << c.divisor.value_or(0);
    }
    EXPECT_EQ(management::screenTotals(platform::db::Recordset(), 4.5), BudgetTotals{});
}

// Every given row adds its cells as they stand, whatever its code; none gives empty footers.
TEST(BudgetPrintTotals, EveryRowAddsItsCells) {
    // The cells mix numbers, an empty text and the text "1", which counts as the number 1: column
    // 3 gives 7.5 + 1 = 8.5.
    management::BudgetAmounts converted, empty, text;
    for (int i = 0; i < kAmountCount; ++i) {
        converted[i] = 2.5 * i;
        text[i] = QStringLiteral("1");
    }
    empty[0] = QString();
    const BudgetTotals totals = management::printTotals({converted, empty, text});
    for (int i = 0; i < kAmountCount; ++i) EXPECT_DOUBLE_EQ(totals[i], 2.5 * i + 1) << i;

    for (double total : management::printTotals({}))
        EXPECT_EQ(management::budgetFooterText(total), QString());
}

// Halves round away from zero, not to the even neighbour: 988.5 gives 989 and -2.5 gives -3. What
// rounds to zero, such as 0.4, prints as nothing, and the last case needs more than 32 bits.
TEST(BudgetFooters, WholeUnitsAHalfAwayFromZero) {
    const struct {
        double total;
        const char* text;
    } cases[] = {
        {987.5, "988"},
        {988.5, "989"},
        {1234567.5, "1.234.568"},
        {-1234, "-1.234"},
        {-2.5, "-3"},
        {0, ""},
        {0.4, ""},
        {1234567890123, "1.234.567.890.123"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(management::budgetFooterText(c.total), QString::fromLatin1(c.text)) << c.total;
}
