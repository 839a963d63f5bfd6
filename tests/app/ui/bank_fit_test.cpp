/*
 * Fills a fresh company's database with one currency document, opens the bank register on it
 * through the menu command and measures the child window in two states. The maximised state comes
 * first, with the fit, heading and screenshot checks; the window is then restored and resized to
 * see which dimensions give way. The rows go in before the window opens, so that the register has
 * lines to show. Dialog requests recorded on the way are reported as failures at the end.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/ui/ProgramCommands.h"
#include "controls/ui/GridView.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "shell/ui/frmMain.h"
#include "support/LoggedInCompany.h"
#include "support/ui/Screenshot.h"
#include "support/ui/WindowFit.h"

// The bank register opens maximised and whole inside the client area of a main window filling
// the screen, a currency document with its lines shown, every heading whole; restored, it keeps
// its width and a least height.
TEST(BankWindow, FitsTheMainWindowsClientArea) {
    const testsupport::LoggedInCompany login;
    platform::db::Connection db(login.company.path());
    // The journal JV is created before the document that names it, and the three lines carry that
    // document's number, OP 1024, in DocExplicatie. The third line has no partner, so the grid
    // also gets empty cells.
    db.execute(QStringLiteral(
        "INSERT INTO Vu_JUR (COD, TITLU, CONT, TIP) VALUES ('JV', 'Banca valuta', '5124', 'B');"
        "INSERT INTO vu_Banc2 (JURNAL, DOC, CODVAL, CURS, DATADOC, UserName) VALUES "
        "('JV', 'OP 1024', 'EUR', 4.9752, '2026-03-10', 'admin');"
        "INSERT INTO vu_Banca (NRLINIE, CONT, EXPL, TERT, NUMETERT, MARCA, PLATA, INCASARE, "
        "DocExplicatie, CODBUG, UserName, CODTREZO) VALUES "
        "(1, '401', 'Plata factura', 2, 'IMOBILIARE DUNAREA SRL', 'F 1024', 12500.5, 0, "
        "'OP 1024', 'CC1', 'admin', 'T1'), "
        "(2, '4111', 'Incasare', 1, 'ALFA SRL', 'FV 77', 0, 1250000, 'OP 1024', '', 'admin', ''), "
        "(3, '627', 'Comision bancar', Null, Null, Null, 12.75, 0, 'OP 1024', '', 'admin', '')"));
    const platform::ScriptedResponder responder;
    shell::frmMain main(app::programCommands());
    main.setGeometry(QRect(QPoint(0, 0), testsupport::kScreenSize));
    main.show();
    QAction* banca = main.command(QStringLiteral("mnuBanca"));
    ASSERT_TRUE(banca->isEnabled());
    banca->trigger();
    QMdiSubWindow* child = main.mdiArea->activeSubWindow();
    ASSERT_TRUE(child);
    EXPECT_TRUE(child->isMaximized());
    EXPECT_TRUE(testsupport::fitsInside(*child, main.mdiArea->viewport()->rect()));
    EXPECT_TRUE(testsupport::carriesProgramIcon(*child));
    EXPECT_TRUE(testsupport::headingsShowWhole(
        *child->widget()->findChild<controls::GridView*>(QStringLiteral("TDBGrid1"))->table()));
    EXPECT_FALSE(testsupport::saveScreenshot(*child, QStringLiteral("frmBanca_main")).isEmpty());

    child->showNormal();
    // The width is read after the window is restored, since the maximised width would be the
    // client area's.
    const int width = child->width();
    // The first size asks for a height of 300, below the limit, so the window must stay at 453 or
    // more; the second asks for 700, which meets it. Both ask for another width, which must not
    // take effect.
    for (const QSize& size : {QSize(1100, 300), QSize(500, 700)}) {
        child->resize(size);
        EXPECT_EQ(child->width(), width);
        EXPECT_GE(child->height(), 453);
    }
    child->close();
    for (const platform::DialogRequest& r : responder.requests())
        ADD_FAILURE() << r.text.toStdString();
}
