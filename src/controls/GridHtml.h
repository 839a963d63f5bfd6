#pragma once

#include <QString>

#include "controls/GridSnapshot.h"
#include "controls/ListingHeading.h"

namespace controls {

enum class HtmlWrite { Replace, Append };

// Writes the grid as an HTML page in UTF-8: the heading's lines (the title also the page's
// title), then one table of the column captions, the rows as shown and, when the grid has
// footers, the grand totals labelled (totalsRow), every text escaped. Replace makes the page the
// file's whole content; Append adds it after what the file holds (a missing file is made). The
// content goes to a temporary file renamed over `path`, so a failure leaves an earlier file as it
// was; raises error 75 when the file cannot be read or written.
void writeGridHtml(const GridSnapshot& grid, const QString& path,
                   HtmlWrite mode = HtmlWrite::Replace, const ListingHeading& heading = {});

}  // namespace controls
