#pragma once

#include "documents/invoices/ui/FereastraFactura.h"

namespace invoices {

// "Preluare Vanzari": the user's sale invoice.
class frmPrelVanz : public FereastraFactura {
    Q_OBJECT
public:
    frmPrelVanz() : FereastraFactura(TipFactura::Vanzare) {}
};

}  // namespace invoices
