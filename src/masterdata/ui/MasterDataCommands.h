#pragma once

#include "controls/ui/CommandTable.h"

namespace masterdata {

// The commands of the master data: partners, the chart of accounts and the re-association of
// an account, currencies, journals, VAT rates, cost centres and treasury codes.
controls::CommandTable commands();

}  // namespace masterdata
