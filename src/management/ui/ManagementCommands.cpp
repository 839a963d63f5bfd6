#include "management/ui/ManagementCommands.h"

#include "management/ui/frmRapBuget.h"

namespace management {

controls::CommandTable commands() {
    return {
        controls::windowCommand<ui::frmRapBuget>("mnuExecutieBugetara",
                                                 controls::WindowMode::NewChild),
    };
}

}  // namespace management
