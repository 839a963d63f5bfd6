#pragma once

#include <QString>
#include <cstdint>

#include "data/WorkRows.h"

// One user's lines of the bank document being typed (vu_Banca, header vu_Banc2). The table has
// no key: a line is known by the user and its line number (NRLINIE).
namespace bank {

class LiniiBanca : public data::LiniiDocument {
public:
    LiniiBanca(platform::db::Connection& db, QString utilizator);

    // Every column of the user's lines, in the order they were written (the grid's order).
    platform::db::Recordset linii() const;
    // Whether the user has any line.
    bool areLinii() const;
    // The user's largest NRLINIE; 0 without lines or line numbers.
    std::int64_t nrLinieMaxim() const;
};

// The number the next line taken from the account list receives (NrLinieUrmator), held by the
// window: the user's largest NRLINIE plus one when the window opens, 1 after "Stergere", left as
// it is by a posting.
class NrLinieUrmator {
public:
    // 1 when the user has no numbered line.
    static NrLinieUrmator load(const LiniiBanca& linii);

    std::int64_t urmator() const { return nr_; }
    // The next number, then the counter grows; a number past the 32-bit range raises Overflow
    // (error 6) and leaves the counter.
    int ia();
    void restart() { nr_ = 1; }

private:
    std::int64_t nr_ = 1;
};

}  // namespace bank
