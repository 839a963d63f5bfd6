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

// The voucher window opens maximised and whole inside the client area of a main window filling
// the screen, with the program's icon.
TEST(VoucherWindow, FitsTheMainWindowsClientArea) {
    const testsupport::LoggedInCompany login;
    const platform::ScriptedResponder responder;
    shell::frmMain main(app::programCommands());
    main.setGeometry(QRect(QPoint(0, 0), testsupport::kScreenSize));
    main.show();
    QAction* diverse = main.command(QStringLiteral("mnumnuPrelDocmnuPrelDiverse"));
    ASSERT_TRUE(diverse->isEnabled());
    diverse->trigger();
    QMdiSubWindow* child = main.mdiArea->activeSubWindow();
    ASSERT_TRUE(child);
    EXPECT_TRUE(child->isMaximized());
    EXPECT_TRUE(testsupport::fitsInside(*child, main.mdiArea->viewport()->rect()));
    EXPECT_TRUE(testsupport::carriesProgramIcon(*child));
    EXPECT_FALSE(testsupport::saveScreenshot(*child, QStringLiteral("frmDiverse_main")).isEmpty());
    child->close();
    for (const platform::DialogRequest& r : responder.requests())
        ADD_FAILURE() << r.text.toStdString();
}
