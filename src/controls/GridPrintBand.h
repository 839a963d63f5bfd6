#pragma once

#include <vector>

#include "platform/report/PageModel.h"

namespace controls {

// The page header or footer of one page, its texts placed from (0, 0).
struct PageBand {
    std::vector<platform::report::TextItem> texts;
    double height = 0;  // 0 for an empty text
};

// Lays out a page header or footer text (see GridPrintSettings) across `width` points: "\p" and
// "\P" replaced, the sections left-aligned, centred and right-aligned on one line, each in a
// third of the width, or wider where its text needs the room and leaves the others theirs; when
// they cannot share a line, one under the other across the whole width (a lone section too),
// a section wider than that wrapped onto more lines. Blanks are kept.
PageBand pageBand(const QString& text, const platform::report::TextStyle& style, int page,
                  int pageCount, double width);

// Adds the band's texts to the page with (0, 0) moved to `origin`.
void placeBand(const PageBand& band, const QPointF& origin, platform::report::Page& page);

}  // namespace controls
