/*
 * Opens the partner situation dialog from the menu and checks its size, its position in the client
 * area and its icon. It then triggers the command again to show that no second child appears, and
 * closes the dialog with its own button. The dialog requests recorded on the way are reported as
 * failures.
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

// "&Situatie Terti" opens one partner situation dialog, a child of its own size in the middle
// of the client area; choosing it again brings back the same window, and "Iesire" closes it.
TEST(SituationWindowFit, OpensOnceInTheMiddleOfTheClientArea) {
    const testsupport::LoggedInCompany login;
    const platform::ScriptedResponder responder;
    shell::frmMain main(app::programCommands());
    main.setGeometry(QRect(QPoint(0, 0), testsupport::kScreenSize));
    main.show();
    QAction* situation = main.command(QStringLiteral("mnuRapmnuSituatieTerti"));
    ASSERT_TRUE(situation && situation->isEnabled());
    situation->trigger();
    QMdiSubWindow* child = main.mdiArea->activeSubWindow();
    ASSERT_TRUE(child);
    EXPECT_EQ(child->widget()->objectName(), QStringLiteral("frmRapScadentar"));
    EXPECT_FALSE(child->isMaximized());
    const QRect area = main.mdiArea->viewport()->rect();
    EXPECT_TRUE(testsupport::fitsInside(*child, area));
    // A subwindow's geometry is in viewport coordinates, so the two centres compare directly. The
    // horizontal and vertical distances are added: 1 and 1 pass, 2 and 1 do not. The slack covers
    // rounding when odd sizes are halved.
    EXPECT_LE((child->geometry().center() - area.center()).manhattanLength(), 2);
    EXPECT_TRUE(testsupport::carriesProgramIcon(*child));
    EXPECT_FALSE(
        testsupport::saveScreenshot(*child, QStringLiteral("frmRapScadentar_child")).isEmpty());

    situation->trigger();
    EXPECT_EQ(main.mdiArea->subWindowList().size(), 1);
    child->widget()->findChild<QPushButton*>(QStringLiteral("cmdJurnalCancel"))->click();
    // No events are processed after the click, so the child must leave the list during the click
    // itself.
    EXPECT_TRUE(main.mdiArea->subWindowList().isEmpty());
    for (const platform::DialogRequest& r : responder.requests())
        ADD_FAILURE() << r.text.toStdString();
}
