/*
 * Draws laid-out pages through a QPainter, onto a paged device or into a PDF file. writePdf
 * prepares the file and the writer, printDocument derives the origin and scale from the device
 * once, and paintPage converts each item from paper points to device units. The device must have
 * its page layout before printDocument runs, since the origin is read from it.
 */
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

[[noreturn]] void raiseAccess(const QString& path) {
    throw Error(kErrFileAccess, QStringLiteral("Path/File access error: ") + path);
}

}  // namespace

void paintPage(QPainter& painter, const Page& page, const QPointF& origin, double scale) {
    const auto point = [&](const QPointF& p) { return (p - origin) * scale; };
    const auto rect = [&](const QRectF& r) { return QRectF(point(r.topLeft()), r.size() * scale); };
    // A font's point size is drawn at the device's resolution: the rest of the scale on top.
    const double fontScale = scale * 72.0 / painter.device()->logicalDpiY();
    // Filled rectangles and pictures first, so that rules and texts stand on them.
    for (const RectItem& item : page.rects) {
        // Width 0 needs an explicit NoPen: Qt draws a pen of width 0 as a one-pixel line.
        painter.setPen(item.width > 0 ? QPen(item.color, item.width * scale) : QPen(Qt::NoPen));
        painter.setBrush(item.fill.isValid() ? QBrush(item.fill) : QBrush(Qt::NoBrush));
        painter.drawRect(rect(item.rect));
    }
    painter.setBrush(Qt::NoBrush);
    for (const PictureItem& item : page.pictures) painter.drawImage(rect(item.rect), item.image);
    for (const LineItem& item : page.lines) {
        painter.setPen(QPen(item.color, item.width * scale));
        painter.drawLine(point(item.line.p1()), point(item.line.p2()));
    }
    for (const TextItem& item : page.texts) {
        QFont font = styleFont(item.style);
        // At 600 dpi and a scale of 600/72 the factor is 1. At 96 dpi and a scale of 2 it is 1.5,
        // so 8 point text is set at 12 points.
        font.setPointSizeF(item.style.pointSize * fontScale);
        painter.setPen(item.color);
        painter.setFont(font);
        painter.drawText(rect(item.rect), static_cast<int>(item.alignment) | Qt::TextSingleLine,
                         item.text);
    }
}

bool printDocument(const Document& document, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // With 36 point margins the paper's point (36, 36) lands on the device's (0, 0).
    const QPointF origin = device.pageLayout().paintRect(QPageLayout::Point).topLeft();
    const double scale = device.logicalDpiX() / 72.0;
    for (std::size_t i = 0; i < document.pages.size(); ++i) {
        // Beginning to paint already opens the first page, so a new one is asked for only from the
        // second on.
        if (i > 0) device.newPage();
        paintPage(painter, document.pages[i], origin, scale);
    }
    return painter.end();
}

void writePdf(const Document& document, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) raiseAccess(path);
    {
        // The inner scope destroys the writer before the file is committed. A failure inside it
        // throws past the commit, and QSaveFile then discards the temporary file.
        QPdfWriter writer(&file);
        writer.setCreator(productName());
        writer.setPageLayout(document.layout);
        if (!printDocument(document, writer)) raiseAccess(path);
    }
    if (!file.commit()) raiseAccess(path);
}

}  // namespace platform::report
