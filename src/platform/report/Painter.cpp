#include "platform/report/Painter.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "platform/AppInfo.h"
#include "platform/Error.h"
#include "platform/report/TextMetrics.h"

namespace platform::report {

namespace {

// From points on the paper to the device's units, its origin at the paint rectangle's corner.
struct DeviceMap {
    QPointF origin;
    double scaleX;
    double scaleY;

    QPointF point(const QPointF& p) const {
        return QPointF((p.x() - origin.x()) * scaleX, (p.y() - origin.y()) * scaleY);
    }
    QRectF rect(const QRectF& r) const {
        return QRectF(point(r.topLeft()), QSizeF(r.width() * scaleX, r.height() * scaleY));
    }
};

void paintPage(QPainter& painter, const Page& page, const DeviceMap& map) {
    // Filled rectangles first, so that rules and texts stand on them.
    for (const RectItem& rect : page.rects) {
        painter.setPen(rect.width > 0 ? QPen(rect.color, rect.width * map.scaleX)
                                      : QPen(Qt::NoPen));
        painter.setBrush(rect.fill.isValid() ? QBrush(rect.fill) : QBrush(Qt::NoBrush));
        painter.drawRect(map.rect(rect.rect));
    }
    painter.setBrush(Qt::NoBrush);
    for (const LineItem& line : page.lines) {
        painter.setPen(QPen(line.color, line.width * map.scaleX));
        painter.drawLine(map.point(line.line.p1()), map.point(line.line.p2()));
    }
    for (const TextItem& text : page.texts) {
        painter.setPen(text.color);
        painter.setFont(styleFont(text.style));  // its point size taken at the device's resolution
        painter.drawText(map.rect(text.rect), static_cast<int>(text.alignment) | Qt::TextSingleLine,
                         text.text);
    }
}

[[noreturn]] void raiseAccess(const QString& path) {
    throw Error(kErrFileAccess, QStringLiteral("Path/File access error: ") + path);
}

}  // namespace

bool printDocument(const Document& document, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const DeviceMap map{device.pageLayout().paintRect(QPageLayout::Point).topLeft(),
                        device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0};
    for (std::size_t i = 0; i < document.pages.size(); ++i) {
        if (i > 0) device.newPage();
        paintPage(painter, document.pages[i], map);
    }
    return painter.end();
}

void writePdf(const Document& document, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) raiseAccess(path);
    {
        QPdfWriter writer(&file);
        writer.setCreator(productName());
        writer.setPageLayout(document.layout);
        if (!printDocument(document, writer)) raiseAccess(path);
    }
    if (!file.commit()) raiseAccess(path);
}

}  // namespace platform::report
