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
// "\P" replaced, the sections left-aligned, centred and right-aligned, each in a third of the
// width (a lone section in the whole width), blanks kept, a long section wrapped onto more lines.
PageBand pageBand(const QString& text, const platform::report::TextStyle& style, int page,
                  int pageCount, double width);

// Adds the band's texts to the page with (0, 0) moved to `origin`.
void placeBand(const PageBand& band, const QPointF& origin, platform::report::Page& page);

}  // namespace controls
