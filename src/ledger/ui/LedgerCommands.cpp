/*
 * Binds one command name to the general ledger request window, with SingleChild as its window
 * mode.
 */
#include "ledger/ui/LedgerCommands.h"

#include "ledger/ui/frmRapCarteMare.h"

namespace ledger {

controls::CommandTable commands() {
    return {controls::windowCommand<frmRapCarteMare>("mnumnuRapmnuRapCM",
                                                     controls::WindowMode::SingleChild)};
}

}  // namespace ledger
