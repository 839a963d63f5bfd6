#pragma once

#include "controls/GridPrintSettings.h"
#include "controls/GridSnapshot.h"
#include "platform/report/PageModel.h"

namespace controls {

// A4 paper in the settings' orientation and margins.
QPageLayout gridPageLayout(const GridPrintSettings& settings);

// Lays a grid out on pages of `layout`, black on white: on each page the header band, the
// column headings in bold (on the first page or on every page), as many rows as fit, one line
// each, the column footers in bold (after the last row or on every page) and the footer band at
// the bottom. The columns keep their screen order and the proportions of their screen widths; a
// grid wider than the page is scaled down to its width, fonts included, so no column is cut off.
platform::report::Document layoutGrid(const GridSnapshot& grid, const GridPrintSettings& settings,
                                      const QPageLayout& layout);

}  // namespace controls
