#include "app/ui/ProgramCommands.h"

#include "masterdata/ui/MasterDataCommands.h"
#include "shell/ui/ShellCommands.h"

namespace app {

std::vector<controls::CommandTable> programCommands() {
    return {shell::commands(), masterdata::commands()};
}

}  // namespace app
