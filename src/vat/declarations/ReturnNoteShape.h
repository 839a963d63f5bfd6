#pragma once

#include <cstdint>

// Where the VAT return puts a line of collected or deductible VAT: by what its note does with
// it (vat/CustomsAccounts.h), whatever its document or explanation, and with the sign of its
// side, so that a note and its reversal, black or red, land in one row and net there.
namespace vat::declarations {

// What a note holds, over all its lines.
struct FormaNota {
    bool partener = false;     // a line with a partner, or on a partner account
    bool vama = false;         // a line on customs duties
    bool trezorerie = false;   // a line on a bank or cash account
    bool neexigibila = false;  // a line on the non-exigible VAT account
    bool colectata = false;    // a line on the collected VAT account
    bool deductibila = false;  // a line on the deductible VAT account
    bool bazaDebit = false;    // a base line on the debit side
    bool bazaCredit = false;   // and on the credit side
    bool costDebit = false;    // a base line or one of non-deductible VAT, on the debit side
    bool costCredit = false;   // and on the credit side
    bool inafaraStat = false;  // a line outside the settlements with the state (44)
    bool alteStat = false;     // a line on another account of them, customs duties included
    int fel = 0;               // its journal's VAT regime (FEL)
    // In bani, by side (0 debit, 1 credit, as the lines hold them, a red line negative): the
    // partner lines (on a partner account, or with a partner on an account of no other kind),
    // the VAT lines (collected, deductible, non-exigible) and the base or revenue lines (classes
    // 2, 3, 6 and 7).
    std::int64_t parteneri[2]{};
    std::int64_t tva[2]{};
    std::int64_t bazeVenituri[2]{};
};

// The partner lines carry VAT of their own: on one side they hold exactly the VAT and the base or
// revenue lines of the other (4111 D 1,190 against 707 C 1,000 and 4427 C 190), as a sale's or a
// purchase's do. In a reverse charge the partner's line holds the base alone.
bool parteneriCuTva(const FormaNota& nota);

// The note is a reverse charge: of a journal of a reverse-charge regime, or with lines on both
// the collected and the deductible VAT accounts, a partner or a base line, and partner lines that
// carry no VAT (a sale and a purchase of one partner in one note are none).
bool taxareInversa(const FormaNota& nota);

// The journals' VAT regimes (FEL) of a reverse charge: the intra-Community acquisitions of goods,
// taxable (for resale, for the company's needs), then the others where the buyer pays the VAT
// (goods under the domestic reverse charge, other purchases, intra-Community services).
inline constexpr int kFeluriIntracomunitare[] = {5, 8};
inline constexpr int kFeluriInversa[] = {5, 8, 11, 22, 23, 24};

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
