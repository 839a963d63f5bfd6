#pragma once

#include <QString>

#include "platform/report/PageModel.h"

class QPagedPaintDevice;

namespace platform::report {

// Draws each page of the document on a page of the device (a printer, the preview's printer, a
// PDF writer), where the device's page layout puts the paper's corner; the caller gives the
// device the document's layout. False when the device cannot be painted on.
bool printDocument(const Document& document, QPagedPaintDevice& device);

// Writes the document as a PDF file: into a temporary file renamed over `path` at the end, so
// a failure leaves an earlier file as it was. Raises error 75 when the file cannot be written.
void writePdf(const Document& document, const QString& path);

}  // namespace platform::report
