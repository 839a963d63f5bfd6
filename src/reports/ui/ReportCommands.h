#pragma once

#include "controls/ui/CommandTable.h"

namespace reports {

// The commands of the report windows, for the main window.
controls::CommandTable commands();

}  // namespace reports
