#pragma once

#include "controls/ui/CommandTable.h"

namespace invoices {

// The commands of the invoice windows, for the main window.
controls::CommandTable commands();

}  // namespace invoices
