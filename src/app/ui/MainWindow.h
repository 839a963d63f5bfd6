#pragma once

namespace shell {
class frmMain;
}

namespace app {

// The program's main window over every subsystem's commands. After the entries browser has
// moved a note into an entry window's work tables, that window, when open in the main window,
// reads its document again; one that is not open reads it when it opens. The main window made
// last listens, until it goes.
shell::frmMain* makeMainWindow();

}  // namespace app
