#pragma once

#include <QString>

#include "controls/ui/CommandTable.h"

class QWidget;

namespace controls {

// The window that shows the windows of the program's commands: the main window. A window it
// holds opens another window through it, in the ways of the commands (openWindow below).
class WindowHost {
public:
    // Shows the window `key` in `mode` as a command would; errors of `create` go to the caller.
    virtual void openWindow(WindowMode mode, const QString& key, const WindowFactory& create) = 0;
    // Shows the window of the command `name` (a menu item's name) as the command does: its
    // single instance comes forward when open. A command that shows no window is a logic error.
    virtual void openCommandWindow(const QString& name) = 0;

protected:
    ~WindowHost() = default;
};

// Shows a window through the host that holds `from`: a child of the main window opens a
// further child with openWindow(*this, WindowMode::NewChild, QString(), ...). A window that
// no host holds is a logic error.
void openWindow(const QWidget& from, WindowMode mode, const QString& key,
                const WindowFactory& create);
// The window of the main window's command `name`, through the host that holds `from`: a window
// of one subsystem opening a window of another without knowing its class.
void openCommandWindow(const QWidget& from, const QString& name);

}  // namespace controls
