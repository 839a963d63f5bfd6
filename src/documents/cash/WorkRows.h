#pragma once

#include <QString>

#include "platform/db/Recordset.h"

namespace platform::db {
class Connection;
}

// One user's lines of the cash document being typed (vu_Casa), known by their ID. Every
// statement binds the user's name, compared without regard to letter case (RO_NOCASE), so no
// other user's row is ever read or touched. Errors go to the caller.
namespace cash {

class LiniiCasa {
public:
    LiniiCasa(platform::db::Connection& db, QString utilizator);

    // Every column of the user's lines in the grid's order: by LINREF, then NRLINIE.
    platform::db::Recordset linii() const;
    // "Stergere" and the end of a posting: the user's header row and lines, both or neither. The
    // window's counters are vouchers::LineCounters over "vu_Casa".
    void stergeTot();

private:
    platform::db::Connection& db_;
    QString utilizator_;
};

}  // namespace cash
