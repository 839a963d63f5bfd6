/*
 * Clicks the penalties command twice and expects two different subwindows, then checks that an
 * open window refreshes its client list. A client is inserted behind the windows' backs while the
 * second is active, and activating the first must bring the new client in. The dialog requests
 * recorded along the way are reported as failures.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/ui/ProgramCommands.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "settlement/ui/frmListaClientiPenalizari.h"
#include "shell/ui/frmMain.h"
#include "support/LoggedInCompany.h"
#include "support/ui/Screenshot.h"
#include "support/ui/WindowFit.h"

// "&Penalizari Clienti" opens a new maximised penalties window at every click, whole inside the
// client area; each window reads the client list again when it becomes active.
TEST(PenaltiesWindow, OpensANewWindowAtEveryClickThatFitsTheClientArea) {
    const testsupport::LoggedInCompany login;
    platform::db::Connection db(login.company.path());
    db.execute(QStringLiteral("INSERT INTO Vu_TER (COD, NUME, TIP) VALUES (1, 'ALFA SRL', 'C')"));
    const platform::ScriptedResponder responder;
    shell::frmMain main(app::programCommands());
    main.setGeometry(QRect(QPoint(0, 0), testsupport::kScreenSize));
    main.show();
    QAction* penalizari = main.command(QStringLiteral("mnuPenalizari"));
    ASSERT_TRUE(penalizari->isEnabled());
    penalizari->trigger();
    // The pointer is taken before the second click, because that click moves the activation to the
    // new window.
    QMdiSubWindow* first = main.mdiArea->activeSubWindow();
    penalizari->trigger();
    QMdiSubWindow* second = main.mdiArea->activeSubWindow();
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(second->isMaximized());
    EXPECT_TRUE(testsupport::fitsInside(*second, main.mdiArea->viewport()->rect()));
    EXPECT_FALSE(
        testsupport::saveScreenshot(*second, QStringLiteral("frmListaClientiPenalizari_main"))
            .isEmpty());

    db.execute(QStringLiteral("INSERT INTO Vu_TER (COD, NUME, TIP) VALUES (2, 'BETA SRL', 'M')"));
    // The second window is active at this point, so this is a real change of activation, which is
    // what sets off the reading.
    main.mdiArea->setActiveSubWindow(first);
    const auto* window = qobject_cast<settlement::frmListaClientiPenalizari*>(first->widget());
    ASSERT_TRUE(window);
    // One client was there when the window opened and one came later; a list kept from the opening
    // would still count 1.
    EXPECT_EQ(window->cboClient->count(), 2);
    first->close();
    second->close();
    for (const platform::DialogRequest& r : responder.requests())
        ADD_FAILURE() << r.text.toStdString();
}
