#include "vat/declarations/ui/DeclarationCommands.h"

#include "vat/declarations/ui/frmRapDeclarImpozitListFinal.h"

namespace vat::declarations {

controls::CommandTable commands() {
    return {
        controls::windowCommand<ui::frmRapDeclarImpozitListFinal>(
            "mnumnuRapmnuRapImp", controls::WindowMode::SingleChild),
    };
}

}  // namespace vat::declarations
