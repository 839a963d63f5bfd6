/*
 * Drives the shell's main window as a user would, through its commands, menus and child windows,
 * and checks what changes on screen and in the stored settings. The fixture first puts
 * process-wide state (program folder, stored placement, login data) into a known condition; a test
 * then builds the window from command tables, triggers actions and reads the result back. Since
 * the window is built against that global state, a test changes the state before creating the
 * window. The window is destroyed before the state is cleared again.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include "controls/Help.h"
#include "controls/ui/WindowHost.h"
#include "data/LoginState.h"
#include "platform/AppInfo.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/Settings.h"
#include "shell/MainCommands.h"
#include "shell/ui/MdiTiling.h"
#include "shell/ui/ShellCommands.h"
#include "shell/ui/frmMain.h"
#include "shell/ui/frmParamSoc.h"
#include "shell/ui/frmUtilizatori.h"
#include "support/LoggedInCompany.h"

using platform::DialogRequest;
using shell::frmMain;

namespace {

// Blanked before each test and read back through setting(); an empty value counts as nothing
// stored.
const QStringList kPlacementKeys = {"MainLeft", "MainTop", "MainWidth", "MainHeight"};

QString setting(const QString& key) {
    return platform::settings::getSetting(QStringLiteral("Dureska"), QStringLiteral("Settings"),
                                          key);
}

// A program folder of its own, no stored placement, and the login state of company "Alfa SRL"
// and user " ion" as the login leaves it.
class MainWindowTest : public ::testing::Test {
protected:
    // Settings and login data outlive a single test, so they are written anew here; a placement
    // saved by one test would otherwise decide how the next one's window opens.
    void SetUp() override {
        qputenv("DURESKA_PROGRAM_DIR", programDir.path().toUtf8());
        for (const QString& key : kPlacementKeys)
            platform::settings::saveSetting(QStringLiteral("Dureska"), QStringLiteral("Settings"),
                                            key, QString());
        data::NumeSocietate = QStringLiteral("Alfa SRL");
        data::NumeUtilizatorAfisat = QStringLiteral("ION");
        data::TipUtilizatorCurent = 0;
    }
    // The window goes first, while the login data it was built with is still set. A test that has
    // deleted it already leaves the QPointer null, and deleting null does nothing. The current
    // folder is put back before programDir is destroyed, because that removes the folder from
    // disk.
    void TearDown() override {
        delete mainWindow.data();
        QDir::setCurrent(startFolder);
        qunsetenv("DURESKA_PROGRAM_DIR");
        data::NumeSocietate.clear();
        data::NumeUtilizatorAfisat.clear();
        data::TipUtilizatorCurent = 0;
    }

    // Replaces any earlier window, so references and child pointers taken from it are dead after
    // this call. Login data and settings have to be in place beforehand.
    frmMain& open() {
        delete mainWindow.data();
        mainWindow = new frmMain({shell::commands()});
        mainWindow->show();
        return *mainWindow;
    }

    // Whether the command's action, and so its menu item and toolbar button, can be chosen.
    bool enabled(const QString& name) const {
        // A name is looked up as a command first and as a QMenu's object name second; a menu's
        // state is that of its menuAction. EXPECT_TRUE does not stop the function, so the return
        // tests the pointer again and an unknown name gives a failure plus false.
        if (QAction* action = mainWindow->command(name)) return action->isEnabled();
        const auto* menu = mainWindow->findChild<QMenu*>(name);
        EXPECT_TRUE(menu) << name.toStdString();
        return menu && menu->menuAction()->isEnabled();
    }

    QString programFolder() const { return programDir.path() + QLatin1Char('/'); }

    QTemporaryDir programDir;
    // Taken when the fixture is constructed, before SetUp or a window can change the current
    // folder.
    const QString startFolder = QDir::currentPath();
    // Turns null by itself when the window is destroyed, which lets open(), TearDown and the tests
    // delete it in any order.
    QPointer<frmMain> mainWindow;
    platform::ScriptedResponder responder;
};

// A child window that refuses to close while `refuse` is set.
class Stubborn : public QWidget {
public:
    bool refuse = true;

protected:
    // A refused event makes QWidget::close() return false, and that answer is what the main window
    // has to respect.
    void closeEvent(QCloseEvent* event) override { event->setAccepted(!refuse); }
};

}  // namespace

TEST_F(MainWindowTest, MenusAndToolbarButtonsByUserType) {
    // Enabled for user types 0, 1 and any other.
    const struct {
        const char* name;
        bool type0, type1, other;
    } cases[] = {
        {"mnuFile", true, true, true},
        {"mnuFilemnuSocCre", true, true, false},
        {"mnuFilemnuSocConf", true, true, false},
        {"mnuUtilizatori", true, false, false},
        {"mnuFileExit", true, true, true},
        {"mnuView", true, true, true},
        {"mnuViewLeftBar", true, true, true},
        {"mnumnuTabele", true, true, false},
        {"mnumnuPrelDoc", true, true, false},
        {"mnumnuRap", true, true, true},
        {"mnuPrelucrari", true, true, false},
        {"mnuIE", true, true, true},
        {"mnuIntretinere", true, true, false},
        {"mnuConexiuni", true, true, false},
        {"mnuWindow", true, true, true},
        {"mnuWindowCascade", true, true, true},
        {"mnuHelp", true, true, true},
        {"mnuHelpContents", true, true, true},
        {"mnuHelpAbout", true, true, true},
    };
    // 2 and -1 both stand for "any other" type, one above and one below the known values. The type
    // is set before open(), so each round gets a window built for it.
    for (const int type : {0, 1, 2, -1}) {
        SCOPED_TRACE(type);
        data::TipUtilizatorCurent = type;
        open();
        for (const auto& c : cases) {
            const bool expected = type == 0 ? c.type0 : type == 1 ? c.type1 : c.other;
            EXPECT_EQ(enabled(QString::fromLatin1(c.name)), expected) << c.name;
        }
        // The toolbar button runs the same action as its menu item.
        QAction* configurare = mainWindow->command(QStringLiteral("mnuFilemnuSocConf"));
        // Fatal on purpose: widgetForAction returns null for an action that is not on the toolbar,
        // and the next check dereferences it.
        ASSERT_TRUE(mainWindow->Toolbar->actions().contains(configurare));
        EXPECT_EQ(mainWindow->Toolbar->widgetForAction(configurare)->isEnabled(),
                  type == 0 || type == 1);
        // The trailing space belongs to the expected text, as the comparison is exact.
        EXPECT_EQ(configurare->iconText(), QStringLiteral("Configurare "));
    }

    // Every command of the left toolbar is refused to the restricted types, none of the right.
    for (const shell::ToolButton& b : shell::leftToolbar())
        EXPECT_TRUE(b.command.isEmpty() || !shell::isAllowed(b.command, 2))
            << b.command.toStdString();
    // Entries without a command pass unchecked. As the two loops demand opposite answers for type
    // 2, moving a button with a command from one toolbar to the other fails here.
    for (const shell::ToolButton& b : shell::rightToolbar())
        EXPECT_TRUE(b.command.isEmpty() || shell::isAllowed(b.command, 2))
            << b.command.toStdString();
}

TEST_F(MainWindowTest, CommandTablesOfSubsystemsAreMerged) {
    // Captured by reference in the command, while the window lives on until TearDown; the command
    // may therefore be triggered only inside this test body.
    int runs = 0;
    const controls::CommandTable cash = {controls::routineCommand("mnuCasa", [&] { ++runs; })};
    auto* main = new frmMain({shell::commands(), cash});
    // Hands the window to the fixture, so TearDown deletes it even if an assertion ends the test
    // early.
    mainWindow = main;
    EXPECT_FALSE(main->command(QStringLiteral("mnuBanca"))->isEnabled()) << "no table answers it";
    ASSERT_TRUE(main->command(QStringLiteral("mnuCasa"))->isEnabled());
    main->command(QStringLiteral("mnuCasa"))->trigger();
    EXPECT_EQ(runs, 1);

    for (const char* name : {"mnuFileExit", "mnuUtilizatori", "mnuNimic", "mnuTabCentreCost"}) {
        const controls::CommandTable wrong = {controls::routineCommand(name, [] {})};
        // The parentheses around the braced list keep its comma from splitting the macro's
        // arguments. A constructor that throws leaves no window to delete.
        EXPECT_THROW(frmMain({shell::commands(), wrong}), std::logic_error) << name;
    }
}

TEST_F(MainWindowTest, CaptionAndUserPanel) {
    open();
    EXPECT_EQ(mainWindow->windowTitle(), QStringLiteral("Tavelo Dureska - Alfa SRL"));
    EXPECT_EQ(mainWindow->Status->text(), QStringLiteral("Utilizator:ION"));
    EXPECT_EQ(mainWindow->sbStatusBar->objectName(), QStringLiteral("sbStatusBar"));
}

TEST_F(MainWindowTest, PlacementIsRestoredAndSavedUnlessMinimised) {
    open();
    // Lets the pending show and resize events run before state and geometry are read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(mainWindow->isMaximized());  // the first start, nothing stored
    EXPECT_EQ(mainWindow->frameGeometry(), mainWindow->screen()->availableGeometry());

    mainWindow->showNormal();
    mainWindow->move(120, 80);
    mainWindow->resize(600, 450);
    EXPECT_TRUE(mainWindow->close());
    // Positions and sizes are stored as pixels times 15: 120 gives 1800, 80 gives 1200, 600 gives
    // 9000 and 450 gives 6750.
    EXPECT_EQ(setting("MainLeft"), QStringLiteral("1800"));
    EXPECT_EQ(setting("MainTop"), QStringLiteral("1200"));
    EXPECT_EQ(setting("MainWidth"), QStringLiteral("9000"));
    EXPECT_EQ(setting("MainHeight"), QStringLiteral("6750"));

    // The new window has to turn the stored values back into pixels, 1800 / 15 = 120, and to open
    // unmaximised now that a placement exists.
    open();
    EXPECT_FALSE(mainWindow->isMaximized());
    EXPECT_EQ(mainWindow->pos(), QPoint(120, 80));
    EXPECT_EQ(mainWindow->size(), QSize(600, 450));
    // Had the minimised window saved this position, MainLeft would read 4500; the old 1800 shows
    // that closing left the stored placement alone.
    mainWindow->move(300, 300);
    mainWindow->showMinimized();
    EXPECT_TRUE(mainWindow->close());
    EXPECT_EQ(setting("MainLeft"), QStringLiteral("1800"));
    EXPECT_EQ(setting("MainWidth"), QStringLiteral("9000"));
}

TEST_F(MainWindowTest, AChildThatRefusesToCloseKeepsTheMainWindowOpen) {
    open();
    auto* child = new Stubborn;
    mainWindow->mdiArea->addSubWindow(child)->show();
    mainWindow->move(150, 150);

    EXPECT_FALSE(mainWindow->close());
    EXPECT_TRUE(mainWindow->isVisible());
    // Still blank from SetUp: a close that is refused must not save the placement either.
    EXPECT_TRUE(setting("MainLeft").isEmpty());

    // The child survived the refused close, so the pointer is still good here; after the next
    // close the area holds no children and it must not be used.
    child->refuse = false;
    EXPECT_TRUE(mainWindow->close());
    EXPECT_TRUE(mainWindow->mdiArea->subWindowList().isEmpty());
    // 150 pixels times 15, saved only by the close that went through.
    EXPECT_EQ(setting("MainLeft"), QStringLiteral("2250"));
}

TEST_F(MainWindowTest, ASingleChildIsRaisedNotMadeAgain) {
    // Destroyed when the test body ends, which is before TearDown runs; hence the window is
    // deleted explicitly on the last line.
    const testsupport::LoggedInCompany logged;
    open();
    QAction* users = mainWindow->command(QStringLiteral("mnuUtilizatori"));
    users->trigger();
    QMdiSubWindow* first = mainWindow->mdiArea->activeSubWindow();
    ASSERT_TRUE(first);
    EXPECT_TRUE(qobject_cast<shell::frmUtilizatori*>(first->widget()));

    // Makes another child active, so that the second trigger of the users command has something to
    // switch away from.
    mainWindow->command(QStringLiteral("mnuFilemnuSocConf"))->trigger();
    ASSERT_TRUE(
        qobject_cast<shell::frmParamSoc*>(mainWindow->mdiArea->activeSubWindow()->widget()));

    users->trigger();
    // The same pointer and a count of two together prove that the existing window was activated
    // and no third one added.
    EXPECT_EQ(mainWindow->mdiArea->activeSubWindow(), first);
    EXPECT_EQ(mainWindow->mdiArea->subWindowList().size(), 2);
    // No busy cursor may be left behind once the commands have run.
    EXPECT_FALSE(QGuiApplication::overrideCursor());
    EXPECT_TRUE(mainWindow->close());
    delete mainWindow.data();  // with its children, while the company is there
}

// A child opens the window of another subsystem's command through the main window, as the
// command does: its single instance once; a command that shows no window is refused.
TEST_F(MainWindowTest, AChildOpensTheWindowOfACommand) {
    const testsupport::LoggedInCompany logged;
    open();
    auto* child = new QWidget;
    mainWindow->mdiArea->addSubWindow(child)->show();
    for (int i = 0; i < 2; ++i)
        controls::openCommandWindow(*child, QStringLiteral("mnuFilemnuSocConf"));
    // Counted by type, because the plain child that makes the request is in the list too.
    int parameters = 0;
    for (QMdiSubWindow* w : mainWindow->mdiArea->subWindowList())
        parameters += qobject_cast<shell::frmParamSoc*>(w->widget()) != nullptr;
    EXPECT_EQ(parameters, 1);
    EXPECT_THROW(controls::openCommandWindow(*child, QStringLiteral("mnuFileExit")),
                 std::logic_error);
    EXPECT_TRUE(mainWindow->close());
    delete mainWindow.data();  // with its children, while the company is there
}

// A window opened while the main window is not active (a message box was just closed) is the
// active child once the main window is active again, not the child that opened it.
TEST_F(MainWindowTest, AChildOpenedWhileTheMainWindowIsInactiveStaysActive) {
    const testsupport::LoggedInCompany logged;
    open();
    // A widget that accepts keyboard focus, so the opener is the child that could win back
    // activation when the main window returns.
    auto* child = new QLineEdit;
    QMdiSubWindow* sub = mainWindow->mdiArea->addSubWindow(child);
    sub->showMaximized();
    mainWindow->activateWindow();
    child->setFocus();
    // Activation arrives asynchronously from the window system; without the wait the following
    // steps could run in the wrong window state.
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow));

    // A separate top-level window that plays the message box and takes activation away from the
    // main window.
    QWidget box;
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    controls::openCommandWindow(*child, QStringLiteral("mnuFilemnuSocConf"));
    box.close();
    mainWindow->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow));
    QMdiSubWindow* active = mainWindow->mdiArea->activeSubWindow();
    ASSERT_NE(active, nullptr);
    EXPECT_NE(qobject_cast<shell::frmParamSoc*>(active->widget()), nullptr);
    EXPECT_TRUE(mainWindow->close());
    delete mainWindow.data();
}

TEST_F(MainWindowTest, WindowMenuListsTheChildrenAndTilesThem) {
    open();
    mainWindow->resize(600, 500);
    for (const char* title : {"Unu", "Doi"}) {
        auto* child = new QWidget;
        child->setWindowTitle(QString::fromLatin1(title));
        mainWindow->mdiArea->addSubWindow(child)->show();
    }
    // Tiling is measured against the viewport, the area inside the MDI frame, not the main
    // window's own size.
    const QRect client = mainWindow->mdiArea->viewport()->rect();
    // In creation order, the default of subWindowList(): index 0 is "Unu", index 1 is "Doi",
    // whichever is active.
    const QList<QMdiSubWindow*> children = mainWindow->mdiArea->subWindowList();

    mainWindow->command(QStringLiteral("mnuWindowTileHorizontal"))->trigger();
    // Halving is integer division: a height of 401 gives the first child 200. The second is
    // checked by its bottom right corner and width, so it must end flush with the viewport's edge.
    EXPECT_EQ(children[0]->geometry(), QRect(0, 0, client.width(), client.height() / 2));
    EXPECT_EQ(children[1]->geometry().bottomRight(), client.bottomRight());
    EXPECT_EQ(children[1]->width(), client.width());

    mainWindow->command(QStringLiteral("mnuWindowTileVertical"))->trigger();
    EXPECT_EQ(children[0]->geometry(), QRect(0, 0, client.width() / 2, client.height()));
    EXPECT_EQ(children[1]->geometry().bottomRight(), client.bottomRight());
    EXPECT_EQ(children[1]->height(), client.height());

    auto* menu = mainWindow->findChild<QMenu*>(QStringLiteral("mnuWindow"));
    // The list is built on aboutToShow, so a second signal must replace the earlier entries, not
    // append to them.
    for (int shown = 0; shown < 2; ++shown) emit menu->aboutToShow();  // listed once each time
    QStringList items;
    for (const QAction* a : menu->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text() + (a->isChecked() ? "*" : ""));
    // The star marks the checked entry, the active child; "Doi" was shown last.
    EXPECT_EQ(items,
              (QStringList{"&Cascada", "&Orizontal", "&Vertical", "-", "&1 Unu", "&2 Doi*"}));
    // Indexes 0 to 3 are the three arranging commands and the separator, so 4 is the entry for
    // "Unu".
    menu->actions()[4]->trigger();
    EXPECT_EQ(mainWindow->mdiArea->activeSubWindow(), children[0]);
}

// "&Continut" hands the help file beside the program to the viewer, present or not, and shows
// nothing unless the viewer cannot be started; then its error's description.
TEST_F(MainWindowTest, HelpContentsHandsTheHelpFileToTheViewer) {
    open();
    const struct {
        const char* name;
        bool starts;
        QStringList shown;
    } cases[] = {
        {"viewer started", true, {}},
        {"viewer not started", false, {QStringLiteral("Nu exista vizualizator")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous case's dialogs, which would otherwise be counted again.
        responder.clear();
        QStringList opened;
        // Needs a name to stay in force until the end of the round. It is declared after the list
        // it fills, so it is destroyed first.
        const controls::HelpLauncherScope viewer([&](const QString& file, int helpContext) {
            opened << file + QLatin1Char('@') + QString::number(helpContext);
            // Thrown after the call is recorded, so both cases expect exactly one entry in opened.
            // Of the error, only the description may reach the dialog, not the 53.
            if (!c.starts) throw platform::Error(53, QStringLiteral("Nu exista vizualizator"));
        });
        mainWindow->command(QStringLiteral("mnuHelpContents"))->trigger();
        EXPECT_EQ(opened, QStringList{programFolder() + QStringLiteral("dureska.chm@0")});
        QStringList shown;
        for (const DialogRequest& r : responder.requests()) {
            shown << r.text;
            EXPECT_EQ(r.kind, DialogRequest::Kind::ProgramMessage);
            EXPECT_EQ(r.buttons, platform::kMsgOkOnly);
            EXPECT_EQ(r.title, platform::productName());
        }
        // Compares the whole list: a started viewer must produce no dialog at all, a failed one
        // exactly one.
        EXPECT_EQ(shown, c.shown);
    }
}
