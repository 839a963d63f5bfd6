#pragma once

#include <QString>

#include "shell/ui/WindowModes.h"

namespace shell {

// The window a main-window command opens: its key (the window's class name, shared by the
// commands that open the same window) and how to make a new instance.
struct CommandWindow {
    QString key;
    WindowFactory create;
};

// The window of `command`; an empty factory while that window is not part of the program.
CommandWindow commandWindow(const QString& command);

}  // namespace shell
