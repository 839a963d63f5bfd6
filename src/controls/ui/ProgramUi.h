#pragma once

#include "controls/Help.h"
#include "controls/ui/ButtonEnter.h"
#include "controls/ui/ComboListTab.h"
#include "controls/ui/DateBoxTyping.h"
#include "controls/ui/ProgramDialogs.h"
#include "platform/ui/WidgetProgress.h"

namespace controls {

// The program's windows set up as at start-up, for as long as the object lives: the
// toolkit in Romanian, the program's dialogs shown for platform::Dialogs, a long task's
// progress for platform::Progress, the program's icon on every window, dates typed as typed in
// every date box, Tab taking the highlighted item of a combo's open list, Enter pressing the
// button that has the focus, and the help handed to the desktop. The program's main and the main of
// the window tests each make one.
class ProgramUi {
public:
    ProgramUi();
    ~ProgramUi();
    ProgramUi(const ProgramUi&) = delete;
    ProgramUi& operator=(const ProgramUi&) = delete;

private:
    ProgramDialogs dialogs_;
    platform::WidgetProgress progress_;
    HelpLauncherScope help_;
    DateBoxes dateBoxes_;
    ComboListTab comboListTab_;
    ButtonEnter buttonEnter_;
};

}  // namespace controls
