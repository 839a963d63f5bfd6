#include "controls/Amount.h"

#include <gtest/gtest.h>

#include <optional>

using platform::Variant;

// A typed amount is kept to the ban, a half away from zero as typed (not as the nearest binary
// number, 1,005 being 1,00499... there), and at most 999.999.999.999,99 either side.
TEST(Amount, ReadAsItIsKept) {
    const struct {
        Variant typed;
        std::optional<double> kept;
    } cases[] = {
        {Variant("10,005"), 10.01},
        {Variant("0,125"), 0.13},
        {Variant("1,005"), 1.01},
        {Variant("0,285"), 0.29},
        {Variant("-0,125"), -0.13},
        {Variant("10,015"), 10.02},
        {Variant("100,004"), 100.0},
        {Variant("1.5"), 1.5},
        {Variant("-2,675"), -2.68},
        {Variant("1.234.567,891"), 1234567.89},
        {Variant(12.345), 12.35},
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

// A number beyond the largest amount is refused naming the limit; what is no number is asked for
// as a number.
TEST(Amount, RefusalNamesTheLimitOfANumberBeyondIt) {
    const QString limit = QStringLiteral(
        "Suma trebuie sa fie cuprinsa intre -999.999.999.999,99 si 999.999.999.999,99 !");
    const QString number = QStringLiteral("Va rugam introduceti o valoare numerica !");
    const struct {
        Variant typed;
        QString refusal;
    } cases[] = {
        {Variant("-999.999.999.999,99"), {}},
        {Variant("1.000.000.000.000"), limit},
        {Variant("-999.999.999.999,995"), limit},
        {Variant(1e13), limit},
        {Variant("12A"), number},
        {Variant("  "), number},
        {Variant::null(), number},
    };
    for (const auto& c : cases)
        EXPECT_EQ(controls::amountRefusal(c.typed), c.refusal)
            << (c.typed.isNull() ? QString() : c.typed.toText()).toStdString();
}
