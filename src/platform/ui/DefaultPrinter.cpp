/*
 * Sends a finished document straight to the system's default printer; a missing printer and a
 * failed print both end in the same Error.
 */
#include "platform/ui/DefaultPrinter.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "platform/Error.h"
#include "platform/report/Painter.h"

namespace platform {

void printOnDefaultPrinter(const report::Document& document, const QString& documentName) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) throw Error(kErrPrinter, QStringLiteral("Printer error"));
    QPrinter printer(info, QPrinter::HighResolution);
    // Paper and margins come from the document, not from the printer's settings.
    printer.setPageLayout(document.layout);
    printer.setDocName(documentName);
    if (!report::printDocument(document, printer))
        throw Error(kErrPrinter, QStringLiteral("Printer error"));
}

}  // namespace platform
