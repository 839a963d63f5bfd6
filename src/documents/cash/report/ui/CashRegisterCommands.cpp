/*
 * Builds a command table with one entry, which ties the menu item's name to frmRapRegCasa as a
 * single child window.
 */
#include "documents/cash/report/ui/CashRegisterCommands.h"

#include "documents/cash/report/ui/frmRapRegCasa.h"

namespace cash::report {

controls::CommandTable commands() {
    return {controls::windowCommand<frmRapRegCasa>("mnumnuRapmnuRapRC",
                                                   controls::WindowMode::SingleChild)};
}

}  // namespace cash::report
