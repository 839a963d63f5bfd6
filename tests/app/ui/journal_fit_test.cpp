/*
 * Checks the general journal's windows in two ways, depending on how they open. Modal windows are
 * measured against the screen, either from inside the responder's callback or after being built
 * directly, while child windows are opened from the journal's own command list and measured
 * against the client area. Both tests save a picture of each window they check, named after the
 * window's object name.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/ui/ProgramCommands.h"
#include "controls/ui/GridView.h"
#include "data/LoginState.h"
#include "journal/ui/JournalCommands.h"
#include "journal/ui/frmStornare.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "shell/ui/frmMain.h"
#include "support/LoggedInCompany.h"
#include "support/ui/Screenshot.h"
#include "support/ui/WindowFit.h"

using platform::DialogAnswer;
using platform::DialogRequest;

namespace {

const QRect kScreen(QPoint(0, 0), testsupport::kScreenSize);

// The window is shown before it is measured, so that its layout and final size are in place.
void checkAndSave(QWidget& window) {
    window.show();
    EXPECT_TRUE(testsupport::fitsInside(window, kScreen));
    EXPECT_TRUE(testsupport::carriesProgramIcon(window));
    EXPECT_FALSE(testsupport::saveScreenshot(window, window.objectName()).isEmpty());
}

}  // namespace

// The modal windows of the general journal, at their own size, fit on the screen.
TEST(JournalWindows, FitTheScreen) {
    const testsupport::LoggedInCompany login;
    platform::ScriptedResponder responder;
    QString shown;
    // The callback receives the modal window while the command is still running, so the checks
    // happen there. The default answer then lets trigger() return. The recorded name shows
    // afterwards that the callback ran, as it would otherwise still be empty.
    responder.answerWith([&](const DialogRequest&, QWidget* window) {
        checkAndSave(*window);
        shown = window->objectName();
        return DialogAnswer{};
    });
    shell::frmMain main(app::programCommands());
    main.setGeometry(kScreen);
    main.show();
    main.command(QStringLiteral("mnuStergereNote"))->trigger();
    EXPECT_EQ(shown, QStringLiteral("frmStergereNote"));

    // The number is global state that the reversal window works from, so it is set before the
    // window is built and put back to 0 for the tests that follow in the same process.
    data::NdiDeStornat = 1234;
    journal::frmStornare reversal([] {});
    checkAndSave(reversal);
    data::NdiDeStornat = 0;
}

// Each child window of the general journal opens whole inside the client area of a main window
// filling the screen, with the program's icon and its grid's headings whole.
TEST(JournalWindows, FitTheMainWindowsClientArea) {
    const testsupport::LoggedInCompany login;
    // A note of the current month, so that the pictures show rows and totals.
    platform::db::Connection db(login.company.path());
    db.execute(QStringLiteral("INSERT INTO Vu_TER (COD, NUME) VALUES (1, 'ALFA COMERT SRL')"));
    const QDate today = QDate::currentDate();
    // The note balances: 1190 debit on 4111 equals 1000 on 707 plus 190 on 4427. Only the first
    // line has a partner, the one with code 1 inserted above. The first element spells out its
    // type, which gives the list its type; the other braces convert to it.
    for (const platform::db::Params& line : {platform::db::Params{1, "4111", 1190.0, 0.0, 1},
                                             {2, "707", 0.0, 1000.0, {}},
                                             {3, "4427", 0.0, 190.0, {}}})
        db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, DOC, CONT, "
                                  "DEBIT, CREDIT, TERT, EXPL, COD) VALUES (1, ?, 'JV', ?, 'F101', "
                                  "?, ?, ?, ?, 'Factura vanzare', 'LEI')"),
                   {line[0], today, line[1], line[2], line[3], line[4]});
    const platform::ScriptedResponder responder;
    shell::frmMain main(app::programCommands());
    main.setGeometry(QRect(QPoint(0, 0), testsupport::kScreenSize));
    main.show();
    for (const controls::Command& command : journal::commands()) {
        // Commands of other modes are skipped, because the checks below need a child window in the
        // client area.
        if (command.mode != controls::WindowMode::SingleChild) continue;
        SCOPED_TRACE(command.name.toStdString());
        main.command(command.name)->trigger();
        QMdiSubWindow* child = main.mdiArea->activeSubWindow();
        ASSERT_TRUE(child);
        EXPECT_TRUE(child->isMaximized());
        EXPECT_TRUE(testsupport::fitsInside(*child, main.mdiArea->viewport()->rect()));
        EXPECT_TRUE(testsupport::carriesProgramIcon(*child));
        // A window without this grid is accepted and skips only the heading check.
        if (const auto* grid =
                child->widget()->findChild<controls::GridView*>(QStringLiteral("TDBGrid1"))) {
            EXPECT_TRUE(testsupport::headingsShowWhole(*grid->table()));
        }
        EXPECT_FALSE(testsupport::saveScreenshot(*child, child->widget()->objectName()).isEmpty());
        // Closing the child here keeps the next round from taking it for the window its own
        // command opened.
        child->close();
    }
    for (const platform::DialogRequest& r : responder.requests())
        ADD_FAILURE() << r.text.toStdString();
}
