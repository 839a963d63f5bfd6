#pragma once

#include <QString>

#include "platform/Variant.h"
#include "platform/db/Recordset.h"

namespace platform::db {
class Connection;
}

// One user's lines of the voucher being typed (vu_Div). The grid of frmDiverse writes the lines
// of the recordset by ID; every statement here binds the user's name, compared without regard to
// letter case (RO_NOCASE), so no other user's row is ever read or touched. Errors go to the
// caller.
namespace vouchers {

// The order of the grid's rows: by account and partner when the window opens, by group and line
// number after "Stergere" (and, later, after a VAT line or a posting), in the order the lines
// were written (ID) after a template was applied.
enum class OrdineLinii { ContTert, LinRefNrLinie, Scriere };

class LiniiDiverse {
public:
    LiniiDiverse(platform::db::Connection& db, QString utilizator);

    // Every column of the user's lines, a recordset the grid writes through.
    platform::db::Recordset linii(OrdineLinii ordine) const;

    // AnulareCotaTVA: clears the VAT rate of the user's lines of the group.
    void anulareCotaTva(const platform::Variant& linRef);
    // The user's lines whose document text is empty (not Null) take the document number.
    void copiazaDocument(const QString& doc);
    // "Stergere": the user's header row and lines, both or neither.
    void stergeTot();

private:
    platform::db::Connection& db_;
    QString utilizator_;
};

}  // namespace vouchers
