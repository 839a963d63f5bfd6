#include <gtest/gtest.h>

#include "controls/DateTyping.h"
#include "support/QStringPrint.h"

using controls::DateTyping;

namespace {

struct Typed {
    const char* format;
    const char* shown;
    int position;  // where the typing starts
    const char* keys;
    const char* text;  // after the keys
    QDate date;        // invalid for none
    int section;       // the section typed next
};

// Types `keys`, "<" and ">" moving a section back or on.
DateTyping typed(const Typed& t) {
    std::optional<DateTyping> typing =
        DateTyping::over(QString::fromLatin1(t.format), QString::fromLatin1(t.shown), t.position);
    EXPECT_TRUE(typing);
    for (const char key : std::string_view(t.keys)) {
        if (key == '<' || key == '>')
            typing->step(key == '<' ? -1 : 1);
        else
            EXPECT_TRUE(typing->type(QLatin1Char(key)));
    }
    return *typing;
}

}  // namespace

// Digits replace the section they are typed into and move on when it is full or can take no
// further digit; a separator ends a section begun and is passed over right after one ended; a
// whole date typed gives that date whatever the date shown, a text of no date none.
TEST(DateTyping, GivesTheDateTyped) {
    const Typed cases[] = {
        {"dd.MM.yyyy", "30.11.2026", 0, "31122026", "31.12.2026", QDate(2026, 12, 31), 2},
        {"dd.MM.yyyy", "30.11.2026", 1, "31.12.2026", "31.12.2026", QDate(2026, 12, 31), 2},
        {"dd/MM/yyyy", "30/11/2026", 0, "31/12/2026", "31/12/2026", QDate(2026, 12, 31), 2},
        {"dd.MM.yyyy", "30.11.2026", 0, "31", "31.11.2026", QDate(), 1},
        {"dd.MM.yyyy", "30.11.2026", 0, "31022026", "31.02.2026", QDate(), 2},
        {"dd.MM.yyyy", "28.02.2025", 0, "29", "29.02.2025", QDate(), 1},
        {"dd.MM.yyyy", "28.02.2024", 0, "29", "29.02.2024", QDate(2024, 2, 29), 1},
        {"dd.MM.yyyy", "15.01.2026", 0, "1.2.2026", "01.02.2026", QDate(2026, 2, 1), 2},
        {"dd.MM.yyyy", "15.01.2026", 0, "4", "04.01.2026", QDate(2026, 1, 4), 1},
        {"dd.MM.yyyy", "15.01.2026", 0, "3", "03.01.2026", QDate(2026, 1, 3), 0},
        {"dd.MM.yyyy", "15.01.2026", 3, "2", "15.02.2026", QDate(2026, 2, 15), 2},
        {"dd.MM.yyyy", "15.01.2026", 6, "20", "15.01.0020", QDate(20, 1, 15), 2},
        {"dd.MM.yyyy", "15.01.2026", 10, "2027", "15.01.2027", QDate(2027, 1, 15), 2},
        {"dd.MM.yyyy", "15.01.2026", 0, "00", "00.01.2026", QDate(), 1},
        {"dd.MM.yyyy", "15.01.2026", 0, "3>>2025", "03.01.2025", QDate(2025, 1, 3), 2},
        {"dd.MM.yyyy", "15.01.2026", 6, "<<7", "07.01.2026", QDate(2026, 1, 7), 1},
        {"MM/yyyy", "11/2026", 0, "122025", "12/2025", QDate(2025, 12, 1), 1},
        {"MM/yyyy", "11/2026", 0, "13", "13/2026", QDate(), 1},
    };
    for (const Typed& t : cases) {
        SCOPED_TRACE(std::string(t.shown) + " <- " + t.keys);
        const DateTyping typing = typed(t);
        EXPECT_EQ(typing.text(), QString::fromLatin1(t.text));
        EXPECT_EQ(typing.date(), t.date);
        EXPECT_EQ(typing.section(), t.section);
    }
}

// Only numeric days, months and years between separators are typed here, over a text of the
// format; letters are no digits.
TEST(DateTyping, TakesNumericFormatsOnly) {
    EXPECT_FALSE(DateTyping::over(QStringLiteral("d.M.yyyy"), QStringLiteral("1.2.2026"), 0));
    EXPECT_FALSE(DateTyping::over(QStringLiteral("dd MMM yyyy"), QStringLiteral("01 feb 2026"), 0));
    EXPECT_FALSE(DateTyping::over(QStringLiteral("dd.MM.yyyy HH:mm"),
                                  QStringLiteral("01.02.2026 10:00"), 0));
    EXPECT_FALSE(DateTyping::over(QStringLiteral("dd.MM"), QStringLiteral("01.02"), 0));
    EXPECT_FALSE(DateTyping::over(QStringLiteral("dd.MM.yyyy"), QStringLiteral(" "), 0));
    std::optional<DateTyping> typing =
        DateTyping::over(QStringLiteral("dd.MM.yyyy"), QStringLiteral("01.02.2026"), 4);
    ASSERT_TRUE(typing);
    EXPECT_EQ(typing->sectionStart(), 3);
    EXPECT_EQ(typing->sectionLength(), 2);
    EXPECT_FALSE(typing->type(QLatin1Char('a')));
    EXPECT_EQ(typing->text(), QStringLiteral("01.02.2026"));
}

// A text is refused when it shows no date or one outside the box's range.
TEST(DateTyping, RefusesNoDateAndDatesOutOfRange) {
    const QDate first(2026, 1, 1);
    const QDate last(2026, 12, 31);
    const auto refusal = [&](const char* text) {
        return DateTyping::over(QStringLiteral("dd.MM.yyyy"), QString::fromLatin1(text), 0)
            ->refusal(first, last);
    };
    EXPECT_EQ(refusal("31.12.2026"), QString());
    EXPECT_EQ(refusal("01.01.2026"), QString());
    const QString noDate = QStringLiteral("Va rugam introduceti o data calendaristica valida !");
    EXPECT_EQ(refusal("31.11.2026"), noDate);
    EXPECT_EQ(refusal("01.01.2027"), noDate);
    EXPECT_EQ(refusal("31.12.2025"), noDate);
    EXPECT_EQ(refusal("01.01.0000"), noDate);
}
