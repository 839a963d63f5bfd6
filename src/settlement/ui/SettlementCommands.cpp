/*
 * Ties four command names to the window class each one opens and to the mode it opens in, handing
 * the whole to the caller as a table.
 */
#include "settlement/ui/SettlementCommands.h"

#include "settlement/ui/frmListaClientiPenalizari.h"
#include "settlement/ui/frmMarcareAuto.h"
#include "settlement/ui/frmPrelMMa.h"
#include "settlement/ui/frmRapScadentar.h"

namespace settlement {

// The table is built anew on each call; a further window needs its header included above and an
// entry here.
controls::CommandTable commands() {
    return {
        controls::windowCommand<frmPrelMMa>("mnuMarcareManuala", controls::WindowMode::SingleChild),
        controls::windowCommand<frmMarcareAuto>("mnuMarcareAutomata",
                                                controls::WindowMode::SingleWindow),
        controls::windowCommand<frmListaClientiPenalizari>("mnuPenalizari",
                                                           controls::WindowMode::NewChild),
        controls::windowCommand<frmRapScadentar>("mnuRapmnuSituatieTerti",
                                                 controls::WindowMode::SingleChild),
    };
}

}  // namespace settlement
