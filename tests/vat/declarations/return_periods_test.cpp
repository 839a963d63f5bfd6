/*
 * Runs a table of months through perioadeDecont and compares the bounds of the current and
 * previous periods it returns, with no database involved.
 */
#include <gtest/gtest.h>

#include "vat/declarations/ReturnRequest.h"

namespace d = vat::declarations;

TEST(ReturnPeriods, CurrentAndPreviousPeriods) {
    struct Caz {
        const char* nume;
        int luna, an;
        bool trimestrial;
        // Only inceputExercitiu is an input; the other four are expected bounds, both ends
        // included, filled by position.
        QDate inceputExercitiu, curentaDe, curentaLa, precedentaDe, precedentaLa;
    };
    const QDate ian2024(2024, 1, 1);
    // The previous period ends with the month before `luna`, even for a quarter: June's starts on
    // 1 April, yet the previous one ends on 31 May. If that end falls before the fiscal year's
    // start, the current period's end replaces it, as in April 2024.
    const Caz cazuri[] = {
        {"June quarterly",
         6,
         2024,
         true,
         ian2024,
         {2024, 4, 1},
         {2024, 6, 30},
         ian2024,
         {2024, 5, 31}},
        {"March quarterly", 3, 2024, true, ian2024, ian2024, {2024, 3, 31}, ian2024, {2024, 2, 29}},
        {"January at the fiscal year's start",
         1,
         2024,
         false,
         ian2024,
         ian2024,
         {2024, 1, 31},
         ian2024,
         {2024, 1, 31}},
        {"January quarterly from November",
         1,
         2024,
         true,
         ian2024,
         {2023, 11, 1},
         {2024, 1, 31},
         ian2024,
         {2024, 1, 31}},
        {"a later January: the previous year",
         1,
         2025,
         false,
         ian2024,
         {2025, 1, 1},
         {2025, 1, 31},
         ian2024,
         {2024, 12, 31}},
        {"a fiscal year from April",
         4,
         2024,
         false,
         {2024, 4, 1},
         {2024, 4, 1},
         {2024, 4, 30},
         {2024, 4, 1},
         {2024, 4, 30}},
    };
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        const d::PerioadeDecont p =
            d::perioadeDecont({QStringLiteral("ana"), caz.luna, caz.an, caz.trimestrial,
                               QStringLiteral("100"), caz.inceputExercitiu});
        // EXPECT, not ASSERT, so one wrong bound does not hide the others.
        EXPECT_EQ(p.curentaDe, caz.curentaDe);
        EXPECT_EQ(p.curentaLa, caz.curentaLa);
        EXPECT_EQ(p.precedentaDe, caz.precedentaDe);
        EXPECT_EQ(p.precedentaLa, caz.precedentaLa);
    }
}
