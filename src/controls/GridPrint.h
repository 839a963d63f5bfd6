#pragma once

#include "controls/GridPrintSettings.h"
#include "controls/GridSnapshot.h"

namespace controls {

// Prints a grid through platform::Dialogs: the page setup over the grid's page (when it is
// cancelled the preview keeps that page), then the modal print preview, from which the user
// prints or saves a PDF. The preview's caption says whether the selected rows or all rows are
// printed, and how many.
void printGrid(const GridSnapshot& grid, const GridPrintSettings& settings);

}  // namespace controls
