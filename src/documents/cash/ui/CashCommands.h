#pragma once

#include "controls/ui/CommandTable.h"

namespace cash {

// The commands of the cash register, for the main window.
controls::CommandTable commands();

}  // namespace cash
