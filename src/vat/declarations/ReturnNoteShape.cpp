#include "vat/declarations/ReturnNoteShape.h"

namespace vat::declarations {

namespace {

// The journals' VAT regimes of a reverse charge: intra-Community acquisitions of goods, taxable
// (for resale, for the company's needs), and the others where the buyer pays the VAT (goods
// under the domestic reverse charge, other purchases, intra-Community services).
bool intracomunitar(int fel) { return fel == 5 || fel == 8; }
bool inversaDinJurnal(int fel) {
    return intracomunitar(fel) || fel == 11 || fel == 22 || fel == 23 || fel == 24;
}

}  // namespace

FelTva felLinieTva(const FormaNota& n, bool colectata, bool debit) {
    const bool baza = n.bazaDebit || n.bazaCredit;
    if (!colectata && n.vama) return FelTva::Import;
    if (inversaDinJurnal(n.fel) || (n.colectata && n.deductibila && (n.partener || baza)))
        return intracomunitar(n.fel) ? FelTva::IntracomunitarC : FelTva::TaxareInversa;
    if (n.partener || n.neexigibila) return FelTva::Obisnuita;
    // A sale without partner (cash, an advance, a deemed supply) moves an account outside the
    // state's; collected VAT moved between its own accounts stays a sale's.
    if (colectata) return !n.inafaraStat && n.alteStat ? FelTva::Neincadrata : FelTva::Obisnuita;
    // A purchase without partner: its base line on the side of its VAT; VAT alone against a bank
    // or cash account is paid at customs; VAT against a cost on the other side is made
    // non-deductible into it.
    if (debit ? n.bazaDebit : n.bazaCredit) return FelTva::Obisnuita;
    if (!baza && n.trezorerie) return FelTva::Import;
    if (debit ? n.costCredit : n.costDebit) return FelTva::Regularizare;
    return n.alteStat || n.inafaraStat ? FelTva::Neincadrata : FelTva::Obisnuita;
}

}  // namespace vat::declarations
