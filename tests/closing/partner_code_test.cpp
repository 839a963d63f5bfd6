#include <gtest/gtest.h>

#include "closing/PartnerCode.h"

using platform::Variant;

// The revaluation's partner items and the reopening's per-partner lines tell a line without a
// partner the same way.
TEST(PartnerCode, NullZeroAndBlankNameNoPartner) {
    const struct {
        const char* name;
        Variant tert;
        bool without;
    } cases[] = {
        {"Null", Variant::null(), true},
        {"0", Variant(0), true},
        {"0.0", Variant(0.0), true},
        {"\"0\"", Variant("0"), true},
        {"blank text", Variant("  "), true},
        {"empty text", Variant(""), true},
        {"a partner", Variant(12), false},
        {"a partner as text", Variant("12"), false},
        {"a text that is no number", Variant("X"), false},
    };
    for (const auto& c : cases) EXPECT_EQ(closing::withoutPartner(c.tert), c.without) << c.name;
}
