#include "vat/declarations/ReturnNoteShape.h"

#include <algorithm>
#include <iterator>

namespace vat::declarations {

namespace {

bool intracomunitar(int fel) {
    return std::find(std::begin(kFeluriIntracomunitare), std::end(kFeluriIntracomunitare), fel) !=
           std::end(kFeluriIntracomunitare);
}

}  // namespace

FelTva felLinieTva(const FormaNota& n, bool colectata, bool debit) {
    const bool baza = n.bazaDebit || n.bazaCredit;
    if (!colectata && n.vama) return FelTva::Import;
    // Deductible VAT alone against a bank or cash account is paid at customs, whatever its
    // journal.
    if (!colectata && !n.partener && !n.neexigibila && !baza && n.trezorerie) return FelTva::Import;
    if (taxareInversa(n))
        return intracomunitar(n.fel) ? FelTva::IntracomunitarC : FelTva::TaxareInversa;
    if (n.partener || n.neexigibila) return FelTva::Obisnuita;
    // A sale without partner (cash, an advance, a deemed supply) moves an account outside the
    // state's; collected VAT moved between its own accounts stays a sale's.
    if (colectata) return !n.inafaraStat && n.alteStat ? FelTva::Neincadrata : FelTva::Obisnuita;
    // A purchase without partner: its base line on the side of its VAT; VAT against a cost on the
    // other side is made non-deductible into it.
    if (debit ? n.bazaDebit : n.bazaCredit) return FelTva::Obisnuita;
    if (debit ? n.costCredit : n.costDebit) return FelTva::Regularizare;
    return n.alteStat || n.inafaraStat ? FelTva::Neincadrata : FelTva::Obisnuita;
}

}  // namespace vat::declarations
