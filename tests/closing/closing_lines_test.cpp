/*
 * Checks, without a database, how closingLines turns the turnovers of expense and revenue accounts
 * into the lines of a closing note. The first test runs a table of turnovers under both options
 * and compares the lines as text. The second passes a function that counts its calls and throws in
 * place of the profit account, to show when that account is looked up.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "closing/ExpenseClosing.h"
#include "platform/Error.h"

using closing::AccountTurnover;
using closing::ClosingOption;

namespace {

// The lines as "NRLINIE CONT D<debit>" or "... C<credit>" (the side with the amount; "0" when
// both are 0).
QString written(const std::vector<closing::ClosingLine>& lines) {
    // The debit is tested first, so a line holding both amounts would show only its debit.
    QStringList out;
    for (const auto& l : lines)
        out << QStringLiteral("%1 %2 %3")
                   .arg(l.nrLinie)
                   .arg(l.cont)
                   .arg(l.debit != 0    ? QStringLiteral("D%1").arg(l.debit)
                        : l.credit != 0 ? QStringLiteral("C%1").arg(l.credit)
                                        : QStringLiteral("0"));
    return out.join(QStringLiteral(", "));
}

}  // namespace

// Each account's net movement cancelled, the counter lines on 121 balancing them, the numbers
// of lines not written skipped.
TEST(ClosingLines, FromTurnoversToLines) {
    const std::vector<AccountTurnover> expenses{{"601", 1000, 0}, {"602", 200, 50}};
    const std::vector<AccountTurnover> revenues{{"707", 100, 2000}};
    const std::vector<AccountTurnover> none;
    // With Rulaje each group gets its own line on 121: D1150 (1000 + 150) and C1900. With Sold one
    // line carries the difference, 1900 - 1150 = C750, yet number 3 stays reserved for the expense
    // counter line, so 707 is still 4. Without expenses that reserved number is 1, and the
    // revenues start at 2.
    const struct {
        const char* name;
        std::vector<AccountTurnover> expenses;
        std::vector<AccountTurnover> revenues;
        ClosingOption option;
        const char* expected;
    } cases[] = {
        {"Rulaje", expenses, revenues, ClosingOption::Rulaje,
         "1 601 C1000, 2 602 C150, 3 121 D1150, 4 707 D1900, 5 121 C1900"},
        {"Sold", expenses, revenues, ClosingOption::Sold,
         "1 601 C1000, 2 602 C150, 4 707 D1900, 5 121 C750"},
        {"only revenues, Rulaje", none, revenues, ClosingOption::Rulaje,
         "2 707 D1900, 3 121 C1900"},
        {"only revenues, Sold", none, revenues, ClosingOption::Sold, "2 707 D1900, 3 121 C1900"},
        {"a loss, Sold",
         {{"601", 3000, 0}},
         revenues,
         ClosingOption::Sold,
         "1 601 C3000, 3 707 D1900, 4 121 D1100"},
        {"an expense and a revenue running the other way",
         {{"609", 0, 300}},
         {{"709", 40, 0}},
         ClosingOption::Rulaje,
         "1 609 D300, 2 121 C300, 3 709 C40, 4 121 D40"},
        {"accounts all netting to 0: no note of zeros",
         {{"601", 50, 50}},
         {{"707", 10, 10}},
         ClosingOption::Rulaje,
         ""},
        {"an account netting to 0 beside one to close",
         {{"601", 50, 50}, {"602", 100, 0}},
         none,
         ClosingOption::Rulaje,
         "1 601 0, 2 602 C100, 3 121 D100"},
        {"nothing to close", none, none, ClosingOption::Sold, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(written(closing::closingLines(c.expenses, c.revenues, c.option,
                                                [] { return QStringLiteral("121"); })),
                  QString::fromLatin1(c.expected))
            << c.name;
}

// The profit and loss account is asked for only when a counter line is due, and its error
// stops the closing.
TEST(ClosingLines, ProfitAccountOnlyWhenACounterLineIsDue) {
    int asked = 0;
    const auto missing = [&asked]() -> QString {
        // Counted before the throw, so a call that fails is counted too.
        ++asked;
        throw platform::Error(platform::kErrProgramMessage, QStringLiteral("not set"));
    };
    // Both accounts net to 0, so no line is due; a call to missing would throw out of this
    // expression.
    EXPECT_EQ(
        closing::closingLines({{"601", 5, 5}, {"602", 5, 5}}, {}, ClosingOption::Rulaje, missing)
            .size(),
        0u);
    EXPECT_EQ(asked, 0);
    // Revenue of 5 needs a counter line on the profit account, so the lookup runs and its error
    // reaches the caller.
    EXPECT_THROW(closing::closingLines({}, {{"707", 0, 5}}, ClosingOption::Sold, missing),
                 platform::Error);
    // The count runs on from the first call, so 1 means a single lookup over both closings.
    EXPECT_EQ(asked, 1);
}
