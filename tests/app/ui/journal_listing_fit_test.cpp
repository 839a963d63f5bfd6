/*
 * Opens the journal listing from its menu command, checks the position and icon of the child
 * window and saves its picture, then triggers the command once more and counts the children. The
 * window keeps its own size, so its centre is compared with that of the viewport. Dialog requests
 * recorded by the responder end up as failures.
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

// "&Jurnale" opens one listing window in the middle of the main window's client area, with the
// program's icon; choosing it again brings the same window forward.
TEST(JournalListingWindow, OpensOnceInTheMiddleOfTheClientArea) {
    const testsupport::LoggedInCompany login;
    const platform::ScriptedResponder responder;
    shell::frmMain main(app::programCommands());
    main.setGeometry(QRect(QPoint(0, 0), testsupport::kScreenSize));
    main.show();
    QAction* command = main.command(QStringLiteral("mnumnuRapmnuRapJurnale"));
    ASSERT_TRUE(command);
    ASSERT_TRUE(command->isEnabled());
    command->trigger();
    QMdiSubWindow* child = main.mdiArea->activeSubWindow();
    ASSERT_TRUE(child);
    EXPECT_EQ(child->widget()->objectName(), QStringLiteral("frmRapJurnal"));
    const QRect area = main.mdiArea->viewport()->rect();
    EXPECT_TRUE(testsupport::fitsInside(*child, area));
    // Both rectangles are in viewport coordinates. The two offsets are added, so 1 across and 1
    // down passes, while 2 and 1 does not.
    EXPECT_LE((child->geometry().center() - area.center()).manhattanLength(), 2);
    EXPECT_TRUE(testsupport::carriesProgramIcon(*child));
    EXPECT_FALSE(
        testsupport::saveScreenshot(*child, QStringLiteral("frmRapJurnal-child")).isEmpty());
    // The first window has not been closed, so a second one would raise the count to 2.
    command->trigger();
    EXPECT_EQ(main.mdiArea->subWindowList().size(), 1);
    for (const platform::DialogRequest& r : responder.requests())
        ADD_FAILURE() << r.text.toStdString();
}
