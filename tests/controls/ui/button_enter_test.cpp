#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

// Enter and the keypad's Enter press the push or tool button that has the focus, once, whatever
// window holds it: a plain window, a dialog whose buttons press nothing by themselves (as the
// login's) and a dialog of default buttons. Enter in a box presses no button of a plain window.
TEST(ButtonEnter, EnterPressesTheFocusedButtonOnce) {
    const struct {
        const char* name;
        bool dialog;
        bool autoDefault;
    } cases[] = {{"window", false, false},
                 {"dialog, no button pressed by itself", true, false},
                 {"dialog of default buttons", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QWidget> window(c.dialog ? new QDialog : new QWidget);
        auto* box = new QLineEdit;
        auto* first = new QPushButton(QStringLiteral("OK"));
        auto* second = new QPushButton(QStringLiteral("Iesire"));
        auto* tool = new QToolButton;
        tool->setFocusPolicy(Qt::StrongFocus);
        if (c.dialog)
            for (QPushButton* b : {first, second}) b->setAutoDefault(c.autoDefault);
        auto* layout = new QVBoxLayout(window.get());
        for (QWidget* w : std::initializer_list<QWidget*>{box, first, second, tool})
            layout->addWidget(w);
        QSignalSpy firstClicks(first, &QPushButton::clicked);
        QSignalSpy secondClicks(second, &QPushButton::clicked);
        QSignalSpy toolClicks(tool, &QToolButton::clicked);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

        if (!c.dialog) {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Return);
            EXPECT_EQ(firstClicks.count() + secondClicks.count() + toolClicks.count(), 0);
        }
        second->setFocus();
        QTest::keyClick(second, Qt::Key_Return);
        QTest::keyClick(second, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(secondClicks.count(), 2);
        EXPECT_EQ(firstClicks.count(), 0);
        tool->setFocus();
        QTest::keyClick(tool, Qt::Key_Return);
        EXPECT_EQ(toolClicks.count(), 1);
        EXPECT_EQ(secondClicks.count(), 2);
        EXPECT_TRUE(window->isVisible());
    }
}
