/*
 * Ties the names of the period-end menu commands to the windows they open. Each window class is a
 * template argument, so its header has to be included here.
 */
#include "closing/ui/ClosingCommands.h"

#include "closing/ui/frmInchideri.h"
#include "closing/ui/frmPrelInchid.h"
#include "closing/ui/frmPrelInchidTVA.h"
#include "closing/ui/frmPrelRedes.h"
#include "closing/ui/frmPrelReevaluare.h"

namespace closing {

// Built anew at each call, with no state kept between calls. The month closing is the one entry
// with the NewWindowOwned mode; the others use SingleChild.
controls::CommandTable commands() {
    return {
        controls::windowCommand<ui::frmPrelInchidTVA>("mnuPrelucrariTVA",
                                                      controls::WindowMode::SingleChild),
        controls::windowCommand<ui::frmPrelInchid>("mnuPrelucrariCheVen",
                                                   controls::WindowMode::SingleChild),
        controls::windowCommand<ui::frmInchideri>("mnuInchidereLuna",
                                                  controls::WindowMode::NewWindowOwned),
        controls::windowCommand<ui::frmPrelReevaluare>("mnuReevaluare",
                                                       controls::WindowMode::SingleChild),
        controls::windowCommand<ui::frmPrelRedes>("mnuPrelucrariRedeschidere",
                                                  controls::WindowMode::SingleChild),
    };
}

}  // namespace closing
