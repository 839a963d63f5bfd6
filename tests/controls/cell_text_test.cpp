#include <gtest/gtest.h>

#include "controls/CellText.h"

using controls::GridColumn;
using platform::Variant;

// A yes/no value shows in Romanian in every grid, its printout and its group headers; a column
// that names its values keeps them.
TEST(CellText, YesNoValuesShowInRomanian) {
    const GridColumn plain{QStringLiteral("NeUtilizabil")};
    const GridColumn named{
        QStringLiteral("X"), {}, {}, {{Variant(true), QStringLiteral("Blocat")}}};
    const struct {
        Variant value;
        const GridColumn& column;
        const char* text;
    } cases[] = {
        {Variant(true), plain, "Da"},  {Variant(false), plain, "Nu"},
        {Variant::null(), plain, ""},  {Variant(true), named, "Blocat"},
        {Variant(false), named, "Nu"}, {Variant(-1), plain, "-1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(controls::cellText(c.value, c.column), QString::fromLatin1(c.text))
            << c.value.toText().toStdString();
}

// A column's mask rounds a half as the column says: to the even digit unless it asks for away
// from zero, on both sides of zero.
TEST(CellText, MaskRoundsHalvesAsTheColumnSays) {
    GridColumn even{QStringLiteral("X"), {}, QStringLiteral("###,###,###")};
    GridColumn away = even;
    away.rounding = platform::Rounding::HalfAwayFromZero;
    const struct {
        double value;
        const char* even;
        const char* away;
    } cases[] = {
        {987.5, "988", "988"},    {988.5, "988", "989"},
        {-988.5, "-988", "-989"}, {1234567.5, "1.234.568", "1.234.568"},
        {2.4, "2", "2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(controls::cellText(Variant(c.value), even), QString::fromLatin1(c.even))
            << c.value;
        EXPECT_EQ(controls::cellText(Variant(c.value), away), QString::fromLatin1(c.away))
            << c.value;
    }
}
