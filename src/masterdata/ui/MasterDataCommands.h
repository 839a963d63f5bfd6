#pragma once

#include "controls/ui/CommandTable.h"

namespace masterdata {

// The commands of the master data: currencies, journals, VAT rates, cost centres and treasury
// codes.
controls::CommandTable commands();

}  // namespace masterdata
