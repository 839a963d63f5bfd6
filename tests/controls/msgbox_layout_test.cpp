#include <gtest/gtest.h>

#include "controls/MsgBoxLayout.h"

using controls::layoutMsgBox;
using controls::MsgBoxLayout;
using controls::MsgBoxMetrics;

namespace {

constexpr int kLine = 195;

// Every character is `twips` wide.
MsgBoxMetrics perChar(int twips, int pictureWidth = 0) {
    return {[twips](const QString& s) { return static_cast<int>(s.size()) * twips; }, kLine,
            pictureWidth};
}

std::vector<int> lefts(const MsgBoxLayout& l) {
    std::vector<int> out;
    for (const auto& b : l.buttons) out.push_back(b.left);
    return out;
}

TEST(MsgBoxLayout, OneButtonWithoutIconIsAtLeastTheButtonRowWide) {
    const MsgBoxLayout l = layoutMsgBox("Salut", 0, {}, perChar(10));
    EXPECT_FALSE(l.hasIcon);
    EXPECT_EQ(l.labelWidth, 50);
    EXPECT_EQ(l.clientWidth, 1495);
    EXPECT_EQ(l.clientHeight, 975 + kLine);
    EXPECT_EQ(l.buttonTop, l.clientHeight - 200 - 375);
    EXPECT_EQ(l.labelLeft, 200);
    EXPECT_EQ(lefts(l), std::vector<int>{200});

    // The icon sits left of the label and sets the height when the label is lower.
    const MsgBoxLayout withIcon = layoutMsgBox("Salut", 64, {}, perChar(10));
    EXPECT_TRUE(withIcon.hasIcon);
    EXPECT_EQ(withIcon.labelLeft, 880);
    EXPECT_EQ(withIcon.clientHeight, 975 + 480);
}

TEST(MsgBoxLayout, TwoLinePromptIsTwoLinesHighAndAsWideAsTheLongerLine) {
    const QString prompt = "Prima linie\r\nA doua linie, cea lunga";  // 11 and 23 characters
    const MsgBoxLayout l = layoutMsgBox(prompt, 4, {}, perChar(100));
    EXPECT_EQ(l.labelText, "Prima linie\nA doua linie, cea lunga");
    EXPECT_EQ(l.labelHeight, 2 * kLine);
    EXPECT_EQ(l.labelWidth, 2300);
    EXPECT_EQ(l.clientWidth, 2700);
    EXPECT_EQ(l.clientHeight, 975 + 2 * kLine);
    // Two buttons (2 x 1095 + 100) centred in 2700 - 400.
    EXPECT_EQ(lefts(l), (std::vector<int>{205, 1400}));

    const MsgBoxLayout withIcon = layoutMsgBox(prompt, 36, {}, perChar(100));
    EXPECT_EQ(withIcon.clientWidth, 600 + 480 + 2300);

    // A short prompt leaves the button row as the width.
    const MsgBoxLayout narrow = layoutMsgBox("a\nb", 3, {}, perChar(10));
    EXPECT_EQ(narrow.clientWidth, 3 * 1095 + 2 * 100 + 400);
}

TEST(MsgBoxLayout, ButtonRowIsCentredWithHalvesToEven) {
    struct Case {
        int labelWidth;
        int x0;
    };
    // Free width 405 gives 202.5 -> 202; 407 gives 203.5 -> 204; 406 gives 203.
    for (const Case c : {Case{1100, 202}, Case{1102, 204}, Case{1101, 203}}) {
        const MsgBoxLayout l = layoutMsgBox(QString(c.labelWidth, 'x'), 0, {}, perChar(1));
        EXPECT_EQ(l.buttons[0].left, c.x0) << c.labelWidth;
    }
}

TEST(MsgBoxLayout, CaptionThatDoesNotFitWidensEveryButton) {
    struct Case {
        int code;
        std::array<QString, 4> captions;
        int width;
        int picture = 0;
    };
    const Case cases[] = {
        {0, {QString(895, 'x')}, 1095},                          // exactly fits
        {0, {QString(896, 'x')}, 1096},                          // first button
        {1, {"", QString(1000, 'x')}, 1200},                     // a later button
        {3, {QString(900, 'x'), "", QString(1000, 'x')}, 1200},  // widened twice
        {16385, {"", "", QString(950, 'x')}, 1150},              // the help button
        {0, {QString(595, 'x')}, 1095, 300},                     // fits with its picture
        {0, {QString(600, 'x')}, 1100, 300},                     // picture counts
    };
    for (const Case& c : cases) {
        const MsgBoxLayout l = layoutMsgBox("?", c.code, c.captions, perChar(1, c.picture));
        EXPECT_EQ(l.buttonWidth, c.width) << c.code;
        const int n = static_cast<int>(l.buttons.size());
        EXPECT_EQ(l.clientWidth, n * c.width + (n - 1) * 100 + 400) << c.code;
        for (int i = 1; i < n; ++i)
            EXPECT_EQ(l.buttons[i].left - l.buttons[i - 1].left, c.width + 100) << c.code;
    }
}

// A box may be no wider than the screen allows: a long line wraps within it, beside the icon;
// past the fifteenth line the text scrolls, its height that of fifteen lines and its width
// taking the scroll bar, the buttons under it.
TEST(MsgBoxLayout, LongPromptWrapsWithinTheWidthAndScrollsPastFifteenLines) {
    MsgBoxMetrics metrics = perChar(10);
    metrics.maxWidth = 9600;
    metrics.scrollBarWidth = 240;
    const struct {
        int code;
        int words;  // of the prompt, "abcd " each
        bool scrolls;
        int lines;
    } cases[] = {
        {0, 10, false, 1},     // 49 characters of 920 a line
        {0, 2000, false, 11},  // 184 words a line
        {0, 4000, true, 15},   // 22 lines, then 23 beside the scroll bar
        {16, 4000, true, 15},  // 852 characters a line beside the icon
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        const QString prompt = QStringList(c.words, QStringLiteral("abcd")).join(' ');
        const MsgBoxLayout l = layoutMsgBox(prompt, c.code, {}, metrics);
        EXPECT_LE(l.clientWidth, metrics.maxWidth);
        EXPECT_LE(l.labelLeft + l.labelWidth + 200, metrics.maxWidth);
        EXPECT_EQ(l.labelScrolls, c.scrolls);
        EXPECT_EQ(l.labelHeight, c.lines * kLine);
        for (const QString& line : l.labelText.split('\n'))
            EXPECT_LE(line.size() * 10 + (c.scrolls ? 240 : 0), l.labelWidth);
        EXPECT_EQ(l.buttonTop, l.clientHeight - 200 - 375);
    }
}

}  // namespace
