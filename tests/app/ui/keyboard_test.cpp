#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>
#include <functional>
#include <map>
#include <memory>

#include "LoginFixture.h"
#include "app/ui/ProgramCommands.h"
#include "shell/MainCommands.h"
#include "shell/ui/frmMain.h"
#include "support/LoggedInCompany.h"

namespace {

// The access keys of a window's controls shown with it, each with the controls that carry it.
std::map<QString, QStringList> accessKeysOf(const QWidget& window) {
    std::map<QString, QStringList> keys;
    const auto add = [&](const QString& text, const QObject& owner) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            keys[key.toString()] << owner.objectName() + QStringLiteral(" \"") + text +
                                        QLatin1Char('"');
    };
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (w->window() != &window || !w->isVisibleTo(&window)) continue;
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            add(button->text(), *w);
        else if (const auto* label = qobject_cast<const QLabel*>(w); label && label->buddy())
            add(label->text(), *w);
        else if (const auto* frame = qobject_cast<const QGroupBox*>(w))
            add(frame->title(), *w);
        else if (const auto* tabs = qobject_cast<const QTabBar*>(w))
            for (int t = 0; t < tabs->count(); ++t) add(tabs->tabText(t), *w);
        else if (const auto* bar = qobject_cast<const QMenuBar*>(w))
            for (const QAction* menu : bar->actions())
                if (menu->isVisible()) add(menu->text(), *menu);
    }
    return keys;
}

::testing::AssertionResult accessKeysAreUnique(const QWidget& window) {
    QStringList shared;
    for (const auto& [key, owners] : accessKeysOf(window))
        if (owners.size() > 1)
            shared << key + QStringLiteral(": ") + owners.join(QStringLiteral(", "));
    if (shared.isEmpty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << window.objectName().toStdString() << " shares "
                                         << shared.join(QStringLiteral("; ")).toStdString();
}

// The controls of a window whose underlined letter does nothing: a label without a buddy, or a
// label, frame or button whose letter is one of the main window's menus, which the menu takes.
QStringList deadAccessKeys(const QWidget& window) {
    QList<QKeySequence> menuKeys;
    for (const shell::Menu& menu : shell::mainMenus())
        if (const QKeySequence key = QKeySequence::mnemonic(menu.caption); !key.isEmpty())
            menuKeys << key;
    QStringList dead;
    const auto check = [&](const QWidget& owner, const QString& text, bool reachesNothing) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty()) return;
        const QString control =
            owner.objectName() + QStringLiteral(" \"") + text + QLatin1Char('"');
        if (reachesNothing)
            dead << control + QStringLiteral(" has no buddy");
        else if (menuKeys.contains(key))
            dead << control + QStringLiteral(" takes the menu's ") + key.toString();
    };
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (const auto* label = qobject_cast<const QLabel*>(w);
            label && label->textFormat() != Qt::RichText)
            check(*w, label->text(), !label->buddy());
        else if (const auto* frame = qobject_cast<const QGroupBox*>(w))
            check(*w, frame->title(), false);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            check(*w, button->text(), false);
    }
    return dead;
}

// Runs `check` on every window the program's commands open, as each opens; gives their number.
int forEachCommandWindow(const std::function<void(const QWidget&)>& check) {
    int windows = 0;
    for (const controls::CommandTable& table : app::programCommands())
        for (const controls::Command& command : table) {
            if (!command.create) continue;
            SCOPED_TRACE(command.name.toStdString());
            const std::unique_ptr<QWidget> window(command.create());
            if (!window) continue;
            ++windows;
            check(*window);
        }
    return windows;
}

}  // namespace

// No two controls of one window share an access key: the main window and every window its
// commands open, as each opens.
TEST(AccessKeys, EachWindowGivesEveryAccessKeyOnce) {
    const testsupport::LoggedInCompany login;
    const platform::ScriptedResponder responder;
    const shell::frmMain main(app::programCommands());
    EXPECT_TRUE(accessKeysAreUnique(main));
    const int windows = forEachCommandWindow(
        [](const QWidget& window) { EXPECT_TRUE(accessKeysAreUnique(window)); });
    EXPECT_GT(windows, 50);
}

// A label's underlined letter takes the focus to its buddy, and no label, frame or button
// underlines a letter of the main window's menus: in every window the commands open.
TEST(AccessKeys, LabelKeysReachTheirBuddiesAndLeaveTheMenusTheirs) {
    const testsupport::LoggedInCompany login;
    const platform::ScriptedResponder responder;
    forEachCommandWindow([](const QWidget& window) {
        EXPECT_EQ(deadAccessKeys(window).join(QStringLiteral("; ")).toStdString(), "");
    });
}

// Tab reaches "OK" and Enter there logs in.
TEST_F(LoginTest, EnterOnOkLogsIn) {
    putTemplate(programFolder());
    app::frmLogin login;
    login.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&login));
    QTest::keyClicks(login.txtUserName, QStringLiteral("admin"));
    QTest::keyClick(login.txtUserName, Qt::Key_Tab);
    QTest::keyClicks(login.txtPassword, QStringLiteral("admin"));
    QTest::keyClick(login.txtPassword, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), login.cmdOK);
    QTest::keyClick(login.cmdOK, Qt::Key_Return);
    EXPECT_TRUE(responder.requests().empty())
        << messageTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(login.OK);
    EXPECT_EQ(data::NumeUtilizator, QStringLiteral("admin"));
}
