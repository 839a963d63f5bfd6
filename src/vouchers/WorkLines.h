#pragma once

#include <QString>
#include <cstdint>

#include "platform/Variant.h"
#include "platform/db/Recordset.h"

namespace platform::db {
class Connection;
}

// One user's lines of the voucher being typed (vu_Div) and the clearing of the whole voucher.
// A line is identified by its ID; every statement also binds the user's name, compared
// without regard to letter case (RO_NOCASE), so no other user's row is ever read or touched.
// Used by frmDiverse: its grid, pickers, DEL and "Stergere".
namespace vouchers {

// The columns a line's writers set; UserName is the store's user, ID the database's.
struct LinieDiverse {
    platform::Variant nrLinie;
    platform::Variant cont;
    platform::Variant expl;
    platform::Variant tert;
    platform::Variant numeTert;
    platform::Variant marca;
    platform::Variant plata;
    platform::Variant incasare;
    platform::Variant cotaTva;
    platform::Variant docExplicatie;
    platform::Variant codBug;
    platform::Variant linRef;
    platform::Variant tipOp;
};

class LiniiDiverse {
public:
    LiniiDiverse(platform::db::Connection& db, QString utilizator);

    // Every column of the user's lines, by LINREF, then NRLINIE.
    platform::db::Recordset linii() const;

    // Adds a line of the user and answers its ID.
    std::int64_t adauga(const LinieDiverse& linie);
    // Rewrites the user's line; a line that is not the user's (or no longer exists) raises.
    void modifica(std::int64_t id, const LinieDiverse& linie);
    // Deletes the user's line (DEL); before that, in the same transaction, the VAT rate of the
    // user's other lines of its group is cleared. The group's VAT line stays.
    void sterge(std::int64_t id);
    // "Stergere": the user's header row and lines, both or neither.
    void stergeTot();

private:
    platform::db::Connection& db_;
    QString utilizator_;
};

}  // namespace vouchers
