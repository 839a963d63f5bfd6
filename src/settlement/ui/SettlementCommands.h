#pragma once

#include "controls/ui/CommandTable.h"

namespace settlement {

// The partner settlement's commands of the main window.
controls::CommandTable commands();

}  // namespace settlement
