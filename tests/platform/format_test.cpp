/*
 * Checks Format, Formatter and the number and date helpers, which turn a Variant into text by a
 * mask or a named format. Output follows Romanian habits, with a point between thousands, a comma
 * before decimals and points in dates, whatever the default locale is. Most tests are tables of
 * value, mask and expected text run through expectAll; a value that does not fit the mask is
 * expected back unchanged.
 */
#include "platform/Format.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>

using platform::Format;
using platform::Variant;

namespace {

struct MaskCase {
    Variant value;
    const char* mask;
    const char* expected;
};

// The machine's locale must not leak into the output.
class FormatTest : public ::testing::Test {
protected:
    // US English writes 1,234.50 where these tests expect 1.234,50, so code that consulted the
    // default locale would fail at once. The default is shared by the whole process, hence the
    // reset in TearDown.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

// The failure text names value and mask, since all cases report from the same line.
void expectAll(const std::vector<MaskCase>& cases) {
    for (const MaskCase& c : cases)
        EXPECT_EQ(Format(c.value, QString::fromUtf8(c.mask)), QString::fromUtf8(c.expected))
            << c.value.toText().toStdString() << " with " << c.mask;
}

}  // namespace

TEST_F(FormatTest, NumberMasks) {
    // A 0 prints a digit in any case, a # only where there is one, so 0 under ###,###,### gives
    // empty text and 1234 under 0.## loses its comma too. The sign is settled after rounding:
    // -0.001 becomes 0,00. It stands before literal text, as in -Nr. 3. A mask written with the
    // separators swapped, #.##0,00, gives the same result, and text such as 1.234,5 is read as a
    // number first.
    expectAll({
        {1234.5, "###,##0.00", "1.234,50"},
        {-0.75, "###,##0.00", "-0,75"},
        {0.0, "###,##0.00", "0,00"},
        {1234567.891, "###,##0.00", "1.234.567,89"},
        {-1234567, "###,##0", "-1.234.567"},
        {2.675, "0.00", "2,68"},
        {0.125, "0.00", "0,12"},
        {0.375, "0.00", "0,38"},
        {1234.5, "###,##0", "1.234"},
        {1235.5, "###,##0", "1.236"},
        {999.995, "###,##0.00", "1.000,00"},
        {-0.001, "0.00", "0,00"},
        {1234.5, "0.##", "1234,5"},
        {1234, "0.##", "1234"},
        {0.004, "0.##", "0"},
        {1.5, "0.000", "1,500"},
        {7, "0", "7"},
        {-7, "0", "-7"},
        {0, "###,###,###", ""},
        {2500.4, "###,###,###", "2.500"},
        {5, "00", "05"},
        {105, "00", "105"},
        {1234.5, "#.##0,00", "1.234,50"},
        {12.5, "0.00 lei", "12,50 lei"},
        {-3, "Nr. 0", "-Nr. 3"},
        {"1.234,5", "###,##0.00", "1.234,50"},
        {"abc", "0.00", "abc"},
        {Variant::null(), "0.00", ""},
        {Variant(), "###,##0.00", ""},
    });
}

// The same mask rounds a half to the even digit by default, away from zero on request; the
// Formatter keeps the choice for every value it formats.
TEST_F(FormatTest, NumberMasksRoundAHalfAsAsked) {
    struct Case {
        Variant value;
        const char* mask;
        const char* halfEven;
        const char* halfAway;
    };
    // The modes differ just where the digit before the half is even: 987.5 gives 988 in both,
    // 988.5 gives 988 or 989. With -0.5 the even result is zero, which this mask prints as
    // nothing, while the other mode gives -1.
    const Case cases[] = {
        {987.5, "###,###,###", "988", "988"},
        {988.5, "###,###,###", "988", "989"},
        {1234567.5, "###,###,###", "1.234.568", "1.234.568"},
        {1234566.5, "###,###,###", "1.234.566", "1.234.567"},
        {-1234, "###,###,###", "-1.234", "-1.234"},
        {-2.5, "###,###,###", "-2", "-3"},
        {-0.5, "###,###,###", "", "-1"},
        {0.5, "###,###,###", "", "1"},
        {0.4, "###,###,###", "", ""},
        {1234567890.5, "###,###,###", "1.234.567.890", "1.234.567.891"},
        {0.125, "0.00", "0,12", "0,13"},
        {2.675, "0.00", "2,68", "2,68"},
        {"988,5", "###,###,###", "988", "989"},
    };
    const platform::Formatter away(QStringLiteral("###,###,###"),
                                   platform::Rounding::HalfAwayFromZero);
    for (const Case& c : cases) {
        const QString mask = QString::fromUtf8(c.mask);
        const std::string label = c.value.toText().toStdString() + " with " + c.mask;
        EXPECT_EQ(Format(c.value, mask), QString::fromUtf8(c.halfEven)) << label;
        EXPECT_EQ(Format(c.value, mask, platform::Rounding::HalfAwayFromZero),
                  QString::fromUtf8(c.halfAway))
            << label;
        // A Formatter is bound to the mask it was built with, so it can only be compared on the
        // cases that use that mask.
        if (mask == away.mask()) {
            EXPECT_EQ(away(c.value), QString::fromUtf8(c.halfAway)) << label;
        }
    }
}

TEST_F(FormatTest, DateMasks) {
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 7, 9));
    // mm is the month unless it follows the hours: dd.MM.yyyy_hh.mm ends in 14.07, the minutes,
    // while mm alone gives 03. nn stands for minutes in hh:nn:ss. A slash is printed as a point, a
    // date without time counts as midnight, and text is parsed as a date where possible.
    expectAll({
        {when, "dd.MM.yyyy", "05.03.2024"},
        {when, "dd.mm.yyyy", "05.03.2024"},
        {when, "dd.MM.yyyy_hh.mm", "05.03.2024_14.07"},
        {when, "dd/mm/yyyy", "05.03.2024"},
        {when, "MM/yyyy", "03.2024"},
        {when, "d.m.yy", "5.3.24"},
        {when, "hh:nn:ss", "14:07:09"},
        {when, "mm", "03"},
        {QDate(2024, 12, 31), "dd.MM.yyyy_hh.mm", "31.12.2024_00.00"},
        {"2024-03-05", "dd.mm.yyyy", "05.03.2024"},
        {"nu e data", "dd.mm.yyyy", "nu e data"},
    });
}

TEST_F(FormatTest, NamedFormats) {
    // Names are matched without regard to case. Standard groups thousands and Fixed does not, both
    // with two decimals; General Number keeps the digits the value has. For Yes/No, -1 and true
    // both give Da.
    expectAll({
        {1234.5, "Standard", "1.234,50"},
        {-1234567.891, "standard", "-1.234.567,89"},
        {QStringLiteral("1234,5"), "Standard", "1.234,50"},
        {1234.5, "Fixed", "1234,50"},
        {4.975, "General Number", "4,975"},
        {1234567.0, "General Number", "1234567"},
        {QStringLiteral("abc"), "General Number", "abc"},
        {QDate(2026, 3, 9), "Short Date", "09.03.2026"},
        {QStringLiteral("2026-03-09"), "Short Date", "09.03.2026"},
        {-1, "Yes/No", "Da"},
        {0, "Yes/No", "Nu"},
        {true, "Yes/No", "Da"},
        {QStringLiteral("x"), "Yes/No", "x"},
    });
}

TEST_F(FormatTest, NumberAndDateHelpers) {
    EXPECT_EQ(platform::formatNumber(1234.5, 2), QStringLiteral("1.234,50"));
    // The tie at 1234.5 goes to the even 1234, and false as third argument leaves out the
    // thousands points.
    EXPECT_EQ(platform::formatNumber(-1234.5, 0, false), QStringLiteral("-1234"));
    EXPECT_EQ(platform::formatNumber(1234567.125, 2, false), QStringLiteral("1234567,12"));
    EXPECT_EQ(platform::formatDate(QDate(2024, 1, 9)), QStringLiteral("09.01.2024"));
}
