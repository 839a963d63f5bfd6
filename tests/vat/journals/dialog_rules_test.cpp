/*
 * Checks the rules behind the journal dialog as plain function calls, with no window or database.
 * Click sequences are replayed through schimbaCota from a default set of boxes, and the settled
 * set is then passed to cotaStandard for the rate. The other tests give literal inputs to the
 * journal code, end date and period text helpers, so no state passes from one test to another.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/ParametriSocietate.h"
#include "platform/Error.h"
#include "vat/journals/DialogRules.h"

using vat::CaseteCota;
using vat::Cota;

namespace {

struct Clic {
    Cota cota;
    bool bifata;
};

}  // namespace

// From the defaults (21 ticked), the boxes after the user's clicks, each settled, and the rate.
TEST(DialogRules, RateBoxesSettleAndGiveTheRate) {
    const struct {
        const char* cazul;
        std::vector<Clic> clicuri;
        // Expected boxes in the order 21, 19, 20, 24, which is not numeric; the case rows are
        // positional, so swapping two flags still compiles.
        bool c21, c19, c20, c24;
        int cota;
    } cazuri[] = {
        {"defaults", {}, true, false, false, false, 21},
        {"clear 21", {{Cota::Cota21, false}}, false, false, false, false, 21},
        {"tick 19", {{Cota::Cota19, true}}, false, true, false, false, 19},
        {"tick 19 then 24",
         {{Cota::Cota19, true}, {Cota::Cota24, true}},
         false,
         true,
         false,
         true,
         24},
        {"tick 20", {{Cota::Cota20, true}}, false, false, true, false, 20},
        {"tick 20 then clear 20",
         {{Cota::Cota20, true}, {Cota::Cota20, false}},
         false,
         false,
         false,
         true,
         24},
        {"tick 24", {{Cota::Cota24, true}}, false, false, false, true, 24},
        {"tick 19 then clear 19",
         {{Cota::Cota19, true}, {Cota::Cota19, false}},
         false,
         false,
         false,
         false,
         21},
        {"clear 24 ticks 20",
         {{Cota::Cota24, true}, {Cota::Cota24, false}},
         false,
         false,
         true,
         false,
         20},
        {"19 ticked, 20 changes nothing else",
         {{Cota::Cota19, true}, {Cota::Cota20, true}},
         false,
         true,
         true,
         false,
         20},
        {"tick 19 and 24, then 21 clears them",
         {{Cota::Cota19, true}, {Cota::Cota24, true}, {Cota::Cota21, true}},
         true,
         false,
         false,
         false,
         21},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.cazul);
        // A fresh set for each case, so clicks from one case cannot reach the next.
        CaseteCota casete;
        // Each click works on the boxes the previous one left, so order matters: ticking 20 leaves
        // only 20 ticked, and clearing it then ticks 24.
        for (const Clic& clic : c.clicuri)
            casete = vat::schimbaCota(casete, clic.cota, clic.bifata);
        EXPECT_EQ(casete.cota21, c.c21);
        EXPECT_EQ(casete.cota19, c.c19);
        EXPECT_EQ(casete.cota20, c.c20);
        EXPECT_EQ(casete.cota24, c.c24);
        // The rate is not simply the one ticked box: 19 with 24 gives 24, 19 with 20 gives 20, and
        // no box at all gives 21.
        EXPECT_EQ(vat::cotaStandard(casete), c.cota);
    }
}

// The code is the text before the first "-"; a text without one is error 5.
TEST(DialogRules, JournalCodeIsTheTextBeforeTheFirstDash) {
    EXPECT_EQ(vat::codJurnal(QStringLiteral("C01-Cumparari-marfa")), QStringLiteral("C01"));
    // A dash in first place is still a dash, so the code is empty and no error is raised.
    EXPECT_EQ(vat::codJurnal(QStringLiteral("-fara cod")), QString());
    try {
        vat::codJurnal(QStringLiteral("0_Nu exista inregistrari !"));
        // Reached only when codJurnal returns normally; without it a missing exception would pass
        // unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.number(), 5);
    }
}

// The end date: the fiscal year's end, or today when the year ends later.
TEST(DialogRules, DefaultEndAndPeriodText) {
    // Today is passed in as a fixed date, so the results do not depend on the clock.
    const QDate azi(2026, 3, 15);
    EXPECT_EQ(data::initialEndDate(QDate(2026, 12, 31), azi), azi);
    EXPECT_EQ(data::initialEndDate(QDate(2025, 12, 31), azi), QDate(2025, 12, 31));
    EXPECT_EQ(data::initialEndDate(azi, azi), azi);
    EXPECT_EQ(vat::perioadaJurnal(QDate(2026, 3, 1), QDate(2026, 3, 31)),
              QStringLiteral("01.03.2026 / 31.03.2026"));
}
