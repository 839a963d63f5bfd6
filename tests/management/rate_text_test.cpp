#include <gtest/gtest.h>

#include "management/RateText.h"

namespace {

TEST(RateText, ReadsDecimalPointOrCommaAndRefusesTheRest) {
    struct Case {
        const char* text;
        std::optional<double> rate;
    };
    const Case cases[] = {
        {"", 0.0},  {"  ", 0.0},  {"4,5", 4.5}, {"4.5", 4.5},  {" 0,25 ", 0.25}, {",5", 0.5},
        {"5", 5.0}, {"-2", -2.0}, {"abc", {}},  {"4,5,1", {}}, {"1.234,5", {}},  {"4.5x", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(management::readRate(QString::fromUtf8(c.text)), c.rate) << c.text;
}

TEST(RateText, ShowsUpToFourDecimals) {
    EXPECT_EQ(management::rateText(4.9750), QStringLiteral("4,975"));
    EXPECT_EQ(management::rateText(5), QStringLiteral("5"));
    EXPECT_EQ(management::rateText(4.97505), QStringLiteral("4,9751"));
    EXPECT_EQ(management::rateText(0), QStringLiteral("0"));
}

// Every decimal kept and read back unchanged, small rates without an exponent.
TEST(RateText, ExactTextKeepsEveryDecimal) {
    const struct {
        double rate;
        const char* text;
    } cases[] = {{4.975, "4,975"},           {0.012345, "0,012345"}, {5, "5"},
                 {0.00001234, "0,00001234"}, {4.97505, "4,97505"},   {0, "0"}};
    for (const auto& c : cases) {
        const QString text = management::exactRateText(c.rate);
        EXPECT_EQ(text, QString::fromLatin1(c.text));
        EXPECT_EQ(management::readRate(text), c.rate) << c.text;
    }
}

TEST(RateText, ConvertsOnlyWithACurrencyAndARateAboveZero) {
    EXPECT_EQ(management::conversionRate(QStringLiteral("EUR"), 0.25), 0.25);
    EXPECT_EQ(management::conversionRate(QStringLiteral("EUR"), 0.4), 0.4);
    EXPECT_EQ(management::conversionRate(QString(), 4.5), std::nullopt);
    EXPECT_EQ(management::conversionRate(QStringLiteral("EUR"), 0), std::nullopt);
    EXPECT_EQ(management::conversionRate(QStringLiteral("EUR"), -1), std::nullopt);
}

// A currency other than lei without a rate above 0 is refused, naming the currency and the date;
// an absurd rate is refused too.
TEST(RateText, ACurrencyWithoutARateIsRefused) {
    const QDate day(2026, 3, 31);
    EXPECT_EQ(management::missingRateRefusal(QStringLiteral("USD"), 0, day),
              QStringLiteral("Nu exista curs pentru USD la data de 31.03.2026. Va rugam "
                             "introduceti cursul in tabela Valute !"));
    EXPECT_TRUE(management::missingRateRefusal(QStringLiteral("EUR"), -1, day).has_value());
    for (const char* lei : {"", "LEI", "lei"})
        EXPECT_EQ(management::missingRateRefusal(QString::fromLatin1(lei), 0, day), std::nullopt);
    EXPECT_EQ(management::missingRateRefusal(QStringLiteral("EUR"), 4.97, day), std::nullopt);
    EXPECT_EQ(management::missingRateRefusal(QStringLiteral("EUR"), 999999999999.99, day),
              QStringLiteral("Cursul din caseta Curs poate fi cel mult 10.000 lei pentru o "
                             "unitate de valuta !"));
}

}  // namespace
