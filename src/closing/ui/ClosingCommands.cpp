#include "closing/ui/ClosingCommands.h"

#include "closing/ui/frmPrelRedes.h"

namespace closing {

controls::CommandTable commands() {
    return {
        controls::windowCommand<frmPrelRedes>("mnuPrelucrariRedeschidere",
                                              controls::WindowMode::SingleChild),
    };
}

}  // namespace closing
