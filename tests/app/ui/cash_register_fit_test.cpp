/*
 * Opens the cash register report from its menu command and checks the child window it gets, then
 * triggers the command again and counts the windows in the client area. Only the fit inside that
 * area is measured, not a centred position or a maximised state. A dialog request recorded by the
 * scripted responder during the run fails the test.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/ui/ProgramCommands.h"
#include "platform/Dialogs.h"
#include "shell/ui/frmMain.h"
#include "support/LoggedInCompany.h"
#include "support/ui/Screenshot.h"
#include "support/ui/WindowFit.h"

// "&Registru de Casa" opens one register window inside the main window's client area, with the
// program's icon; choosing it again brings the same window forward.
TEST(CashRegisterWindow, OpensOnceInsideTheClientArea) {
    const testsupport::LoggedInCompany login;
    const platform::ScriptedResponder responder;
    shell::frmMain main(app::programCommands());
    main.setGeometry(QRect(QPoint(0, 0), testsupport::kScreenSize));
    main.show();
    QAction* command = main.command(QStringLiteral("mnumnuRapmnuRapRC"));
    ASSERT_TRUE(command);
    ASSERT_TRUE(command->isEnabled());
    command->trigger();
    QMdiSubWindow* child = main.mdiArea->activeSubWindow();
    ASSERT_TRUE(child);
    EXPECT_EQ(child->widget()->objectName(), QStringLiteral("frmRapRegCasa"));
    EXPECT_TRUE(testsupport::fitsInside(*child, main.mdiArea->viewport()->rect()));
    EXPECT_TRUE(testsupport::carriesProgramIcon(*child));
    EXPECT_FALSE(
        testsupport::saveScreenshot(*child, QStringLiteral("frmRapRegCasa-child")).isEmpty());
    // The first window is still open here, so a count of 1 means that the second trigger created
    // no other.
    command->trigger();
    EXPECT_EQ(main.mdiArea->subWindowList().size(), 1);
    for (const platform::DialogRequest& r : responder.requests())
        ADD_FAILURE() << r.text.toStdString();
}
