#pragma once

#include <QMainWindow>
#include <QString>
#include <map>
#include <vector>

#include "controls/ui/CommandTable.h"
#include "controls/ui/WindowHost.h"
#include "shell/MainCommands.h"
#include "shell/ui/WindowModes.h"

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QStatusBar;
class QToolBar;

namespace shell {

// The program's main window: the MDI area, the menus, the left (`Toolbar`) and right
// (`ToolbarRap`) toolbars and the status bar. Every command is one action, named after its
// menu item and shared by its toolbar button. What a command does comes from the command
// tables of the subsystems, merged here with the window's own commands (exit, bars, windows,
// help); a command is enabled when the user's type allows it and a table answers it. Two
// tables answering one command, or a command that is no menu item, is a logic error. Its
// children open further windows through it (WindowHost); the keyboard reaches its menus and
// its active child as MenuKeys tells.
class frmMain : public QMainWindow, public controls::WindowHost {
    Q_OBJECT
public:
    explicit frmMain(const std::vector<controls::CommandTable>& tables, QWidget* parent = nullptr);

    QMdiArea* mdiArea;
    QToolBar* Toolbar;
    QToolBar* ToolbarRap;
    QStatusBar* sbStatusBar;
    QLabel* Status;  // panel 1: "Utilizator:" and the user

    // The action of the command `name` (a menu item's name); null for no such command.
    QAction* command(const QString& name) const;

    void openWindow(controls::WindowMode mode, const QString& key,
                    const controls::WindowFactory& create) override;
    void openCommandWindow(const QString& name) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    controls::CommandTable ownCommands();
    void merge(const controls::CommandTable& table);
    void buildMenus();
    void addItems(QMenu& menu, const std::vector<MenuItem>& items);
    void buildToolbar(QToolBar& bar, const std::vector<ToolButton>& buttons);
    void buildStatusBar();
    void fillWindowList(QMenu& menu);
    void run(const QString& name);

    WindowModes windows_;
    std::map<QString, controls::Command> commands_;
    std::map<QString, QAction*> actions_;
};

}  // namespace shell
