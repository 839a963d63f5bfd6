#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

#include "app/ui/ProgramCommands.h"
#include "controls/ui/GridView.h"
#include "platform/Dialogs.h"
#include "shell/ui/frmMain.h"
#include "support/LoggedInCompany.h"
#include "support/ui/Screenshot.h"
#include "support/ui/WindowFit.h"

namespace {

// The grid of the child window a command opens in a maximised main window.
controls::GridView* openGrid(shell::frmMain& main, const QString& command) {
    main.command(command)->trigger();
    QMdiSubWindow* child = main.mdiArea->activeSubWindow();
    return child ? child->widget()->findChild<controls::GridView*>(QStringLiteral("TDBGrid1"))
                 : nullptr;
}

int columnOf(const QTableView& table, const QString& caption) {
    for (int column = 0; column < table.model()->columnCount(); ++column)
        if (table.model()->headerData(column, Qt::Horizontal).toString() == caption) return column;
    return -1;
}

// Whether the column lies whole inside the rows' area as the grid stands.
bool showsWhole(const QTableView& table, int column) {
    const QHeaderView& header = *table.horizontalHeader();
    const int left = header.sectionViewportPosition(column);
    return left >= 0 && left + header.sectionSize(column) <= table.viewport()->width();
}

}  // namespace

// Opened in a maximised main window of 1280 x 800, each entry window shows its amount columns
// without scrolling, the text columns narrowed; the cash and voucher grids show every column.
TEST(AmountColumns, ShowWithoutScrollingAt1280x800) {
    const testsupport::LoggedInCompany login;
    const platform::ScriptedResponder responder;
    shell::frmMain main(app::programCommands());
    main.setGeometry(QRect(QPoint(0, 0), testsupport::kScreenSize));  // as maximised
    main.show();
    const struct {
        const char* command;
        QStringList amounts;
        bool wholeRow;
    } cases[] = {
        {"mnumnuTabelemnuPrelInreg", {"Debit", "Credit"}, false},
        {"mnuCasa", {"Plati", "Incasari"}, true},
        {"mnumnuPrelDocmnuPrelDiverse", {"Debit", "Credit"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        controls::GridView* grid = openGrid(main, QLatin1String(c.command));
        ASSERT_TRUE(grid);
        const QTableView& table = *grid->table();
        EXPECT_EQ(table.horizontalScrollBar()->value(), 0);
        for (const QString& caption : c.amounts) {
            const int column = columnOf(table, caption);
            ASSERT_GE(column, 0) << caption.toStdString();
            EXPECT_TRUE(showsWhole(table, column)) << caption.toStdString();
        }
        if (c.wholeRow) {
            EXPECT_EQ(table.horizontalScrollBar()->maximum(), 0);
        }
        EXPECT_FALSE(testsupport::saveScreenshot(*grid->window(),
                                                 QLatin1String(c.command) + QStringLiteral("_fit"))
                         .isEmpty());
        main.mdiArea->activeSubWindow()->close();
    }
    for (const platform::DialogRequest& r : responder.requests())
        ADD_FAILURE() << r.text.toStdString();
}

// A width the user gives a column is kept when the window changes size and when the entries are
// searched again; the other text columns give way to it.
TEST(AmountColumns, KeepTheWidthTheUserSet) {
    const testsupport::LoggedInCompany login;
    const platform::ScriptedResponder responder;
    shell::frmMain main(app::programCommands());
    const QRect screen(QPoint(0, 0), testsupport::kScreenSize);
    main.setGeometry(screen);
    main.show();

    QTableView& voucher = *openGrid(main, QStringLiteral("mnumnuPrelDocmnuPrelDiverse"))->table();
    const int partner = columnOf(voucher, QStringLiteral("Nume tert"));
    voucher.horizontalHeader()->resizeSection(partner, 300);  // as the user's drag does
    for (const QRect& geometry : {QRect(QPoint(0, 0), QSize(1000, 700)), screen}) {
        main.setGeometry(geometry);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(voucher.columnWidth(partner), 300);
    for (const QString& caption : {QStringLiteral("Debit"), QStringLiteral("Credit")})
        EXPECT_TRUE(showsWhole(voucher, columnOf(voucher, caption))) << caption.toStdString();
    main.mdiArea->activeSubWindow()->close();

    controls::GridView* entries = openGrid(main, QStringLiteral("mnumnuTabelemnuPrelInreg"));
    QTableView& table = *entries->table();
    const int debit = columnOf(table, QStringLiteral("Debit"));
    const int explanation = columnOf(table, QStringLiteral("Explicatie"));
    table.horizontalHeader()->resizeSection(explanation, 40);
    const int debitWidth = table.columnWidth(debit);
    entries->window()->findChild<QPushButton*>(QStringLiteral("cmdCauta"))->click();
    EXPECT_EQ(table.columnWidth(explanation), 40);
    EXPECT_EQ(table.columnWidth(debit), debitWidth);
    EXPECT_TRUE(showsWhole(table, debit));
    for (const platform::DialogRequest& r : responder.requests())
        ADD_FAILURE() << r.text.toStdString();
}
