#pragma once

#include "controls/ui/CommandTable.h"

namespace bank {

// The commands of the bank register, for the main window.
controls::CommandTable commands();

}  // namespace bank
