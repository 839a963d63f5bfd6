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

// A typed text is kept as its column holds it: a number field takes only a number, a date field
// only a date, an amount column (a number shown "Standard") an amount to the ban within the
// largest amount, an emptied amount being 0; a text field keeps any text.
TEST(CellText, TypedTextIsKeptAsItsColumnHoldsIt) {
    const QString number = QStringLiteral("Va rugam introduceti o valoare numerica !");
    const QString date = QStringLiteral("Va rugam introduceti o data calendaristica valida !");
    const QString limit = QStringLiteral(
        "Suma trebuie sa fie cuprinsa intre -999.999.999.999,99 si 999.999.999.999,99 !");
    const struct {
        const char* type;
        const char* mask;
        const char* typed;
        Variant kept;  // unused when refused
        QString refusal;
    } cases[] = {
        {"REAL", "Standard", "1.234,567", Variant(1234.57), {}},
        {"REAL", "Standard", "-0,005", Variant(-0.01), {}},
        {"REAL", "Standard", "0,004", Variant(0.0), {}},
        {"REAL", "Standard", "", Variant(0.0), {}},
        {"REAL", "Standard", "-999.999.999.999,99", Variant(-999999999999.99), {}},
        {"REAL", "Standard", "1.000.000.000.000", {}, limit},
        {"REAL", "Standard", "12abc", {}, number},
        {"REAL", "", "abc", {}, number},
        {"REAL", "", "", Variant::null(), {}},
        {"REAL", "", "2,5", Variant(2.5), {}},
        {"INTEGER", "", "7", Variant(7), {}},
        {"INTEGER", "", "x1", {}, number},
        {"DATE", "", "28.02.2026", Variant(QDate(2026, 2, 28)), {}},
        {"DATE", "", "31.02.2026", {}, date},
        {"DATE", "", "", Variant::null(), {}},
        {"TEXT(12)", "Standard", "12abc", Variant(QStringLiteral("12abc")), {}},
    };
    for (const auto& c : cases) {
        const QString type = QString::fromLatin1(c.type);
        const GridColumn column{QStringLiteral("X"), {}, QString::fromLatin1(c.mask)};
        const controls::KeptValue kept = controls::keptValue(
            controls::valueFromText(QString::fromLatin1(c.typed), type), column, type);
        EXPECT_EQ(kept.refusal, c.refusal) << c.type << " " << c.mask << " " << c.typed;
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(kept.value, c.kept) << c.type << " " << c.mask << " " << c.typed;
        }
    }
    // An emptied number field that may not be Null is 0, whatever its format.
    for (const char* type : {"REAL", "INTEGER"}) {
        const controls::KeptValue kept =
            controls::keptValue(Variant::null(), GridColumn{QStringLiteral("X"), {}, {}},
                                QString::fromLatin1(type), true);
        EXPECT_TRUE(kept.refusal.isEmpty()) << type;
        EXPECT_EQ(kept.value, Variant(0)) << type;
    }
    EXPECT_TRUE(controls::keptValue(Variant::null(), GridColumn{QStringLiteral("X"), {}, {}},
                                    QStringLiteral("TEXT(5)"), true)
                    .value.isNull());
}
