#pragma once

#include <QString>
#include <cstddef>

#include "documents/invoices/Invoice.h"

namespace testsupport {

// The name of an invoice window's box for one field of the document's kind.
inline QString invoiceBox(invoices::TipFactura tip, invoices::Camp camp) {
    return QStringLiteral("txtFields%1")
        .arg(invoices::varianta(tip).index[static_cast<std::size_t>(camp)]);
}

}  // namespace testsupport
