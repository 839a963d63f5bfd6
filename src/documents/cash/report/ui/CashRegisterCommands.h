#pragma once

#include "controls/ui/CommandTable.h"

namespace cash::report {

// The cash register's command, for the main window: "&Registru de Casa".
controls::CommandTable commands();

}  // namespace cash::report
