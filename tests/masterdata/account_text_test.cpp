/*
 * Checks that accountCode cuts an account text at its first dash: "-x" gives an empty code, a text
 * without a dash gives no value.
 */
#include <gtest/gtest.h>

#include "masterdata/AccountText.h"

TEST(AccountText, CodeIsThePartBeforeTheFirstDash) {
    const struct {
        const char* text;
        std::optional<QString> code;
    } cases[] = {
        {"4111-Clienti", QStringLiteral("4111")},
        {"401-Furnizori-interni", QStringLiteral("401")},
        {"-x", QString()},
        {"4426", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(masterdata::accountCode(QString::fromUtf8(c.text)), c.code) << c.text;
}
