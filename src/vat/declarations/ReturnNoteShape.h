#pragma once

#include "vat/NoteShape.h"

// Where the VAT return puts a line of collected or deductible VAT: by what its note does with
// it (vat/NoteShape.h), whatever its document or explanation, and with the sign of its side, so
// that a note and its reversal, black or red, land in one row and net there.
namespace vat::declarations {

enum class FelTva {
    Obisnuita,        // a sale or a purchase: the rows of its rate, as the layout reads them
    IntracomunitarC,  // an intra-Community acquisition of goods (rows 3 and 13)
    TaxareInversa,    // another reverse charge (rows 4 and 14)
    Import,           // VAT paid at customs (row 21)
    Regularizare,     // deductible VAT made non-deductible into a cost
    Neincadrata,      // no rule places it: an adjustment the return's warning names
};

// The place of a line on the collected (`colectata`) or the deductible VAT account, on the
// debit side when `debit` (a red line is on the side of its column), in a note that is no VAT
// closing: neither one that moves VAT payable or receivable nor one of collected and deductible
// VAT alone, which settles one against the other as the closing does when nothing is payable.
FelTva felLinieTva(const FormaNota& nota, bool colectata, bool debit);

}  // namespace vat::declarations
