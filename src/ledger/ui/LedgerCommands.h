#pragma once

#include "controls/ui/CommandTable.h"

namespace ledger {

// The commands of the general ledger windows, for the main window.
controls::CommandTable commands();

}  // namespace ledger
