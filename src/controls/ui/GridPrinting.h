#pragma once

#include "controls/GridPrintSettings.h"
#include "controls/GridSnapshot.h"

namespace controls {

class GridView;

// The grid as its printing and HTML export read it: the visible columns in screen order with
// their captions, widths and alignment, the shown text of every row that is not hidden (or of
// the selected ones, in the grid's order), and the footer texts when the grid shows footers.
GridSnapshot gridSnapshot(const GridView& grid, bool selectedRowsOnly);

// Prints the grid with these settings: page setup, then the print preview (controls/GridPrint.h).
void printGrid(const GridView& grid, const GridPrintSettings& settings);

}  // namespace controls
