/*
 * Drives the trial balance command in a main window of the test screen's size, from the first
 * opening to the closing of its child window. The steps build on each other: the second trigger
 * proves reuse only while the first window is still open, so the cancel button is clicked last.
 * Dialog requests go to the scripted responder, and the closing loop turns each one it recorded
 * into a failure.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include "app/ui/ProgramCommands.h"
#include "platform/Dialogs.h"
#include "shell/ui/frmMain.h"
#include "support/LoggedInCompany.h"
#include "support/ui/Screenshot.h"
#include "support/ui/WindowFit.h"

// "&Balante" opens one trial balance request, a child of its own size in the middle of the
// client area; choosing it again brings back the same window, and "Iesire" closes it.
TEST(BalanceRequestWindowFit, OpensOnceInTheMiddleOfTheClientArea) {
    const testsupport::LoggedInCompany login;
    const platform::ScriptedResponder responder;
    shell::frmMain main(app::programCommands());
    main.setGeometry(QRect(QPoint(0, 0), testsupport::kScreenSize));
    main.show();
    QAction* balances = main.command(QStringLiteral("mnumnuRapmnuRapBalanta"));
    ASSERT_TRUE(balances && balances->isEnabled());
    balances->trigger();
    QMdiSubWindow* child = main.mdiArea->activeSubWindow();
    ASSERT_TRUE(child);
    EXPECT_EQ(child->widget()->objectName(), QStringLiteral("frmRapBalanta"));
    EXPECT_FALSE(child->isMaximized());
    const QRect area = main.mdiArea->viewport()->rect();
    EXPECT_TRUE(testsupport::fitsInside(*child, area));
    // The distance is the horizontal offset plus the vertical one, so a window 1 pixel off in both
    // directions still passes, which allows for centres rounded to whole pixels.
    EXPECT_LE((child->geometry().center() - area.center()).manhattanLength(), 2);
    EXPECT_TRUE(testsupport::carriesProgramIcon(*child));
    EXPECT_FALSE(
        testsupport::saveScreenshot(*child, QStringLiteral("frmRapBalanta_child")).isEmpty());

    balances->trigger();
    EXPECT_EQ(main.mdiArea->subWindowList().size(), 1);
    child->widget()->findChild<QPushButton*>(QStringLiteral("cmdBalantaCancel"))->click();
    EXPECT_TRUE(main.mdiArea->subWindowList().isEmpty());
    for (const platform::DialogRequest& r : responder.requests())
        ADD_FAILURE() << r.text.toStdString();
}
