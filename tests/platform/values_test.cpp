/*
 * Fixes the rules by which numbers, dates and texts are rounded, read, written and compared. Most
 * tests run a table of inputs against expected results; where an error is expected, a helper turns
 * the thrown Error into its number. The same rule of halves to even appears in rounding, in number
 * text and in Variant's conversion to integers. One test changes the default locale of the whole
 * process and puts it back before it ends.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <optional>

#include "platform/Error.h"
#include "platform/RoText.h"
#include "platform/Rounding.h"
#include "platform/Variant.h"

using namespace platform;

namespace {

// Gives 0 when nothing is thrown, so a missing error fails the comparison with the expected
// number. Exceptions of other types pass through.
long errorNumberOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const Error& e) {
        return e.number();
    }
    return 0;
}

}  // namespace

TEST(Rounding, HalfEvenOnTheShortestDecimalForm) {
    struct Case {
        double x;
        int decimals;
        double expected;
    };
    // A tie is judged on the digits a number prints with, not on its binary value. 2.675 is stored
    // slightly below that, yet counts as a tie and goes to the even 2.68; 0.125 goes to 0.12.
    // Negative decimals round left of the point: 1250 to -2 is a tie between 1200 and 1300, and 12
    // is even.
    const Case cases[] = {
        {0.125, 2, 0.12},   {0.375, 2, 0.38},        {2.675, 2, 2.68},
        {-0.125, 2, -0.12}, {9.995, 2, 10.0},        {99.95, 1, 100.0},
        {0.5, 0, 0.0},      {1.5, 0, 2.0},           {2.5, 0, 2.0},
        {-2.5, 0, -2.0},    {0.6, 0, 1.0},           {0.005, 2, 0.0},
        {0.015, 2, 0.02},   {0.096, 1, 0.1},         {0.004, 0, 0.0},
        {1e-20, 2, 0.0},    {1234.5678, 2, 1234.57}, {123456789.125, 2, 123456789.12},
        {5.0, 2, 5.0},      {0.1 + 0.2, 2, 0.3},     {1250.0, -2, 1200.0},
    };
    // Compared exactly: the result must be the very double that the expected decimal is read as.
    for (const Case& c : cases)
        EXPECT_EQ(roundHalfEven(c.x, c.decimals), c.expected) << c.x << " to " << c.decimals;
}

// Whatever the locale: "." for decimals, no grouping, no trailing zeros, no exponent, no "-0".
TEST(Rounding, InvariantNumberText) {
    struct Case {
        double x;
        int decimals;
        const char* plain;
        // A space stands where the minus would be, so numbers of either sign take the same room.
        const char* signedText;
    };
    // The sign is settled after rounding: -0.001 to two decimals is "0", and its signed form
    // starts with a space.
    const Case cases[] = {
        {1234.5, 2, "1234.5", " 1234.5"},
        {1000000, 2, "1000000", " 1000000"},
        {-12.3, 2, "-12.3", "-12.3"},
        {0, 2, "0", " 0"},
        {-0.001, 2, "0", " 0"},
        {0.5, 2, "0.5", " 0.5"},
        {2.5, 0, "2", " 2"},
        {3.5, 0, "4", " 4"},
        {1234.5, 0, "1234", " 1234"},
        {0.125, 2, "0.12", " 0.12"},
        {123456789012.3, 2, "123456789012.3", " 123456789012.3"},
    };
    const QLocale before;
    // Romanian writes a decimal comma, so a function that followed the locale would give "1234,5"
    // and fail.
    QLocale::setDefault(QLocale(QLocale::Romanian, QLocale::Romania));
    for (const Case& c : cases) {
        EXPECT_EQ(platform::invariantNumber(c.x, c.decimals), QString::fromLatin1(c.plain)) << c.x;
        EXPECT_EQ(platform::signedInvariantNumber(c.x, c.decimals),
                  QString::fromLatin1(c.signedText))
            << c.x;
    }
    // The default belongs to the whole process; left changed, it would reach the tests run later.
    QLocale::setDefault(before);
}

TEST(Variant, RomanianNumbersFromText) {
    EXPECT_DOUBLE_EQ(Variant("1.234,56").toDouble(), 1234.56);
    EXPECT_DOUBLE_EQ(Variant("-0,5").toDouble(), -0.5);
    EXPECT_DOUBLE_EQ(Variant(" 12 ").toDouble(), 12.0);
    // With a comma as the decimal sign, a "." after it cannot group thousands, so the English form
    // is refused rather than misread.
    EXPECT_EQ(errorNumberOf([] { Variant("1,234.56").toDouble(); }), kErrTypeMismatch);
    EXPECT_EQ(errorNumberOf([] { Variant("12a").toDouble(); }), kErrTypeMismatch);
    EXPECT_TRUE(Variant("1.234,56").isNumeric());
    EXPECT_FALSE(Variant("abc").isNumeric());
    EXPECT_FALSE(Variant("").isNumeric());
    // Halves go to the even integer here too: 2.5 to 2, 3.5 to 4 and 7,5 to 8.
    EXPECT_EQ(Variant(2.5).toInt64(), 2);
    EXPECT_EQ(Variant(3.5).toInt64(), 4);
    EXPECT_EQ(Variant("7,5").toInt(), 8);
}

// "." groups thousands only in groups of three; elsewhere, without a ",", it is the decimal
// point; any other mix is no number.
TEST(Variant, RomanianNumberReader) {
    // "1.234" has a full group of three and reads as 1234, while "4.9751" has four digits after
    // the point and reads as a decimal. In "1234.567,8" the comma leaves "." only its grouping
    // role, and a first group of four digits breaks it.
    const struct {
        const char* text;
        std::optional<double> number;
    } cases[] = {
        {"1.234", 1234.0},
        {"1.234.567", 1234567.0},
        {"1.234.567,50", 1234567.5},
        {"-12.345,6", -12345.6},
        {"1234,5", 1234.5},
        {",5", 0.5},
        {"4.9751", 4.9751},
        {"9.5", 9.5},
        {"1.5", 1.5},
        {"-1.5", -1.5},
        {"1234.56", 1234.56},
        {"+3", 3.0},
        {"1.23,4", std::nullopt},
        {"1,2,3", std::nullopt},
        {"4.97.51", std::nullopt},
        {"1.234.5", std::nullopt},
        {"12.34.567", std::nullopt},
        {"1234.567,8", std::nullopt},
        {"1.234,5.6", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {",", std::nullopt},
        {"1 234", std::nullopt},
        {"1e5", std::nullopt},
    };
    for (const auto& c : cases) {
        double number = 0;
        const bool read = parseRomanianNumber(QString::fromLatin1(c.text), &number);
        EXPECT_EQ(read, c.number.has_value()) << c.text;
        if (read && c.number) {
            EXPECT_DOUBLE_EQ(number, *c.number) << c.text;
        }
        // isNumeric() must agree with the reader on every text, so that what it accepts can be
        // converted.
        EXPECT_EQ(Variant(c.text).isNumeric(), c.number.has_value()) << c.text;
    }
}

TEST(Variant, NullRaisesInvalidUseOfNull) {
    // Null is not the same as empty: each conversion below raises an error for it, while a default
    // Variant converts quietly.
    const Variant null = Variant::null();
    EXPECT_EQ(errorNumberOf([&] { null.toText(); }), kErrInvalidUseOfNull);
    EXPECT_EQ(errorNumberOf([&] { null.toDouble(); }), kErrInvalidUseOfNull);
    EXPECT_EQ(errorNumberOf([&] { null.toDate(); }), kErrInvalidUseOfNull);
    // Empty reads as zero and the empty text.
    EXPECT_EQ(Variant().toDouble(), 0.0);
    EXPECT_EQ(Variant().toText(), QString());
}

TEST(Variant, DatesFromText) {
    EXPECT_EQ(Variant("05.03.2024").toDate(), QDate(2024, 3, 5));
    EXPECT_EQ(Variant("2024-03-05").toDate(), QDate(2024, 3, 5));
    EXPECT_EQ(Variant("2024-03-05 14:07:09").toDateTime(),
              QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    EXPECT_EQ(Variant("2024-03-05 14:07:09").toDate(), QDate(2024, 3, 5));
    // The text has the right form but names no real day; it is refused, not carried over into
    // March.
    EXPECT_EQ(errorNumberOf([] { Variant("31.02.2024").toDate(); }), kErrTypeMismatch);
}

TEST(Variant, DatesFromSerialNumbers) {
    EXPECT_EQ(Variant(45356).toDate(), QDate(2024, 3, 5));
    // Whole days count from 30 December 1899 and the fraction is the part of the day gone by: 0.75
    // * 24 is 18 hours.
    EXPECT_EQ(Variant(45356.75).toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(18, 0)));
    // Less than half a millisecond before midnight is the next day's midnight.
    EXPECT_EQ(Variant(45356.999999999).toDateTime(), QDateTime(QDate(2024, 3, 6), QTime(0, 0)));
}

TEST(Variant, TextForms) {
    EXPECT_EQ(Variant(1234.56).toText(), QStringLiteral("1234,56"));
    EXPECT_EQ(Variant(-2.5).toText(), QStringLiteral("-2,5"));
    // The sum is not exactly 0.3 in binary; the text drops that noise.
    EXPECT_EQ(Variant(0.1 + 0.2).toText(), QStringLiteral("0,3"));
    EXPECT_EQ(Variant(1234567890123.45).toText(), QStringLiteral("1234567890123,45"));
    EXPECT_EQ(Variant(7).toText(), QStringLiteral("7"));
    EXPECT_EQ(Variant(QDate(2024, 3, 5)).toText(), QStringLiteral("05.03.2024"));
    EXPECT_EQ(Variant(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))).toText(),
              QStringLiteral("05.03.2024 14:07:09"));
    // At midnight the time is left out, so this text is the same as that of the plain date.
    EXPECT_EQ(Variant(QDateTime(QDate(2024, 3, 5), QTime(0, 0))).toText(),
              QStringLiteral("05.03.2024"));
}

TEST(RoText, RomanianOrderWithoutRegardToCase) {
    QStringList words = {QStringLiteral("zebra"), QStringLiteral("țară"),  QStringLiteral("șase"),
                         QStringLiteral("Tata"),  QStringLiteral("înalt"), QStringLiteral("âine"),
                         QStringLiteral("ăla"),   QStringLiteral("Sat"),   QStringLiteral("iarna"),
                         QStringLiteral("ana")};
    // The comparison returns a negative, zero or positive number; sorting needs "less than", hence
    // the test against 0.
    std::sort(words.begin(), words.end(),
              [](const QString& a, const QString& b) { return roCompareNoCase(a, b) < 0; });
    // Marked letters are letters of their own, after the plain one: "ăla" comes before "âine"
    // although l follows i, and "șase" comes after "Sat" but before "Tata".
    EXPECT_EQ(words.join(QLatin1Char(' ')),
              QStringLiteral("ana ăla âine iarna înalt Sat șase Tata țară zebra"));

    // The cedilla forms are the comma-below letters.
    EXPECT_EQ(roCompareNoCase(QStringLiteral("şase ţară"), QStringLiteral("ȘASE ȚARĂ")), 0);
    // Raising the case also replaces the cedilla letters with the comma-below ones.
    EXPECT_EQ(roUpper(QStringLiteral("şţ")), QStringLiteral("ȘȚ"));
}

// Names are searched with letter case and diacritics folded alike, a character for each.
TEST(RoText, SearchKeyFoldsCaseAndDiacritics) {
    // Since each character gives exactly one, a position found in the key is the same position in
    // the name. Digits, spaces and signs such as "%" and "_" pass unchanged.
    const struct {
        const char* text;
        const char* key;
    } cases[] = {
        {"ȘTEFĂNESCU CONSTRUCȚII", "stefanescu constructii"},
        {"Ştefănescu Construcţii", "stefanescu constructii"},  // cedilla forms
        {"ÂĂÎȘȚ âăîșț", "aaist aaist"},
        {"50% X-Cod_1", "50% x-cod_1"},
        {"Müller é", "müller é"},  // only the Romanian letters lose their marks
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roSearchKey(QString::fromUtf8(c.text)), QString::fromUtf8(c.key)) << c.text;
}
