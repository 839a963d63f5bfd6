#pragma once

#include "controls/ui/CommandTable.h"

namespace management {

// The management report commands of "&Rapoarte", for the main window.
controls::CommandTable commands();

}  // namespace management
