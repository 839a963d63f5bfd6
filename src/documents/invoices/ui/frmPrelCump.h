#pragma once

#include "documents/invoices/ui/FereastraFactura.h"

namespace invoices {

// "Preluare Cumparari": the user's purchase invoice.
class frmPrelCump : public FereastraFactura {
    Q_OBJECT
public:
    frmPrelCump() : FereastraFactura(TipFactura::Cumparare) {}
};

}  // namespace invoices
