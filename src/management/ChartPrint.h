#pragma once

#include <QImage>
#include <QPageLayout>
#include <QSizeF>

#include "controls/ListingHeading.h"
#include "platform/report/PageModel.h"
#include "platform/report/Preview.h"

// A chart on paper: its picture under the listing's heading, with the program's page footer.
namespace management {

// The page of a chart on `layout`: the heading's lines centred and bold at the top, the picture
// under them scaled into the room left (its proportions kept, never beyond `size`, its size in
// points on the screen), "Editat de ..." and "Pagina: 1 / 1" at the bottom. The picture names
// `source` as its control.
platform::report::Document chartDocument(const QImage& picture, const QSizeF& size,
                                         const QString& source,
                                         const controls::ListingHeading& heading,
                                         const QPageLayout& layout);

// The modal preview of that page, landscape A4 with half-inch margins, captioned by the title.
platform::report::Preview chartPreview(const QImage& picture, const QSizeF& size,
                                       const QString& source,
                                       const controls::ListingHeading& heading);

}  // namespace management
