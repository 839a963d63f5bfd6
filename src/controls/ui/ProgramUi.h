#pragma once

#include "controls/Help.h"
#include "controls/ui/ProgramDialogs.h"

namespace controls {

// The program's windows set up as at start-up, for as long as the object lives: the
// toolkit in Romanian, the program's dialogs shown for platform::Dialogs, the program's icon
// on every window, and the help handed to the desktop. The program's main and the main of the
// window tests each make one.
class ProgramUi {
public:
    ProgramUi();
    ~ProgramUi();
    ProgramUi(const ProgramUi&) = delete;
    ProgramUi& operator=(const ProgramUi&) = delete;

private:
    ProgramDialogs dialogs_;
    HelpLauncherScope help_;
};

}  // namespace controls
