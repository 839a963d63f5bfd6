#pragma once

#include "controls/ui/CommandTable.h"

namespace vouchers {

// The commands of the voucher windows, for the main window.
controls::CommandTable commands();

}  // namespace vouchers
