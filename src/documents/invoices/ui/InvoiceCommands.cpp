/*
 * Builds the table that opens the purchase and sale invoice windows, pairing each menu command's
 * name with its window class, both in the SingleChild window mode.
 */
#include "documents/invoices/ui/InvoiceCommands.h"

#include "documents/invoices/ui/frmPrelCump.h"
#include "documents/invoices/ui/frmPrelVanz.h"

namespace invoices {

controls::CommandTable commands() {
    return {controls::windowCommand<frmPrelCump>("mnumnuPrelDocmnuPrelCumparare",
                                                 controls::WindowMode::SingleChild),
            controls::windowCommand<frmPrelVanz>("mnumnuPrelDocmnuPrelVanzare",
                                                 controls::WindowMode::SingleChild)};
}

}  // namespace invoices
