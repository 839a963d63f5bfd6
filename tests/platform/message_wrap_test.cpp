#include <gtest/gtest.h>

#include "platform/MessageWrap.h"

namespace {

// Every character one unit wide.
int characters(const QString& text) { return static_cast<int>(text.size()); }

}  // namespace

// Lines break at blanks within the width, a word wider than the width where it reaches it; the
// text's own lines stay lines, and without a width nothing else breaks.
TEST(MessageWrap, BreaksAtBlanksAndLongWordsWithinTheWidth) {
    const struct {
        const char* text;
        int width;
        QStringList lines;
    } cases[] = {
        {"Contul 401 nu exista", 10, {"Contul 401", "nu exista"}},
        {"Contul 401 nu exista", 20, {"Contul 401 nu exista"}},
        {"4111,4112,4113,4114 si altele", 8, {"4111,411", "2,4113,4", "114 si", "altele"}},
        {"Prima\r\nA doua linie\rA treia", 8, {"Prima", "A doua", "linie", "A treia"}},
        {"Prima\nA doua linie", 0, {"Prima", "A doua linie"}},
        {"", 8, {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(platform::wrapMessage(QString::fromLatin1(c.text), c.width, characters), c.lines);
    }
}

// A text of more lines than a box shows scrolls: it is wrapped again beside its scroll bar, and
// only kMessageLinesShown lines are in sight.
TEST(MessageWrap, ALongTextScrollsBesideItsScrollBar) {
    const auto words = [](int n) {
        return QStringList(n, QStringLiteral("abcd")).join(QLatin1Char(' '));
    };
    const platform::MessageLines few = platform::messageLines(words(10), 10, 3, characters);
    EXPECT_FALSE(few.scrolls);
    EXPECT_EQ(few.lines.size(), 5);
    EXPECT_EQ(few.shown, 5);
    EXPECT_EQ(few.width, 9);

    const platform::MessageLines many = platform::messageLines(words(40), 10, 3, characters);
    EXPECT_TRUE(many.scrolls);
    EXPECT_EQ(many.lines.size(), 40);  // one word to a line within 7
    EXPECT_EQ(many.shown, platform::kMessageLinesShown);
    EXPECT_EQ(many.width, 4 + 3);
}
