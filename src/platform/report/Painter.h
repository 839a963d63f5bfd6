#pragma once

#include <QString>

#include "platform/report/PageModel.h"

class QPagedPaintDevice;
class QPainter;
class QPointF;

namespace platform::report {

// Draws one page with the paper's point `origin` at the painter's origin, `scale` device units to
// the point; texts are sized by the same scale, whatever the device's resolution.
void paintPage(QPainter& painter, const Page& page, const QPointF& origin, double scale);

// Draws each page of the document on a page of the device (a printer, the preview's printer, a
// PDF writer), where the device's page layout puts the paper's corner; the caller gives the
// device the document's layout. False when the device cannot be painted on.
bool printDocument(const Document& document, QPagedPaintDevice& device);

// Writes the document as a PDF file: into a temporary file renamed over `path` at the end, so
// a failure leaves an earlier file as it was. Raises error 75 when the file cannot be written.
void writePdf(const Document& document, const QString& path);

}  // namespace platform::report
