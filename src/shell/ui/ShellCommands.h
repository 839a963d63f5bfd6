#pragma once

#include "controls/ui/CommandTable.h"

namespace shell {

// The commands of the company administration and maintenance: companies, company parameters,
// users, open connections, about box, backup, restore, compaction, redenomination, branch
// export and import.
controls::CommandTable commands();

}  // namespace shell
