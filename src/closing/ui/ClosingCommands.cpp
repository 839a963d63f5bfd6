#include "closing/ui/ClosingCommands.h"

#include "closing/ui/frmInchideri.h"
#include "closing/ui/frmPrelInchidTVA.h"

namespace closing {

controls::CommandTable commands() {
    return {
        controls::windowCommand<ui::frmInchideri>("mnuInchidereLuna",
                                                  controls::WindowMode::NewWindowOwned),
        controls::windowCommand<ui::frmPrelInchidTVA>("mnuPrelucrariTVA",
                                                      controls::WindowMode::SingleChild),
    };
}

}  // namespace closing
