#pragma once

namespace shell {

// The main window's step after the restore window has closed, whatever was done in it: reads
// Vu_Info.VERSIUNE of the company file; when it is Null or not the program revision, shows the
// restart message and gives true: the main window must then close, which ends the program.
// An error (the file unreadable, Vu_Info without rows) is reported as the main window's
// "mnuRestaurare_Click" and gives false.
bool checkVersionAfterRestore();

}  // namespace shell
