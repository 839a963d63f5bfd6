/*
 * Rates pass between text and number here: readRate gives a number or nothing, rateText writes a
 * rounded form and exactRateText a full one, both with a decimal comma. conversionRate and
 * currencyRateRefusal then decide whether a currency and a rate can be used together. Most tests
 * walk a table of cases and print the failing input.
 */
#include <gtest/gtest.h>

#include "controls/Rate.h"
#include "management/RateText.h"

namespace {

TEST(RateText, ReadsDecimalPointOrCommaAndRefusesTheRest) {
    struct Case {
        const char* text;
        std::optional<double> rate;
    };
    // Blank text reads as 0, while an empty optional marks refused text. Thousands separators are
    // refused too, so 1.234,5 gives no rate.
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
    // The fifth decimal is rounded, not cut off, while trailing zeros are dropped, as 4.9750
    // shows.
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
        const QString text = controls::exactRateText(c.rate);
        EXPECT_EQ(text, QString::fromLatin1(c.text));
        // The doubles are compared exactly, so the text must carry enough digits to give the same
        // value back.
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

// A currency other than lei is refused as every rate box refuses its rate; lei needs none.
TEST(RateText, ACurrencyIsRefusedAsEveryRateBoxRefusesItsRate) {
    const struct {
        const char* currency;
        const char* rate;
        const char* refusal;  // none: converts or stays in lei
    } cases[] = {
        {"USD", "0", "Va rugam introduceti cursul !"},
        {"USD", "", "Va rugam introduceti cursul !"},
        {"EUR", "-1", "Va rugam introduceti o valoare numerica pozitiva pentru curs !"},
        {"EUR", "abc", "Va rugam introduceti o valoare numerica pentru curs !"},
        {"EUR", "999999999999,99",
         "Cursul din caseta Curs poate fi cel mult 10.000 lei pentru o unitate de valuta !"},
        {"EUR", "4,97", nullptr},
        {"", "0", nullptr},
        {"LEI", "-1", nullptr},
        {"lei", "0", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<QString> refusal = management::currencyRateRefusal(
            QString::fromLatin1(c.currency), QString::fromLatin1(c.rate));
        // A null refusal must become nullopt: fromLatin1 of a null pointer gives a null string,
        // and an optional holding one does not equal an empty optional.
        EXPECT_EQ(refusal,
                  c.refusal ? std::optional<QString>(QString::fromLatin1(c.refusal)) : std::nullopt)
            << c.currency << " " << c.rate;
    }
}

}  // namespace
