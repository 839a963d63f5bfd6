#pragma once

#include <QString>

#include "platform/report/PageModel.h"

namespace platform {

// Prints the document on the default printer, without a dialog. Raises error 482 "Printer
// error" when there is no printer or it cannot be printed on.
void printOnDefaultPrinter(const report::Document& document, const QString& documentName);

}  // namespace platform
