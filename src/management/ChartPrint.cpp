/*
 * Lays a chart picture out on a single page, with the heading above it and a footer line below.
 * chartPreview does no layout itself: it hands the preview a function that calls chartDocument, so
 * the page can be built again for whatever page layout is passed in.
 */
#include "management/ChartPrint.h"

#include <QPageSize>
#include <algorithm>

#include "platform/report/EditedBy.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/TextMetrics.h"

namespace management {

namespace report = platform::report;

namespace {

constexpr double kGap = 6;  // between the heading, the picture and the footer

}  // namespace

report::Document chartDocument(const QImage& picture, const QSizeF& size, const QString& source,
                               const controls::ListingHeading& heading, const QPageLayout& layout) {
    // Taken in points, the unit in which the preview's margins are set as well.
    const QRectF area = layout.paintRect(QPageLayout::Point);
    const report::TextStyle bold{report::reportFamily(), 10, true};
    const report::TextStyle footer{report::reportFamily(), 8.25, false};
    report::Page page;
    // Moves down with each wrapped heading line, so a longer heading leaves less room for the
    // picture.
    double top = area.top();
    for (const QString& line : heading.lines())
        for (const QString& part : report::wrappedLines(bold, line, area.width())) {
            page.texts.push_back({QRectF(area.left(), top, area.width(), report::lineHeight(bold)),
                                  part, bold, Qt::AlignHCenter | Qt::AlignVCenter});
            top += report::lineHeight(bold);
        }
    const double footerHeight = report::lineHeight(footer);
    // The footer is fixed to the bottom of the area, whatever the heights above it.
    const double footerTop = area.bottom() - footerHeight;
    page.texts.push_back({QRectF(area.left(), footerTop, area.width() / 2, footerHeight),
                          report::kEditedBy, footer});
    page.texts.push_back({QRectF(area.center().x(), footerTop, area.width() / 2, footerHeight),
                          QStringLiteral("Pagina: 1 / 1"), footer,
                          Qt::AlignRight | Qt::AlignVCenter});
    // What is left between heading and footer, less a gap on each side: with top at 100 and
    // footerTop at 500 it runs from 106 to 494. A very long heading can make the height negative;
    // the room is then empty and the page goes out without the picture.
    const QRectF room(area.left(), top + kGap, area.width(), footerTop - top - 2 * kGap);
    if (!size.isEmpty() && !room.isEmpty()) {
        // The picture shrinks to fit but is not enlarged, because of the 1.0: a size of 800 x 300
        // in a room of 400 x 388 is scaled by 0.5 to 400 x 150.
        const double scale =
            std::min({1.0, room.width() / size.width(), room.height() / size.height()});
        const QSizeF shown = size * scale;
        // Centred across the room but placed at its top, directly under the heading.
        page.pictures.push_back(
            {QRectF(QPointF(room.center().x() - shown.width() / 2, room.top()), shown),
             picture,
             {QString(), source}});
    }
    return {layout, {page}};
}

report::Preview chartPreview(const QImage& picture, const QSizeF& size, const QString& source,
                             const controls::ListingHeading& heading) {
    report::Preview preview;
    preview.caption = heading.title;
    preview.pageLayout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                     QMarginsF(36, 36, 36, 36), QPageLayout::Point);
    // Captured by value, because the function is kept in the preview and outlives these reference
    // parameters.
    preview.layout = [picture, size, source, heading](const QPageLayout& layout) {
        return chartDocument(picture, size, source, heading, layout);
    };
    return preview;
}

}  // namespace management
