/*
 * Opens the cost-centre, treasury and budget windows from the main window and checks which child
 * window becomes active. The fixture triggers a menu command by name and hands back the widget of
 * the active child; the tests cast it to the form they expect, so a wrong window shows up as null.
 * The two lists are opened by menu commands and reused, while budget windows come from the button
 * of a list, a new one per press.
 */
#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>

#include "CodesFixture.h"
#include "controls/ui/GridView.h"
#include "masterdata/ui/MasterDataCommands.h"
#include "masterdata/ui/frmCentreCost.h"
#include "masterdata/ui/frmCentreCostVal.h"
#include "shell/ui/frmMain.h"
#include "support/ui/Screenshot.h"
#include "support/ui/WindowFit.h"

using codestest::CodesTest;
using masterdata::frmCentreCost;
using masterdata::frmCentreCostVal;

namespace {

// The main window filling the test screen, with the master-data commands.
class CostCentreMenuTest : public CodesTest {
protected:
    CostCentreMenuTest() {
        main = new shell::frmMain({masterdata::commands()});
        // A fixed size, set before showing, keeps the fitting test independent of the machine's
        // screen.
        main->setGeometry(QRect(QPoint(0, 0), testsupport::kScreenSize));
        main->show();
    }
    // The guarded pointer turns null if the window is already gone, and deleting null does
    // nothing. The window goes before the members of the base fixture, such as the database
    // connection.
    ~CostCentreMenuTest() override { delete main.data(); }

    // Triggers the command and returns the widget inside the active child window, or null when
    // there is none. The child window keeps the ownership.
    QWidget* choose(const char* item) {
        main->command(QString::fromLatin1(item))->trigger();
        QMdiSubWindow* active = main->mdiArea->activeSubWindow();
        return active ? active->widget() : nullptr;
    }
    int children() const { return static_cast<int>(main->mdiArea->subWindowList().size()); }

    QPointer<shell::frmMain> main;
};

}  // namespace

// One window per list, each keeping its list: a code added in the cost-centre window after the
// treasury one opened is a cost centre.
TEST_F(CostCentreMenuTest, EachMenuItemHasItsOwnWindow) {
    auto* costCentres = qobject_cast<frmCentreCost*>(choose("mnuBugete"));
    ASSERT_TRUE(costCentres);
    EXPECT_EQ(costCentres->TIPCC, QStringLiteral(" "));
    EXPECT_TRUE(main->mdiArea->activeSubWindow()->isMaximized());
    auto* treasury = qobject_cast<frmCentreCost*>(choose("mnuTrezorerie"));
    ASSERT_TRUE(treasury);
    EXPECT_NE(treasury, costCentres);
    EXPECT_EQ(treasury->windowTitle(), QStringLiteral("Coduri de trezorerie"));
    // Choosing an item again must bring back the same object, not a second window with the same
    // title.
    EXPECT_EQ(choose("mnuBugete"), costCentres);
    EXPECT_EQ(choose("mnuTrezorerie"), treasury);
    EXPECT_EQ(children(), 2);
    // No wait cursor may be left behind after the windows have opened.
    EXPECT_FALSE(QGuiApplication::overrideCursor());

    costCentres->txtCod->setText(QStringLiteral("C1"));
    costCentres->txtTitlu->setText(QStringLiteral("X"));
    costCentres->cmdAdauga->click();
    EXPECT_EQ(rows(QStringLiteral("SELECT TIP FROM vu_cc WHERE COD = 'C1'")), QStringList{" "});
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(CostCentreMenuTest, BugetOpensANewBudgetWindowAtEachPress) {
    // With no treasury codes the list has no current row, so the budget button must open nothing
    // and the list stays the single child.
    db.execute(QStringLiteral("DELETE FROM vu_cc WHERE TIP = 'T'"));
    auto* empty = qobject_cast<frmCentreCost*>(choose("mnuTrezorerie"));
    ASSERT_TRUE(empty);
    empty->cmdPlanificare->click();
    EXPECT_EQ(children(), 1);

    auto* list = qobject_cast<frmCentreCost*>(choose("mnuBugete"));
    ASSERT_TRUE(list);
    // Row 1 is B1, so both budget windows must carry that code.
    list->grdDataGrid->setCurrentRow(1);
    QStringList opened;
    for (int press = 0; press < 2; ++press) {
        list->cmdPlanificare->click();
        QMdiSubWindow* active = main->mdiArea->activeSubWindow();
        auto* budgets = qobject_cast<frmCentreCostVal*>(active->widget());
        ASSERT_TRUE(budgets);
        EXPECT_TRUE(active->isMaximized());
        opened << budgets->CodBUG;
    }
    EXPECT_EQ(opened, (QStringList{"B1", "B1"}));
    // Two lists and two budget windows.
    EXPECT_EQ(children(), 4);

    // "Iesire" closes its own window only.
    auto* last = qobject_cast<frmCentreCostVal*>(main->mdiArea->activeSubWindow()->widget());
    last->cmdIesire->click();
    list->cmdIesire->click();
    // A closed window is deleted later, by the event loop, which does not run here. Without this
    // call the closed windows could still be counted among the children.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList left;
    for (const QMdiSubWindow* child : main->mdiArea->subWindowList())
        left << child->widget()->windowTitle();
    // The treasury list and the first budget window stay, although the list that opened the budget
    // has been closed.
    EXPECT_EQ(left, (QStringList{"Coduri de trezorerie", "Centre de Cost - Bugete"}));
    EXPECT_TRUE(messages().isEmpty());
}

// Each window fills the client area of a 1280 x 800 main window, nothing cut off.
TEST_F(CostCentreMenuTest, WindowsFitTheClientArea) {
    // Long amounts for A1, the code the budget window opens on, give its columns wide contents to
    // fit.
    db.execute(
        QStringLiteral("INSERT INTO vu_CC_VAL (COD, B1, B12, TOTAL) VALUES "
                       "('A1', 1234567.5, 98765.25, 1333332.75)"));
    const QRect client = main->mdiArea->viewport()->rect();
    // Looks at the active child, so it must be called right after the window is opened. The
    // assertion inside ends only the lambda.
    const auto check = [&](const QString& name) {
        QMdiSubWindow* child = main->mdiArea->activeSubWindow();
        ASSERT_TRUE(child);
        EXPECT_TRUE(testsupport::fitsInside(*child, client)) << name.toStdString();
        EXPECT_TRUE(testsupport::carriesProgramIcon(*child)) << name.toStdString();
        EXPECT_FALSE(testsupport::saveScreenshot(*main, name).isEmpty());
    };
    choose("mnuTrezorerie");
    check(QStringLiteral("frmCentreCost-Trezorerie"));
    auto* list = qobject_cast<frmCentreCost*>(choose("mnuBugete"));
    ASSERT_TRUE(list);
    check(QStringLiteral("frmCentreCost"));
    list->cmdPlanificare->click();
    check(QStringLiteral("frmCentreCostVal"));
    EXPECT_TRUE(messages().isEmpty());
}
