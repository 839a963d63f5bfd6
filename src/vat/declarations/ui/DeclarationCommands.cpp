/*
 * Ties four menu commands to the windows they open and hands them over as one table. Each entry
 * pairs a menu name with a window class and a mode.
 */
#include "vat/declarations/ui/DeclarationCommands.h"

#include "vat/declarations/ui/frmRapDec394.h"
#include "vat/declarations/ui/frmRapDeclarImpozitListFinal.h"
#include "vat/declarations/ui/frmRapDeclarTVA.h"
#include "vat/declarations/ui/frmRapDeclarTVAListare.h"

namespace vat::declarations {

controls::CommandTable commands() {
    // Only the 394 window is a NewChild: each opening gets its own request. The other three are
    // SingleChild.
    return {
        controls::windowCommand<ui::frmRapDeclarTVA>("mnuConfTVA",
                                                     controls::WindowMode::SingleChild),
        controls::windowCommand<ui::frmRapDeclarTVAListare>("mnuListareTVA",
                                                            controls::WindowMode::SingleChild),
        controls::windowCommand<ui::frmRapDeclarImpozitListFinal>(
            "mnumnuRapmnuRapImp", controls::WindowMode::SingleChild),
        controls::windowCommand<ui::frmRapDec394>("mnuDecl294", controls::WindowMode::NewChild),
    };
}

}  // namespace vat::declarations
