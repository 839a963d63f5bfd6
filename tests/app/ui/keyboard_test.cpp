#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>
#include <map>
#include <memory>

#include "LoginFixture.h"
#include "app/ui/ProgramCommands.h"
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

}  // namespace

// No two controls of one window share an access key: the main window and every window its
// commands open, as each opens.
TEST(AccessKeys, EachWindowGivesEveryAccessKeyOnce) {
    const testsupport::LoggedInCompany login;
    const platform::ScriptedResponder responder;
    const shell::frmMain main(app::programCommands());
    EXPECT_TRUE(accessKeysAreUnique(main));
    int windows = 0;
    for (const controls::CommandTable& table : app::programCommands())
        for (const controls::Command& command : table) {
            if (!command.create) continue;
            SCOPED_TRACE(command.name.toStdString());
            const std::unique_ptr<QWidget> window(command.create());
            if (!window) continue;
            ++windows;
            EXPECT_TRUE(accessKeysAreUnique(*window));
        }
    EXPECT_GT(windows, 50);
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
