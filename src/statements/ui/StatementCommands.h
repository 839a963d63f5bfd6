#pragma once

#include "controls/ui/CommandTable.h"

namespace statements {

// The statement commands of "&Rapoarte", for the main window.
controls::CommandTable commands();

}  // namespace statements
