#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/ui/ProgramCommands.h"
#include "controls/ui/GridView.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "shell/ui/frmMain.h"
#include "support/LoggedInCompany.h"
#include "support/QStringPrint.h"
#include "support/ui/Screenshot.h"
#include "support/ui/TabChain.h"
#include "support/ui/WindowFit.h"

// The cash register opens maximised and whole inside the client area of a main window filling
// the screen, a currency document with its lines and a VAT line shown, every heading whole (in
// bold, as the current column's), Tab going from the header through the grid to the buttons,
// and follows the main window as it shrinks and grows; restored, it keeps its width and a least
// height.
TEST(CashWindow, FitsTheMainWindowsClientArea) {
    const testsupport::LoggedInCompany login;
    platform::db::Connection db(login.company.path());
    db.execute(QStringLiteral(
        "INSERT INTO Vu_JUR (COD, TITLU, CONT, TIP) VALUES ('RV', 'Casa valuta', '5314', 'R');"
        "INSERT INTO vu_Casa2 (JURNAL, DOC, CODVAL, CURS, DATADOC, UserName) VALUES "
        "('RV', 'DP 1024', 'EUR', 4.9752, '2026-03-10', 'admin');"
        "INSERT INTO vu_Casa (NRLINIE, CONT, EXPL, TERT, NUMETERT, MARCA, PLATA, INCASARE, "
        "COTATVA, DocExplicatie, CODBUG, LINREF, UserName, CODTREZO) VALUES "
        "(1, '401', 'Plata factura', 2, 'IMOBILIARE DUNAREA SRL', 'F 1024', 12500.5, 0, Null, "
        "'DP 1024', 'CC1', 1, 'admin', 'T1'), "
        "(2, '4111', 'Incasare', 1, 'ALFA SRL', 'FV 77', 0, 1250000, Null, 'DP 1024', '', 2, "
        "'admin', ''), "
        "(3, '6022', 'Combustibil', Null, Null, Null, 100, 0, 19, 'DP 1024', '', 3, 'admin', ''), "
        "(4, '4426', 'Combustibil', Null, Null, Null, 19, 0, Null, 'DP 1024', '', 3, 'admin', "
        "'')"));
    const platform::ScriptedResponder responder;
    shell::frmMain main(app::programCommands());
    main.setGeometry(QRect(QPoint(0, 0), testsupport::kScreenSize));
    main.show();
    QAction* casa = main.command(QStringLiteral("mnuCasa"));
    ASSERT_TRUE(casa->isEnabled());
    casa->trigger();
    QMdiSubWindow* child = main.mdiArea->activeSubWindow();
    ASSERT_TRUE(child);
    EXPECT_TRUE(child->isMaximized());
    EXPECT_TRUE(testsupport::fitsInside(*child, main.mdiArea->viewport()->rect()));
    EXPECT_TRUE(testsupport::carriesProgramIcon(*child));
    EXPECT_EQ(
        testsupport::tabChain(*child->widget()),
        (QStringList{"dtpDataInr", "txtFields2", "txtFields3", "optLei", "optValuta",
                     "cboCodDevizaDenumire", "txtFields1", "CmdSold", "optFaraTVA", "optCuTVA",
                     "controls::GridTable", "cmdSalvare", "cmdSterge", "cmdClose"}));
    EXPECT_TRUE(testsupport::headingsShowWhole(
        *child->widget()->findChild<controls::GridView*>(QStringLiteral("TDBGrid1"))->table()));
    EXPECT_FALSE(testsupport::saveScreenshot(*child, QStringLiteral("frmCasa_main")).isEmpty());
    for (const QSize& size : {QSize(1000, 700), testsupport::kScreenSize}) {
        main.resize(size);
        QCoreApplication::processEvents();
        EXPECT_EQ(child->size(), main.mdiArea->viewport()->size());
    }

    child->showNormal();
    const int width = child->width();
    for (const QSize& size : {QSize(1100, 300), QSize(500, 700)}) {
        child->resize(size);
        EXPECT_EQ(child->width(), width);
        EXPECT_GE(child->height(), 453);
    }
    child->close();
    for (const platform::DialogRequest& r : responder.requests())
        ADD_FAILURE() << r.text.toStdString();
}
