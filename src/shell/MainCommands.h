#pragma once

#include <QString>
#include <vector>

namespace shell {

// One entry of a menu: a separator (empty name), a command, or a submenu header (items). What
// a command does is given by the command tables of the subsystems (controls/ui/CommandTable.h).
struct MenuItem {
    QString name;
    QString caption;
    std::vector<MenuItem> items;
};

// A top-level menu of the main window.
struct Menu {
    QString name;
    QString caption;
    std::vector<MenuItem> items;
};

// A toolbar position: a separator (empty command) or a button running a menu command.
struct ToolButton {
    QString command;
    QString caption;
    QString toolTip;
    int picture = 0;  // 1 to 14
};

// The main window's menus in bar order.
const std::vector<Menu>& mainMenus();
// The left (data entry and master data) and right (reports) toolbars, by position.
const std::vector<ToolButton>& leftToolbar();
const std::vector<ToolButton>& rightToolbar();

// Whether `name` is a command of the menus (an item that is no submenu).
bool isMenuCommand(const QString& name);

// Whether a user of `userType` may use the command, submenu or top-level menu `name`:
// type 0 everything, type 1 all but the users window, any other type neither the company
// commands (other than exit) nor the master data, entry, processing and maintenance menus.
bool isAllowed(const QString& name, int userType);

}  // namespace shell
