#pragma once

#include <QString>
#include <vector>

namespace shell {

// How a command shows its window.
enum class WindowMode {
    None,              // acts on the main window itself, or runs a routine at once
    SingleChild,       // one shared MDI child, brought to the front when open
    SingleWindow,      // one shared separate window
    NewChild,          // a new MDI child at every choice
    NewWindow,         // a new separate window at every choice
    NewWindowOwned,    // as NewWindow, kept above the main window
    NewModal,          // a new modal dialog
    NewModalOwned,     // as NewModal, owned by the main window
    SingleModalOwned,  // the shared modal dialog, owned by the main window
};

// One entry of a menu: a separator (empty name), a command, or a submenu header (items).
struct MenuItem {
    QString name;
    QString caption;
    WindowMode mode = WindowMode::None;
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

// The way a command opens its window; None for names that are no window command.
WindowMode windowMode(const QString& command);

// Whether a user of `userType` may use the command, submenu or top-level menu `name`:
// type 0 everything, type 1 all but the users window, any other type neither the company
// commands (other than exit) nor the master data, entry, processing and maintenance menus.
bool isAllowed(const QString& name, int userType);

// The help file "dureska.chm" beside the program (any letter case), or "" when there is none.
QString helpFile();

}  // namespace shell
