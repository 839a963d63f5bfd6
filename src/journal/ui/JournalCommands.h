#pragma once

#include "controls/ui/CommandTable.h"

namespace journal {

// The commands of the general journal: the entries browser and the bulk deletion of old entries.
controls::CommandTable commands();

}  // namespace journal
