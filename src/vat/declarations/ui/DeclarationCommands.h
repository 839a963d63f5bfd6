#pragma once

#include "controls/ui/CommandTable.h"

namespace vat::declarations {

// The commands of the VAT return and declaration 100 windows, for the main window.
controls::CommandTable commands();

}  // namespace vat::declarations
