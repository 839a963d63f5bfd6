#include <gtest/gtest.h>

#include "shell/ParamSocRules.h"

// Leaving the end of year N makes year N+1 the twelve months from the next day, leap days
// included.
TEST(ParamSocRules, EndOfYearNPutsAYearOfTwelveMonthsAfterIt) {
    const struct {
        QDate endN, startN1, endN1;
    } cases[] = {
        {QDate(2023, 12, 31), QDate(2024, 1, 1), QDate(2024, 12, 31)},
        {QDate(2024, 12, 31), QDate(2025, 1, 1), QDate(2025, 12, 31)},
        {QDate(2023, 2, 28), QDate(2023, 3, 1), QDate(2024, 2, 29)},
        {QDate(2024, 2, 29), QDate(2024, 3, 1), QDate(2025, 2, 28)},
        {QDate(2023, 6, 30), QDate(2023, 7, 1), QDate(2024, 6, 30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.endN.toString(Qt::ISODate).toStdString());
        shell::ExerciseDates dates;
        dates.fill(QDate(2020, 1, 1));
        dates[shell::EndN] = c.endN;
        EXPECT_EQ(shell::pickerRefusal(dates, shell::EndN), QString());
        EXPECT_EQ(dates[shell::StartN1], c.startN1);
        EXPECT_EQ(dates[shell::EndN1], c.endN1);
    }
}
