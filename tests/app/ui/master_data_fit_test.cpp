/*
 * Drives the master data commands through the main window, picking them by window mode, so a
 * command added to the list is covered without a change here. Single children are measured against
 * the MDI viewport, owned windows against the screen. A third test seeds two journals and measures
 * the grid's columns against their captions, their contents and the visible width. In each test
 * the dialog requests recorded by the responder are reported as failures at the end.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>

#include "app/ui/ProgramCommands.h"
#include "controls/ui/GridView.h"
#include "masterdata/ui/MasterDataCommands.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "shell/ui/frmMain.h"
#include "support/LoggedInCompany.h"
#include "support/ui/Screenshot.h"
#include "support/ui/WindowFit.h"

// Each child window of the master data opens whole inside the client area of a main window
// filling the screen, with the program's icon.
TEST(MasterDataWindows, FitTheMainWindowsClientArea) {
    const testsupport::LoggedInCompany login;
    const platform::ScriptedResponder responder;
    shell::frmMain main(app::programCommands());
    main.setGeometry(QRect(QPoint(0, 0), testsupport::kScreenSize));
    main.show();
    for (const controls::Command& command : masterdata::commands()) {
        if (command.mode != controls::WindowMode::SingleChild) continue;
        // The trace adds the command's name to a failure, since the same checks run for every
        // command in the loop.
        SCOPED_TRACE(command.name.toStdString());
        main.command(command.name)->trigger();
        // The subwindow is looked up again on each turn because every command activates its own,
        // and the previous one has been closed.
        QMdiSubWindow* child = main.mdiArea->activeSubWindow();
        ASSERT_TRUE(child);
        EXPECT_TRUE(testsupport::fitsInside(*child, main.mdiArea->viewport()->rect()));
        EXPECT_TRUE(testsupport::carriesProgramIcon(*child));
        EXPECT_FALSE(testsupport::saveScreenshot(*child, child->widget()->objectName()).isEmpty());
        child->close();  // the next one opens its own way, not maximised after a maximised one
    }
    for (const platform::DialogRequest& r : responder.requests())
        ADD_FAILURE() << r.text.toStdString();
}

// The separate windows of the master data, at their own size, fit on the screen.
TEST(MasterDataWindows, SeparateWindowsFitTheScreen) {
    const testsupport::LoggedInCompany login;
    const platform::ScriptedResponder responder;
    shell::frmMain main(app::programCommands());
    main.setGeometry(QRect(QPoint(0, 0), testsupport::kScreenSize));
    main.show();
    for (const controls::Command& command : masterdata::commands()) {
        if (command.mode != controls::WindowMode::SingleWindowOwned) continue;
        SCOPED_TRACE(command.name.toStdString());
        main.command(command.name)->trigger();
        QWidget* window = nullptr;
        // Owned windows are direct children of the main window, but so are its ordinary parts such
        // as the MDI area; isWindow leaves those out. The visibility test leaves out windows
        // closed on earlier turns that may still exist as children.
        for (QWidget* child : main.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isWindow() && child->isVisible()) window = child;
        ASSERT_TRUE(window);
        EXPECT_TRUE(
            testsupport::fitsInside(*window, QRect(QPoint(0, 0), testsupport::kScreenSize)));
        EXPECT_TRUE(testsupport::carriesProgramIcon(*window));
        EXPECT_FALSE(testsupport::saveScreenshot(*window, window->objectName()).isEmpty());
        window->close();
    }
    for (const platform::DialogRequest& r : responder.requests())
        ADD_FAILURE() << r.text.toStdString();
}

// The journals grid, maximised in a main window filling the screen, shows every column whole
// without scrolling, its caption included, and every code, account and receipt number whole.
TEST(MasterDataWindows, JournalsGridShowsEveryColumn) {
    const testsupport::LoggedInCompany login;
    const platform::ScriptedResponder responder;
    // The rows must be stored before the window opens and fills its grid. One has NULL receipt
    // numbers and the other seven-digit ones, so the number columns have real content to measure.
    // The temporary connection ends with this statement.
    platform::db::Connection(login.company.path())
        .execute(QStringLiteral(
            "INSERT INTO Vu_JUR (COD, TITLU, CONT, TIP, FEL, NrInceput, NrSfarsit) VALUES "
            "('BT', 'BANCA TRANSILVANIA LEI', '5121.01', 'B', 0, NULL, NULL), "
            "('CS', 'CASA IN LEI', '5311.0001', 'C', 0, 1000001, 9999999)"));
    shell::frmMain main(app::programCommands());
    main.setGeometry(QRect(QPoint(0, 0), testsupport::kScreenSize));
    main.show();
    main.command(QStringLiteral("mnumnuTabelemnuPrelJurnale"))->trigger();
    QMdiSubWindow* child = main.mdiArea->activeSubWindow();
    ASSERT_TRUE(child);
    // Queued resize and layout events have to run first, or the widths read below could be those
    // from before the window was maximised.
    QApplication::processEvents();
    const auto* grid =
        child->widget()->findChild<controls::GridView*>(QStringLiteral("grdDataGrid"));
    ASSERT_TRUE(grid);
    const QTableView& table = *grid->table();
    const QHeaderView& header = *table.horizontalHeader();
    for (int column = 0; column < header.count(); ++column) {
        SCOPED_TRACE(table.model()->headerData(column, Qt::Horizontal).toString().toStdString());
        // The section's size hint is the width its caption needs, so a smaller section would cut
        // the caption.
        EXPECT_GE(header.sectionSize(column), header.sectionSizeHint(column));
        // Position plus size is the column's right edge: one starting at 300 and 120 wide ends at
        // 420 and needs a viewport of at least 420.
        EXPECT_LE(header.sectionPosition(column) + header.sectionSize(column),
                  table.viewport()->width());
    }
    // Section positions count from the start of the header's content, so they match the viewport's
    // coordinates only while nothing is scrolled.
    EXPECT_EQ(header.offset(), 0);
    // These are the columns whose cell contents must fit, not just their captions. The cast is
    // needed because QTableView makes sizeHintForColumn protected while QAbstractItemView has it
    // public; the call is virtual, so the table's own version still runs.
    for (const int whole : {0, 2, 9, 10})
        EXPECT_GE(header.sectionSize(whole),
                  static_cast<const QAbstractItemView&>(table).sizeHintForColumn(whole))
            << whole;
    EXPECT_FALSE(testsupport::saveScreenshot(*child, QStringLiteral("frmJurnale")).isEmpty());
    for (const platform::DialogRequest& r : responder.requests())
        ADD_FAILURE() << r.text.toStdString();
}
