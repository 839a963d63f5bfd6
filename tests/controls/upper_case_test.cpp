/*
 * Passes typed text through the validator, which rewrites it in place in upper case, accepts it
 * and leaves the cursor where it was.
 */
#include <gtest/gtest.h>

#include "controls/UpperCase.h"

TEST(UpperCaseValidator, TypedTextTurnsUpperCaseRomanianLettersIncluded) {
    const controls::UpperCaseValidator validator;
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"eur", "EUR"},
        {"ăâîșțşţ", "ĂÂÎȘȚȘȚ"},  // cedilla letters in their comma form
        {"cont 4111-x", "CONT 4111-X"},
        {"", ""},
    };
    for (const auto& c : cases) {
        QString text = QString::fromUtf8(c.typed);
        // In the empty case this lies past the end, yet must come back as 1.
        int pos = 1;
        EXPECT_EQ(validator.validate(text, pos), QValidator::Acceptable);
        EXPECT_EQ(text, QString::fromUtf8(c.shown));
        EXPECT_EQ(pos, 1);
    }
}
