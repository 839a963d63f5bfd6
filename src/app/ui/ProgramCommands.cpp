#include "app/ui/ProgramCommands.h"

#include "shell/ui/ShellCommands.h"

namespace app {

std::vector<controls::CommandTable> programCommands() { return {shell::commands()}; }

}  // namespace app
