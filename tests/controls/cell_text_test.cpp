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
