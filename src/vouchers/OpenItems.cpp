/*
 * Binds the shared open-item functions to the voucher's own account rules. Listing the documents
 * and applying the chosen one pass the same variant, so both classify an account alike.
 */
#include "vouchers/OpenItems.h"

using data::Comparare;
using data::RadaciniConturi;

namespace vouchers {

namespace {

// Holds pointers to members of RadaciniConturi, not the roots themselves: the roots are read from
// the object passed with each call, so one table built on first use serves any settings. The first
// group is the supplier side, the second the client side.
const data::VarianteReferinte& variantaDiverse() {
    static const data::VarianteReferinte varianta{
        {{&RadaciniConturi::creditori, Comparare::Radacina},
         {&RadaciniConturi::furnizoriImobilizari, Comparare::PrimeleDouaIncepCu},
         {&RadaciniConturi::furnizori, Comparare::PrimeleDoua}},
        {{&RadaciniConturi::debitori, Comparare::Radacina},
         {&RadaciniConturi::clienti, Comparare::PrimeleDoua}},
    };
    return varianta;
}

}  // namespace

std::optional<platform::db::Recordset> referinteDeschise(platform::db::Connection& db,
                                                         const QString& cont,
                                                         const platform::Variant& tert, bool lei,
                                                         const QString& valuta,
                                                         const RadaciniConturi& radacini) {
    return data::referinteDeschise(db, variantaDiverse(), cont, tert, lei, valuta, radacini);
}

ReferintaPeLinie referintaAleasa(const QString& cont, const QString& marca, const QString& suma,
                                 const RadaciniConturi& radacini) {
    return data::referintaAleasa(variantaDiverse(), cont, marca, suma, radacini);
}

}  // namespace vouchers
