#include "closing/ui/ClosingCommands.h"

#include "closing/ui/frmPrelInchid.h"

namespace closing {

controls::CommandTable commands() {
    return {
        controls::windowCommand<ui::frmPrelInchid>("mnuPrelucrariCheVen",
                                                   controls::WindowMode::SingleChild),
    };
}

}  // namespace closing
