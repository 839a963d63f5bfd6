#pragma once

#include "platform/ui/WidgetDialogs.h"

namespace controls {

// The dialogs of the program on the screen: the standard ones and the program's own message
// box, frmMsgBox. The program installs one at start-up (platform::Dialogs::setBackend).
class ProgramDialogs : public platform::WidgetDialogs {
public:
    int programMessage(const platform::ProgramMessage& message,
                       const platform::DialogRequest& request,
                       platform::Responder* responder) override;
};

}  // namespace controls
