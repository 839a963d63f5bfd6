#include "controls/ui/ProgramUi.h"

#include <QApplication>

#include "controls/ui/WindowLook.h"
#include "platform/Dialogs.h"

namespace controls {

ProgramUi::ProgramUi() {
    QApplication::setWindowIcon(programIcon());
    platform::Dialogs::instance().setBackend(&dialogs_);
}

ProgramUi::~ProgramUi() { platform::Dialogs::instance().setBackend(nullptr); }

}  // namespace controls
