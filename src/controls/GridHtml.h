#pragma once

#include <QString>

#include "controls/GridSnapshot.h"

namespace controls {

// Writes the grid as an HTML page in UTF-8: one table of the column captions, the rows as shown
// and, when the grid has footers, the footer row, every text escaped. The page goes to a
// temporary file renamed over `path`, so a failure leaves an earlier file as it was; raises
// error 75 when the file cannot be written.
void writeGridHtml(const GridSnapshot& grid, const QString& path);

}  // namespace controls
