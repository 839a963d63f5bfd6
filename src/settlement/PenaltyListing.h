#pragma once

#include <QString>

#include "controls/GridPrintSettings.h"

// The print of the penalties list.
namespace settlement {

// The print of the selected rows: the bold page header "R A P O R T", the heading over the table,
// the headings on every page.
controls::GridPrintSettings penaltyPrintSettings(const controls::ListingHeading& heading);

}  // namespace settlement
