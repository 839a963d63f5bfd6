#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QTest>

#include "controls/ui/OptionalDateEdit.h"

using controls::OptionalDateEdit;

// Unticked the box holds no date and shows none; ticking it gives back the date it last showed,
// today when it never showed one.
TEST(OptionalDateEdit, HoldsADateOrNone) {
    OptionalDateEdit box;
    box.setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(box.date(), std::nullopt);
    EXPECT_FALSE(box.dateEdit()->isEnabled());
    EXPECT_EQ(box.dateEdit()->text().trimmed(), QString());

    box.checkBox()->click();
    EXPECT_EQ(box.date(), QDate::currentDate());

    box.setDate(QDate(2024, 2, 29));
    EXPECT_EQ(box.date(), QDate(2024, 2, 29));
    EXPECT_TRUE(box.dateEdit()->isEnabled());
    EXPECT_EQ(box.dateEdit()->text(), QStringLiteral("29/02/2024"));
    box.dateEdit()->setDate(QDate(2024, 3, 1));

    box.checkBox()->click();
    EXPECT_EQ(box.date(), std::nullopt);
    EXPECT_EQ(box.dateEdit()->text().trimmed(), QString());
    box.checkBox()->click();
    EXPECT_EQ(box.date(), QDate(2024, 3, 1));

    box.setDate(std::nullopt);
    EXPECT_EQ(box.date(), std::nullopt);
    EXPECT_FALSE(box.checkBox()->isChecked());
}
