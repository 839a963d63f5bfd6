/*
 * Runs correctedValue over a table of row types and typed values and compares both halves of the
 * result, the refusal and the value.
 */
#include "statements/Correction.h"

#include <gtest/gtest.h>

using statements::CorrectedValue;
using statements::correctedValue;

// A total row takes nothing; on a detail row a number in either notation or an empty text
// (no value) is taken, any other text is refused.
TEST(CorrectedValue, RefusesTotalsAndTextsThatAreNoNumber) {
    struct Case {
        const char* type;
        platform::Variant typed;
        CorrectedValue::Refusal refusal;
        platform::Variant value;
    };
    // The comma marks decimals and the dot groups thousands, so "1.234,5" gives 1234.5. The row
    // type is judged before the text and in either case: "abc" on row type "t" is TotalRow, not
    // NotNumeric.
    const Case cases[] = {
        {"D", QStringLiteral("800"), CorrectedValue::None, 800.0},
        {"D", QStringLiteral("1.234,5"), CorrectedValue::None, 1234.5},
        {"D", QStringLiteral("-12,25"), CorrectedValue::None, -12.25},
        {"D", 7.5, CorrectedValue::None, 7.5},
        {"D", QStringLiteral(""), CorrectedValue::None, platform::Variant()},
        {"D", QStringLiteral("  "), CorrectedValue::None, platform::Variant()},
        {"D", QStringLiteral("abc"), CorrectedValue::NotNumeric, platform::Variant()},
        {"D", QStringLiteral("12a"), CorrectedValue::NotNumeric, platform::Variant()},
        {"T", QStringLiteral("800"), CorrectedValue::TotalRow, platform::Variant()},
        {"t", QStringLiteral("abc"), CorrectedValue::TotalRow, platform::Variant()},
        {"T", QStringLiteral(""), CorrectedValue::TotalRow, platform::Variant()},
    };
    for (const Case& c : cases) {
        const CorrectedValue got = correctedValue(QString::fromLatin1(c.type), c.typed);
        SCOPED_TRACE(std::string(c.type) + " " + c.typed.textOrEmpty().toStdString());
        EXPECT_EQ(got.refusal, c.refusal);
        // Compared for every case, so a refused text must also come back without a value; the
        // number itself is compared just where one is expected.
        EXPECT_EQ(got.value.isNull(), c.value.isNull());
        if (!c.value.isNull()) {
            EXPECT_DOUBLE_EQ(got.value.toDouble(), c.value.toDouble());
        }
    }
}
