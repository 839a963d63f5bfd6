/*
 * Builds the main window once, in its constructor, and then turns menu choices into work. Command
 * tables are merged into commands_ by name. The menus are built next and record one QAction per
 * leaf item in actions_, and the toolbars are built last because they reuse those actions. A
 * triggered action goes to run(), which either calls the command's routine or opens its window
 * through windows_. Closing goes the other way: child windows first, then the placement, the
 * separate windows and the program.
 */
#include "shell/ui/frmMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <optional>
#include <stdexcept>

#include "controls/AfiseazaMesaj.h"
#include "controls/Help.h"
#include "controls/ui/MdiCentring.h"
#include "data/LoginState.h"
#include "platform/Error.h"
#include "shell/MainPlacement.h"
#include "shell/ui/MainPictures.h"
#include "shell/ui/MdiTiling.h"
#include "shell/ui/MenuKeys.h"

namespace shell {

namespace {

// Dynamic property that marks the menu entries made by fillWindowList, so that its next run can
// delete those and leave the fixed items of the menu alone.
const char* const kWindowListItem = "windowListItem";

// The bar belongs to main but is not yet docked; the constructor does that with addToolBar after
// the menus exist.
QToolBar* makeToolbar(const char* name, QMainWindow* main) {
    auto* bar = new QToolBar(main);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setOrientation(Qt::Vertical);
    bar->setIconSize(QSize(32, 32));  // every button in sight at a screen 800 pixels high
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    return bar;
}

}  // namespace

frmMain::frmMain(const std::vector<controls::CommandTable>& tables, QWidget* parent)
    : QMainWindow(parent),
      mdiArea(new QMdiArea(this)),
      Toolbar(makeToolbar("Toolbar", this)),
      ToolbarRap(makeToolbar("ToolbarRap", this)),
      sbStatusBar(new QStatusBar(this)),
      Status(new QLabel(this)),
      windows_(*this, *mdiArea) {
    // The members initialised above are complete here, which ownCommands relies on: its lambdas
    // capture the bars and the MDI area by pointer.
    setObjectName(QStringLiteral("frmMain"));
    setAttribute(Qt::WA_DeleteOnClose);
    // QMainWindow would otherwise offer its own popup menu for hiding toolbars, and the check
    // marks of the mnuView items would no longer follow the bars.
    setContextMenuPolicy(Qt::NoContextMenu);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    mdiArea->setBackground(Qt::white);
    controls::keepChildStates(*mdiArea);
    setCentralWidget(mdiArea);

    // All tables must be merged before buildMenus, because addItems enables an item only if
    // commands_ already holds its name.
    merge(ownCommands());
    for (const controls::CommandTable& table : tables) merge(table);

    // The first start fills the screen; later ones come back where the last one closed.
    if (const std::optional<QRect> placement = storedPlacement()) {
        // pos() includes the window frame and size() does not. move and resize take the same two
        // measures that closeEvent stores, so the window does not creep by the frame's width from
        // one start to the next.
        move(placement->topLeft());
        resize(placement->size());
    } else {
        setWindowState(Qt::WindowMaximized);
    }
    setWindowTitle(QStringLiteral("Tavelo Dureska") + QStringLiteral(" - ") + data::NumeSocietate);
    // This has to precede both buildToolbar calls, which look up the actions it creates.
    buildMenus();
    addToolBar(Qt::LeftToolBarArea, Toolbar);
    addToolBar(Qt::RightToolBarArea, ToolbarRap);
    buildToolbar(*Toolbar, leftToolbar());
    buildToolbar(*ToolbarRap, rightToolbar());
    buildStatusBar();
    new MenuKeys(*this, *mdiArea);
}

controls::CommandTable frmMain::ownCommands() {
    using controls::routineCommand;
    // The action is looked up when the command runs, not here, since actions_ is still empty while
    // the tables are being made. A checkable action has already changed its state when triggered
    // is sent, so isChecked gives the new state: a click on a ticked item reads false and hides
    // the bar.
    const auto toggle = [this](const char* name, QWidget* bar) {
        return routineCommand(name, [this, bar, name] {
            bar->setVisible(command(QString::fromLatin1(name))->isChecked());
        });
    };
    return {
        routineCommand("mnuFileExit", [this] { close(); }),
        toggle("mnuViewStatusBar", sbStatusBar),
        toggle("mnuViewLeftBar", Toolbar),
        toggle("mnuViewRightBar", ToolbarRap),
        routineCommand("mnuWindowCascade", [this] { mdiArea->cascadeSubWindows(); }),
        routineCommand("mnuWindowTileHorizontal",
                       [this] { tileSubWindows(*mdiArea, Qt::Horizontal); }),
        routineCommand("mnuWindowTileVertical", [this] { tileSubWindows(*mdiArea, Qt::Vertical); }),
        routineCommand("mnuHelpContents", [] { controls::showHelp(); }),
    };
}

// Copies each command of the table into commands_. A rejected name throws out of the constructor,
// and run() does not come into play, so a wrong table shows up at start and not at the first
// click.
void frmMain::merge(const controls::CommandTable& table) {
    for (const controls::Command& c : table) {
        if (!isMenuCommand(c.name))
            throw std::logic_error("no menu item answers the command " + c.name.toStdString());
        // emplace does not overwrite: for a name already present it returns false and keeps the
        // first command, which is how the duplicate is noticed.
        if (!commands_.emplace(c.name, c).second)
            throw std::logic_error("two tables answer the command " + c.name.toStdString());
    }
}

QAction* frmMain::command(const QString& name) const {
    const auto found = actions_.find(name);
    return found == actions_.end() ? nullptr : found->second;
}

void frmMain::buildMenus() {
    // The user type is read while the menus are built and rights are not looked at again here, so
    // the login state must be set before the window is made.
    const int userType = data::TipUtilizatorCurent;
    for (const Menu& m : mainMenus()) {
        QMenu* menu = menuBar()->addMenu(m.caption);
        menu->setObjectName(m.name);
        // Qt would otherwise hide separators at the ends of a menu and merge neighbouring ones.
        menu->setSeparatorsCollapsible(false);
        menu->menuAction()->setEnabled(isAllowed(m.name, userType));
        addItems(*menu, m.items);
        // The window list is rebuilt each time this menu is about to open, so opened, closed or
        // retitled children need no signal of their own.
        if (m.name == QLatin1String("mnuWindow"))
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { fillWindowList(*menu); });
    }
    // These three names must be leaf items of mainMenus(), as the result of command() is used
    // directly. setChecked does not send triggered, so ticking them here does not run the toggle
    // commands.
    for (const QString& name :
         {QStringLiteral("mnuViewStatusBar"), QStringLiteral("mnuViewLeftBar"),
          QStringLiteral("mnuViewRightBar")}) {
        command(name)->setCheckable(true);
        command(name)->setChecked(true);
    }
}

// Sorts each item by shape: no name makes a separator, child items make a submenu filled by
// recursion, and anything else is a leaf with an action. Leaves below a disabled submenu are still
// created and judged by their own name, so a toolbar button for one does not depend on the
// submenu's state.
void frmMain::addItems(QMenu& menu, const std::vector<MenuItem>& items) {
    const int userType = data::TipUtilizatorCurent;
    for (const MenuItem& item : items) {
        if (item.name.isEmpty()) {
            menu.addSeparator();
        } else if (!item.items.empty()) {
            QMenu* submenu = menu.addMenu(item.caption);
            submenu->setObjectName(item.name);
            submenu->menuAction()->setEnabled(isAllowed(item.name, userType));
            addItems(*submenu, item.items);
        } else {
            QAction* action = menu.addAction(item.caption);
            action->setObjectName(item.name);
            // Both conditions must hold: an allowed item that no table answers has a count of 0
            // and stays grey, as does an answered item the user type may not use.
            action->setEnabled(commands_.count(item.name) && isAllowed(item.name, userType));
            // The name is captured by value, so the connection does not depend on the item list
            // staying alive.
            connect(action, &QAction::triggered, this, [this, name = item.name] { run(name); });
            actions_[item.name] = action;
        }
    }
}

// Puts existing actions on the bar, so enabling, checking and triggering are shared with the menu
// item. Every button with a command must name a leaf item that buildMenus has registered.
void frmMain::buildToolbar(QToolBar& bar, const std::vector<ToolButton>& buttons) {
    for (const ToolButton& button : buttons) {
        if (button.command.isEmpty()) {
            bar.addSeparator();
            continue;
        }
        QAction* action = command(button.command);
        // The icon text is separate from the action's text, so the button gets its own caption and
        // the menu item keeps its longer one.
        action->setIconText(button.caption);
        action->setToolTip(button.toolTip);
        action->setIcon(toolbarPicture(button.picture));
        action->setIconVisibleInMenu(false);
        bar.addAction(action);
    }
}

void frmMain::buildStatusBar() {
    sbStatusBar->setObjectName(QStringLiteral("sbStatusBar"));
    setStatusBar(sbStatusBar);
    Status->setObjectName(QStringLiteral("Status"));
    Status->setText(QStringLiteral("Utilizator:") + data::NumeUtilizatorAfisat);
    sbStatusBar->addWidget(Status, 1);

    auto* date = new QLabel(sbStatusBar);
    auto* time = new QLabel(sbStatusBar);
    sbStatusBar->addPermanentWidget(date);
    sbStatusBar->addPermanentWidget(time);
    auto* clock = new QTimer(this);
    // The labels show whole minutes, but the check runs every second, so a change from 09:05 to
    // 09:06 appears at most about a second late.
    const auto tick = [date, time] {
        const QDateTime now = QDateTime::currentDateTime();
        date->setText(now.toString(QStringLiteral("dd.MM.yyyy")));
        time->setText(now.toString(QStringLiteral("HH:mm")));
    };
    connect(clock, &QTimer::timeout, this, tick);
    // The timer first fires after its interval; without this call the labels would start out
    // empty.
    tick();
    clock->start(1000);
}

void frmMain::fillWindowList(QMenu& menu) {
    // actions() returns a list of its own, so deleting an action, which also takes it out of the
    // menu, does not disturb the loop. An action without the property reads as false and is kept.
    for (QAction* action : menu.actions())
        if (action->property(kWindowListItem).toBool()) delete action;
    const QList<QMdiSubWindow*> children = mdiArea->subWindowList();
    if (children.isEmpty()) return;

    // The separator is marked too; otherwise each opening of the menu would leave one more behind.
    menu.addSeparator()->setProperty(kWindowListItem, true);
    int number = 0;
    // The third child, titled "Import", becomes "&3 Import", with 3 as its access key. The number
    // is filled in before the title, so a "%1" inside a title is left as it is.
    for (QMdiSubWindow* child : children) {
        QAction* action =
            menu.addAction(QStringLiteral("&%1 %2").arg(++number).arg(child->windowTitle()));
        action->setProperty(kWindowListItem, true);
        action->setCheckable(true);
        action->setChecked(child == mdiArea->activeSubWindow());
        // The entry outlives the opening of the menu, and its child may be destroyed meanwhile.
        // QPointer then turns null and the click does nothing.
        connect(action, &QAction::triggered, mdiArea,
                [area = mdiArea, child = QPointer<QMdiSubWindow>(child)] {
                    if (child) area->setActiveSubWindow(child);
                });
    }
}

// The one place where a menu or toolbar click becomes an action. Items built without a command
// start disabled and so do not trigger, which is why at() can expect an entry. A platform::Error
// ends here as a message naming the command; other exceptions pass on.
void frmMain::run(const QString& name) {
    const controls::Command& c = commands_.at(name);
    try {
        if (c.mode == controls::WindowMode::None) {
            c.run();
            return;
        }
        openWindow(c.mode, c.key, c.create);
        // The question is put only after openWindow has returned, and a yes takes the normal
        // closing path, where a child can still refuse.
        if (c.endsProgram && c.endsProgram()) close();
    } catch (const platform::Error& e) {
        controls::AfiseazaEroare(e, name + QStringLiteral("_Click"), platform::ObjectKind::Form,
                                 objectName());
    }
}

void frmMain::openWindow(controls::WindowMode mode, const QString& key,
                         const controls::WindowFactory& create) {
    windows_.open(mode, key, create);
}

// Opens a command's window for a caller that knows only its name. Unlike run(), it does not ask
// endsProgram and lets a platform::Error reach the caller. A command with a routine but no window
// factory counts as a logic error.
void frmMain::openCommandWindow(const QString& name) {
    const auto found = commands_.find(name);
    if (found == commands_.end() || !found->second.create)
        throw std::logic_error("no command shows the window " + name.toStdString());
    windows_.open(found->second.mode, found->second.key, found->second.create);
}

void frmMain::closeEvent(QCloseEvent* event) {
    // Children close first, because one of them may refuse. If any is still listed, the event is
    // ignored before the placement is stored or a separate window is closed, and the program goes
    // on as it was.
    mdiArea->closeAllSubWindows();
    if (!mdiArea->subWindowList().isEmpty()) {
        event->ignore();
        return;
    }
    // A minimized window has no useful position, so the placement stored earlier is left in force.
    if (!isMinimized()) storePlacement(QRect(pos(), size()));
    windows_.closeSeparateWindows();
    event->accept();
    QCoreApplication::quit();
}

}  // namespace shell
