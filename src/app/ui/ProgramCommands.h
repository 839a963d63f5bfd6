#pragma once

#include <vector>

#include "controls/ui/CommandTable.h"

namespace app {

// The command tables of every subsystem of the program, for the main window. A subsystem
// that brings windows adds its table here.
std::vector<controls::CommandTable> programCommands();

}  // namespace app
