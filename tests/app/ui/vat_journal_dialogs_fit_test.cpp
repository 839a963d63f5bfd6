/*
 * Opens three VAT dialogs from the main window's commands, first over an empty client area and
 * then over a maximised child. For each one it checks the window's identity, size, position and
 * icon, saves a screenshot, and triggers the command again to prove that no second copy appears.
 * Dialog requests collected by the responder along the way are reported as failures at the end.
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

// "Jurnal &Cumparari TVA", "Jurnal &Vanzari TVA" and the VAT return each open their run dialog
// once, a child of its own size in the middle of the client area, with the program's icon; also
// over a maximised child ("Plan de Conturi"), which stays maximised behind it.
TEST(VatJournalDialogsFit, OpenOnceInTheMiddleOfTheClientArea) {
    const testsupport::LoggedInCompany login;
    const platform::ScriptedResponder responder;
    shell::frmMain main(app::programCommands());
    main.setGeometry(QRect(QPoint(0, 0), testsupport::kScreenSize));
    main.show();
    const struct {
        const char* item;
        const char* window;
    } dialogs[] = {{"mnumnuRapmnuJCT", "frmRapJCTVA"},
                   {"mnumnuRapmnuRapJVT", "frmRapJVTVA"},
                   {"mnuListareTVA", "frmRapDeclarTVAListare"}};
    for (const bool overMaximised : {false, true}) {
        QMdiSubWindow* behind = nullptr;
        if (overMaximised) {
            main.command(QStringLiteral("mnumnuTabelemnuTabConturi"))->trigger();
            behind = main.mdiArea->activeSubWindow();
            ASSERT_TRUE(behind && behind->isMaximized());
        }
        for (const auto& d : dialogs) {
            SCOPED_TRACE(std::string(d.item) + (overMaximised ? " over a maximised child" : ""));
            QAction* command = main.command(QString::fromLatin1(d.item));
            // A disabled action ignores trigger(), which would leave a null or earlier active
            // child to be examined below, so this stops the test first.
            ASSERT_TRUE(command && command->isEnabled());
            command->trigger();
            QMdiSubWindow* child = main.mdiArea->activeSubWindow();
            ASSERT_TRUE(child);
            EXPECT_EQ(child->widget()->objectName(), QLatin1String(d.window));
            EXPECT_FALSE(child->isMaximized());
            const QRect area = main.mdiArea->viewport()->rect();
            EXPECT_TRUE(testsupport::fitsInside(*child, area));
            EXPECT_LT(child->width(), area.width());
            // Integer halving can move a centre by a pixel on each axis, hence the 2. A child 40
            // wide at x 30 in an area 101 wide has its centre at 49, the area at 50.
            EXPECT_LE((child->geometry().center() - area.center()).manhattanLength(), 2);
            EXPECT_TRUE(testsupport::carriesProgramIcon(*child));
            if (overMaximised) {
                EXPECT_TRUE(behind->isMaximized());
                EXPECT_FALSE(testsupport::saveScreenshot(
                                 main, QLatin1String(d.window) + QStringLiteral("_over_maximised"))
                                 .isEmpty());
            } else {
                EXPECT_FALSE(testsupport::saveScreenshot(
                                 *child, QLatin1String(d.window) + QStringLiteral("_child"))
                                 .isEmpty());
            }
            command->trigger();
            // The maximised child counts as one window beside the dialog, which gives 2 on the
            // second pass.
            EXPECT_EQ(main.mdiArea->subWindowList().size(), overMaximised ? 2 : 1);
            // The count above holds for the next dialog only if this one has left the list.
            child->close();
        }
    }
    for (const platform::DialogRequest& r : responder.requests())
        ADD_FAILURE() << r.text.toStdString();
}
