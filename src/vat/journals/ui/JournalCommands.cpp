/*
 * Pairs two command names with the dialog classes they open, each in SingleChild mode; the second
 * name is also the comandaConstructor of jurnalVanzari, so a rename concerns both.
 */
#include "vat/journals/ui/JournalCommands.h"

#include "vat/journals/ui/frmRapJCTVA.h"
#include "vat/journals/ui/frmRapJVTVA.h"

namespace vat::journals {

controls::CommandTable commands() {
    return {
        controls::windowCommand<ui::frmRapJCTVA>("mnumnuRapmnuJCT",
                                                 controls::WindowMode::SingleChild),
        controls::windowCommand<ui::frmRapJVTVA>("mnumnuRapmnuRapJVT",
                                                 controls::WindowMode::SingleChild),
    };
}

}  // namespace vat::journals
