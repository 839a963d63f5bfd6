#pragma once

#include <QString>

#include "data/WorkRows.h"
#include "platform/Variant.h"

// One user's lines of the voucher being typed (vu_Div, header vu_Div2). The grid of frmDiverse
// writes the lines of the recordset by ID.
namespace vouchers {

// The order of the grid's rows: by account and partner when the window opens, by group and line
// number after "Stergere" (and, later, after a VAT line or a posting), in the order the lines
// were written (ID) after a template was applied.
enum class OrdineLinii { ContTert, LinRefNrLinie, Scriere };

class LiniiDiverse : public data::LiniiDocument {
public:
    LiniiDiverse(platform::db::Connection& db, QString utilizator);

    // Every column of the user's lines, a recordset the grid writes through.
    platform::db::Recordset linii(OrdineLinii ordine) const;

    // AnulareCotaTVA: clears the VAT rate of the user's lines of the group.
    void anulareCotaTva(const platform::Variant& linRef);
};

}  // namespace vouchers
