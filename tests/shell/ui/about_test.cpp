/*
 * Checks the program's information window: its texts, the line that switches between notice and
 * credits, and its opening from the main window's menu command. The first two tests use the window
 * directly. The last one triggers the command and inspects the window from inside the responder's
 * callback, while it is shown.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "platform/AppInfo.h"
#include "platform/Dialogs.h"
#include "shell/ui/ShellCommands.h"
#include "shell/ui/frmAbout.h"
#include "shell/ui/frmMain.h"

using platform::DialogAnswer;
using platform::DialogRequest;

TEST(AboutBox, ShowsTheProgramVersion) {
    shell::frmAbout about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("Informatii"));
    EXPECT_EQ(about.Label1->text(), QStringLiteral("Dureska"));
    EXPECT_EQ(about.lblVersion->text(), QStringLiteral("Versiune %1.%2.%3")
                                            .arg(platform::versionMajor())
                                            .arg(platform::versionMinor())
                                            .arg(platform::programRevision()));
    EXPECT_EQ(about.cmdOK->text(), QStringLiteral("OK"));
}

// The first click of a double click counts as a click too and shows the credits, so the double
// click that follows has to bring the notice back.
TEST(AboutBox, NoticeLineShowsCreditsOnClickAndNoticeOnDoubleClick) {
    shell::frmAbout about;
    about.show();
    const QString notice = about.Label2->text();

    QTest::mouseClick(about.Label2, Qt::LeftButton);
    const QString credits = about.Label2->text();
    EXPECT_NE(credits, notice);

    // A double click as it arrives: press, release, double click, release.
    QTest::mousePress(about.Label2, Qt::LeftButton);
    QTest::mouseRelease(about.Label2, Qt::LeftButton);
    QTest::mouseDClick(about.Label2, Qt::LeftButton);
    QTest::mouseRelease(about.Label2, Qt::LeftButton);
    EXPECT_EQ(about.Label2->text(), notice);
}

TEST(AboutBox, InformatiiShowsItModallyOverTheMainWindow) {
    QPointer<shell::frmMain> main = new shell::frmMain({shell::commands()});
    platform::ScriptedResponder responder;
    QPointer<QWidget> shown;
    // Starts as true so that the later check also fails if the callback never runs.
    bool busyWhileShown = true;
    responder.answerWith([&](const DialogRequest&, QWidget* window) {
        // A QPointer becomes null when its widget is destroyed, which lets the test see after the
        // command that the window was deleted and not merely hidden.
        shown = window;
        busyWhileShown = QGuiApplication::overrideCursor() != nullptr;
        EXPECT_EQ(window->parentWidget(), main.data());
        qobject_cast<shell::frmAbout*>(window)->cmdOK->click();
        return DialogAnswer{};
    });

    main->command(QStringLiteral("mnuHelpAbout"))->trigger();
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(responder.last().kind, DialogRequest::Kind::Window);
    EXPECT_EQ(responder.last().objectName, QStringLiteral("frmAbout"));
    EXPECT_FALSE(busyWhileShown);
    EXPECT_FALSE(QGuiApplication::overrideCursor());
    EXPECT_TRUE(shown.isNull());  // gone once closed
    delete main.data();
}
