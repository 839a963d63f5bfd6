/*
 * Opens the main window at a fixed size, triggers its commands and checks that what appears is
 * whole within its bounds and carries the program's icon, saving pictures on the way. Windows are
 * reached by three routes: child windows through the MDI area, modal ones inside the responder's
 * callback, and the connections window by searching the top-level widgets. The environment and the
 * company list are prepared before a main window is constructed.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <cstdlib>

#include "data/CompanyListFile.h"
#include "platform/Dialogs.h"
#include "shell/ui/ShellCommands.h"
#include "shell/ui/frmMain.h"
#include "support/LoggedInCompany.h"
#include "support/ui/Screenshot.h"
#include "support/ui/WindowFit.h"

using platform::DialogAnswer;
using platform::DialogRequest;
using testsupport::carriesProgramIcon;
using testsupport::fitsInside;
using testsupport::kScreenSize;
using testsupport::saveScreenshot;

namespace {

// Used both as the main window's geometry and as the bounds for separate windows, so the checks do
// not depend on the size of the real display.
const QRect kScreen(QPoint(0, 0), kScreenSize);

// Saves the window as it stands, and once more for each further page of its tab controls.
void savePictures(QWidget& window, const QString& name) {
    ASSERT_FALSE(saveScreenshot(window, name).isEmpty()) << name.toStdString();
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        // The page in front is already in the first picture, so the loop skips it; it is brought
        // back at the end to leave the window as it was found.
        const int shown = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == shown) continue;
            tabs->setCurrentIndex(i);
            // Pages behind the first have not been measured yet, so the fit is checked again for
            // each one.
            EXPECT_TRUE(fitsInside(window, window.geometry())) << tabs->tabText(i).toStdString();
            ASSERT_FALSE(
                saveScreenshot(window, name + QLatin1Char('-') + tabs->tabText(i)).isEmpty());
        }
        tabs->setCurrentIndex(shown);
    }
}

// The main window filling a screen of kScreenSize, over a logged-in company; every dialog is
// answered by the responder.
class WindowFit : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("DURESKA_PROGRAM_DIR", programDir.path().toUtf8());
        platform::rowsetxml::Rowset list;
        // The order matters: the values of the row below match these columns by position, so "01"
        // is COD and "Tavelo01.mdb" is NUMEBD.
        for (const char* column : {"COD", "DENUMIRE", "NUMEBD"}) {
            list.columns.emplace_back();
            list.columns.back().name = QLatin1String(column);
        }
        list.rows = {{"01", "SOCIETATE", "Tavelo01.mdb"}};
        data::ScrieListaSocietati(login.company.folder(), list);
    }
    void TearDown() override {
        // The window goes while the login, the responder and the program folder still exist. If no
        // window was opened the pointer is null, and deleting null does nothing.
        delete main.data();
        qunsetenv("DURESKA_PROGRAM_DIR");
    }

    shell::frmMain& open() {
        // Each call starts from a new main window, so a reference from an earlier call is dead
        // afterwards. The QPointer clears itself on deletion.
        delete main.data();
        main = new shell::frmMain({shell::commands()});
        main->setGeometry(kScreen);
        main->show();
        return *main;
    }

    QTemporaryDir programDir;
    testsupport::LoggedInCompany login;
    platform::ScriptedResponder responder;
    QPointer<shell::frmMain> main;
};

}  // namespace

// Each child window opens inside the client area, whole, with the program's icon.
TEST_F(WindowFit, ChildWindowsOpenInsideTheClientArea) {
    open();
    for (const char* command : {"mnuFilemnuSocCre", "mnuFilemnuSocConf", "mnuUtilizatori"}) {
        SCOPED_TRACE(command);
        main->command(QString::fromLatin1(command))->trigger();
        // The window just opened is expected to be the active one. Earlier children are not
        // closed, so the area fills up as the loop goes on.
        QMdiSubWindow* child = main->mdiArea->activeSubWindow();
        ASSERT_TRUE(child);
        EXPECT_TRUE(fitsInside(*child, main->mdiArea->viewport()->rect()));
        EXPECT_TRUE(carriesProgramIcon(*child));
        savePictures(*child, child->widget()->objectName());
    }
    // No command here should ask anything; a recorded dialog fails the test with its own text,
    // which tells more than a count would.
    for (const DialogRequest& r : responder.requests()) ADD_FAILURE() << r.text.toStdString();
    ASSERT_FALSE(saveScreenshot(*main, QStringLiteral("frmMain")).isEmpty());
}

// Every toolbar button is in sight, none left behind the toolbar's extension button.
TEST_F(WindowFit, EveryToolbarButtonIsInSight) {
    open();
    // Lets pending layout work finish before positions are read.
    QCoreApplication::processEvents();
    for (QToolBar* bar : {main->Toolbar, main->ToolbarRap}) {
        SCOPED_TRACE(bar->objectName().toStdString());
        for (QAction* action : bar->actions()) {
            if (action->isSeparator()) continue;
            const QWidget* button = bar->widgetForAction(action);
            ASSERT_TRUE(button);
            EXPECT_TRUE(button->isVisible()) << action->iconText().toStdString();
            // A button's geometry is relative to its toolbar, hence rect(), which starts at the
            // origin, and not the bar's own geometry().
            EXPECT_TRUE(bar->rect().contains(button->geometry()))
                << action->iconText().toStdString();
        }
        // Qt gives its overflow button this object name. If the toolbar has none, the loop has
        // nothing to check and passes.
        for (const QToolButton* more : bar->findChildren<QToolButton*>(
                 QStringLiteral("qt_toolbar_ext_button"), Qt::FindDirectChildrenOnly))
            EXPECT_FALSE(more->isVisible());
    }
}

// The separate and modal windows of the commands, at their own size, fit on the screen.
TEST_F(WindowFit, OtherWindowsFitTheScreen) {
    for (const char* command :
         {"mnuSalvare", "mnuRestaurare", "mnuExport", "mnuImport", "mnuHelpAbout"}) {
        SCOPED_TRACE(command);
        QString shown;
        // Runs during trigger(), while the dialog exists. The window is shown first so that it is
        // measured as laid out, and its name is kept as proof that the callback ran.
        responder.answerWith([&](const DialogRequest&, QWidget* window) {
            window->show();
            EXPECT_TRUE(fitsInside(*window, kScreen));
            EXPECT_TRUE(carriesProgramIcon(*window));
            savePictures(*window, window->objectName());
            shown = window->objectName();
            return DialogAnswer{};
        });
        open().command(QString::fromLatin1(command))->trigger();
        EXPECT_FALSE(shown.isEmpty());
    }

    open().command(QStringLiteral("mnuConexiuni"))->trigger();
    QWidget* connections = nullptr;
    // This command's window is not handed to the responder, so it is looked up by name; hidden
    // windows of that name are passed over.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmConexiuni") && w->isVisible()) connections = w;
    ASSERT_TRUE(connections);
    EXPECT_TRUE(fitsInside(*connections, kScreen));
    // Over the middle of the client area, as a child opens, not at the screen's corner.
    const QWidget& client = *main->mdiArea->viewport();
    // Mapped to screen coordinates, because the frame geometry of a top-level window is given in
    // them.
    const QPoint middle = client.mapToGlobal(client.rect().center());
    const QPoint offset = connections->frameGeometry().center() - middle;
    EXPECT_LE(std::abs(offset.x()), 2);  // two centres, each rounded
    EXPECT_LE(std::abs(offset.y()), 2);
    EXPECT_TRUE(carriesProgramIcon(*connections));
    savePictures(*connections, connections->objectName());
    connections->close();
}
