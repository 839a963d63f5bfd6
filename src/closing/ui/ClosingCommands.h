#pragma once

#include "controls/ui/CommandTable.h"

namespace closing {

// The period-end commands of "&Prelucrari", for the main window.
controls::CommandTable commands();

}  // namespace closing
