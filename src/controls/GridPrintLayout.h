#pragma once

#include "controls/GridPrintSettings.h"
#include "controls/GridSnapshot.h"
#include "platform/report/PageModel.h"

namespace controls {

// A4 paper in the settings' margins and orientation; without one, upright unless the grid's
// columns would print below the readable size on an upright page.
QPageLayout gridPageLayout(const GridSnapshot& grid, const GridPrintSettings& settings);

// Lays a grid out on pages of `layout`, black on white: on each page the header band, on the
// first page the caption in bold centred over the table, the column headings in bold (on the
// first page or on every page; wrapped onto up to the settings' heading lines, the heading row
// as tall as the tallest needs), as many rows as fit, each cell's text wrapped within its column
// and the row as tall as its tallest cell needs, the column footers in bold (after the last row
// or on every page) and the footer band at the bottom. The columns keep the
// proportions of their screen widths; a grid wider than the page is scaled down to its width, fonts
// included, but never below the readable size: past it the columns go into bands of pages, each led
// by the key columns (GridColumnBands.h), and the rows of a page are printed on one page per band
// in turn.
platform::report::Document layoutGrid(const GridSnapshot& grid, const GridPrintSettings& settings,
                                      const QPageLayout& layout);

}  // namespace controls
