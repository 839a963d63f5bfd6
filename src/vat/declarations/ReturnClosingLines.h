#pragma once

#include <cstdint>
#include <vector>

// Which VAT lines of a note that moves VAT payable or receivable close the month's VAT. A note
// that moves them is a closing for the VAT lines that go into them only: the VAT lines that
// balance the note's other accounts (4427 C 190 against 4428 D 190, VAT on collection made
// exigible) are the month's movement, as the expense and revenue closing's bookings are
// (data::balancingSet).
namespace vat::declarations {

enum class RolInchidere {
    Tva,        // a line of collected or deductible VAT
    Inchidere,  // of VAT payable or receivable, or of a bank or cash account that pays them
    Alta,       // of another account
    Deoparte,   // read by neither side (a line of the opening note)
};

struct LinieInchidere {
    RolInchidere rol;
    std::int64_t suma;  // debit less credit, in bani
};

struct InchidereNota {
    std::vector<bool> inchide;  // by line: a VAT line that closes
    // The VAT lines that balance the other accounts cannot be told: none or several sets of them
    // do, or too many to search. Every VAT line is then taken as closing; so too, unnamed, where
    // none does and the other accounts hold less than a leu (VAT payable rounded to whole lei).
    bool nedeosebita = false;
};

InchidereNota liniiInchidere(const std::vector<LinieInchidere>& linii);

}  // namespace vat::declarations
