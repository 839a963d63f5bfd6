#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace controls {

// How a command shows its window.
enum class WindowMode {
    None,               // runs a routine at once
    SingleChild,        // one shared MDI child, brought to the front when open
    SingleWindow,       // one shared separate window
    SingleWindowOwned,  // as SingleWindow, kept above the main window
    NewChild,           // a new MDI child at every choice
    NewWindow,          // a new separate window at every choice
    NewWindowOwned,     // as NewWindow, kept above the main window
    NewModal,           // a new modal dialog
    NewModalOwned,      // as NewModal, owned by the main window
    SingleModalOwned,   // the shared modal dialog, owned by the main window
};

// Makes a new instance of a command's window, not yet shown; for an MDI child, null when the
// window failed to load and reported why.
using WindowFactory = std::function<QWidget*()>;

// A main-window command that a subsystem answers: the menu item (and its toolbar button), the
// way its window is shown and how to make it, or the routine it runs at once.
struct Command {
    QString name;  // the menu item's name, e.g. "mnuUtilizatori"
    WindowMode mode = WindowMode::None;
    QString key;                // the window's class: commands of one window share its instance
    WindowFactory create;       // every mode but None
    std::function<void()> run;  // mode None
    // Asked once the command's modal window has closed: true ends the program.
    std::function<bool()> endsProgram;
};

// The commands of one subsystem. Each subsystem's ui library offers one table; the program
// hands them all to the main window, which merges them.
using CommandTable = std::vector<Command>;

// The command `name` that shows a new Window in `mode`.
template <typename Window>
Command windowCommand(const char* name, WindowMode mode) {
    Command c;
    c.name = QString::fromLatin1(name);
    c.mode = mode;
    c.key = QString::fromLatin1(Window::staticMetaObject.className());
    c.create = [] { return new Window; };
    return c;
}

// The command `name` that runs `routine` at once.
Command routineCommand(const char* name, std::function<void()> routine);

}  // namespace controls
