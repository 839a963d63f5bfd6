#pragma once

#include <QString>
#include <cstdint>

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
    // "Stergere" and the end of a posting: the user's header row and lines, both or neither.
    void stergeTot();

private:
    platform::db::Connection& db_;
    QString utilizator_;
};

// A counter of the window that numbers new lines (NrLinieUrmator, the next NRLINIE) or line
// groups (LinRefUrmator, the next LINREF): set when the window opens above every number of the
// whole table (all users), back to 1 after "Stergere", left as it is by a posting.
class Contor {
public:
    // The largest NRLINIE of vu_Casa plus one (data::GetUrmatorulNumar), 1 for an empty table.
    static Contor nrLinieUrmator();
    // The largest LINREF of vu_Casa plus one, 1 when no row has one.
    static Contor linRefUrmator(platform::db::Connection& db);

    std::int64_t urmator() const { return nr_; }
    // The next number, then the counter grows; a number past the 32-bit range raises Overflow
    // (error 6) and leaves the counter.
    int ia();
    void restart() { nr_ = 1; }

private:
    explicit Contor(std::int64_t nr) : nr_(nr) {}
    std::int64_t nr_ = 1;
};

}  // namespace cash
