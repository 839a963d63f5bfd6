#pragma once

#include "controls/ui/CommandTable.h"

namespace vat::journals {

// The commands of the VAT journals' run dialogs, for the main window.
controls::CommandTable commands();

}  // namespace vat::journals
