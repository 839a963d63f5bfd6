#include "controls/Amount.h"

#include <gtest/gtest.h>

#include <optional>

using platform::Variant;

// A typed amount is kept with two decimals and at most 999.999.999.999,99 either side.
TEST(Amount, ReadAsItIsKept) {
    const struct {
        Variant typed;
        std::optional<double> kept;
    } cases[] = {
        {Variant("10,005"), 10.0},
        {Variant("10,015"), 10.02},
        {Variant("100,004"), 100.0},
        {Variant("1.5"), 1.5},
        {Variant("-2,675"), -2.68},
        {Variant("1.234.567,891"), 1234567.89},
        {Variant(12.345), 12.34},
        {Variant(7), 7.0},
        {Variant("999.999.999.999,99"), 999999999999.99},
        {Variant("-999.999.999.999,99"), -999999999999.99},
        {Variant("999.999.999.999,994"), 999999999999.99},
        {Variant("999.999.999.999,995"), std::nullopt},
        {Variant("1.000.000.000.000"), std::nullopt},
        {Variant(1e13), std::nullopt},
        {Variant(QStringLiteral("9") + QString(307, QLatin1Char('0'))), std::nullopt},
        {Variant("12A"), std::nullopt},
        {Variant(""), std::nullopt},
        {Variant::null(), std::nullopt},
        {Variant(), std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<double> kept = controls::readAmount(c.typed);
        EXPECT_EQ(kept, c.kept) << (c.typed.isNull() ? QString() : c.typed.toText()).toStdString();
    }
}
