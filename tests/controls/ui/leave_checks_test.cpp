#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "controls/ui/LeaveChecks.h"

namespace {

// A shown, active window of three boxes; the first two are checked when left, each check
// counting its runs and giving the answer set for it.
class LeaveChecksTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        for (QLineEdit* box : {first, second, third}) layout->addWidget(box);
        auto* checks = new controls::LeaveChecks(window);
        checks->watch(*first, [this] { return ++firstRuns, firstAccepts; });
        checks->watch(*second, [this] { return ++secondRuns, secondAccepts; });
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        first->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(first->hasFocus());
    }

    QWidget window;
    QLineEdit* first = new QLineEdit;
    QLineEdit* second = new QLineEdit;
    QLineEdit* third = new QLineEdit;
    int firstRuns = 0, secondRuns = 0;
    bool firstAccepts = true, secondAccepts = true;
};

}  // namespace

TEST_F(LeaveChecksTest, AnAcceptedValueLetsTheFocusGo) {
    second->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(firstRuns, 1);
    EXPECT_TRUE(second->hasFocus());
}

// Two refusing boxes: the focus comes back to the first once and stays; the second box, left
// by that return, is not checked, so the focus never goes to and fro.
TEST_F(LeaveChecksTest, ARefusedValueTakesTheFocusBackOnce) {
    firstAccepts = secondAccepts = false;
    second->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(firstRuns, 1);
    QTRY_VERIFY(first->hasFocus());
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    EXPECT_TRUE(first->hasFocus());
    EXPECT_EQ(firstRuns, 1);
    EXPECT_EQ(secondRuns, 0);

    // Once back, leaving checks again.
    third->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(firstRuns, 2);
    QTRY_VERIFY(first->hasFocus());
}

TEST_F(LeaveChecksTest, OnlyAMoveToAnotherControlOfTheWindowChecks) {
    firstAccepts = false;
    QWidget other;
    const struct {
        const char* name;
        std::function<void()> move;
    } cases[] = {
        {"a popup list opens", [&] { second->setFocus(Qt::PopupFocusReason); }},
        {"the focus leaves the window", [&] { first->clearFocus(); }},
        {"another window comes to the front",
         [&] {
             other.show();
             other.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        first->setFocus(Qt::TabFocusReason);
        c.move();
        QCoreApplication::processEvents();
        EXPECT_EQ(firstRuns, 0);
        EXPECT_FALSE(first->hasFocus());
    }
}
