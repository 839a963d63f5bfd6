#include "settlement/ui/SettlementCommands.h"

#include "settlement/ui/frmListaClientiPenalizari.h"

namespace settlement {

controls::CommandTable commands() {
    return {
        controls::windowCommand<frmListaClientiPenalizari>("mnuPenalizari",
                                                           controls::WindowMode::NewChild),
    };
}

}  // namespace settlement
