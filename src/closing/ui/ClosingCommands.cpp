#include "closing/ui/ClosingCommands.h"

#include "closing/ui/frmPrelReevaluare.h"

namespace closing {

controls::CommandTable commands() {
    return {
        controls::windowCommand<ui::frmPrelReevaluare>("mnuReevaluare",
                                                       controls::WindowMode::SingleChild),
    };
}

}  // namespace closing
