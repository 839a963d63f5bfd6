/*
 * Ties three command names to the windows they open: the forms designer as a new child at each
 * use, the two statement windows as single children that aren't opened twice.
 */
#include "statements/ui/StatementCommands.h"

#include "statements/ui/frmConfBilant.h"
#include "statements/ui/frmRapFormular.h"

namespace statements {

controls::CommandTable commands() {
    return {
        controls::windowCommand<ui::frmConfBilant>("RapConfigurare",
                                                   controls::WindowMode::NewChild),
        controls::windowCommand<ui::frmRapBilant>("mnumnuRapmnuRapBilant",
                                                  controls::WindowMode::SingleChild),
        controls::windowCommand<ui::frmRapCPP>("mnumnuRapmnuRapCPP",
                                               controls::WindowMode::SingleChild),
    };
}

}  // namespace statements
