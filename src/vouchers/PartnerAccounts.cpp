/*
 * Tests an account against the configured roots for four different questions about partners and
 * references. One matching root is enough; the tests differ in the roots they list and in whether
 * the whole root or just its first two characters must match.
 */
#include "vouchers/PartnerAccounts.h"

using data::incepeCuPrimeleDoua;
using data::incepeCuRadacina;
using data::primeleDouaIncepCu;

namespace vouchers {

namespace {

const QString kRadacina03 = QStringLiteral("03");

}  // namespace

// The same five comparisons as variantaDiverse in the open items; keep the two in step.
bool ContCuReferinta(const QString& cont, const data::RadaciniConturi& r) {
    return incepeCuPrimeleDoua(cont, r.clienti) || incepeCuPrimeleDoua(cont, r.furnizori) ||
           primeleDouaIncepCu(cont, r.furnizoriImobilizari) || incepeCuRadacina(cont, r.debitori) ||
           incepeCuRadacina(cont, r.creditori);
}

// The widest test: with a debtor root of "461", an account "4680" passes here through "46", while
// the debtor comparison in ContPrimesteTert needs the full "461".
bool ContDeschideTerti(const QString& cont, const data::RadaciniConturi& r) {
    return incepeCuPrimeleDoua(cont, r.clienti) || incepeCuPrimeleDoua(cont, r.furnizori) ||
           incepeCuPrimeleDoua(cont, r.furnizoriImobilizari) ||
           incepeCuPrimeleDoua(cont, r.creditori) || incepeCuPrimeleDoua(cont, r.avansTrezorerie) ||
           incepeCuPrimeleDoua(cont, r.debitori) || incepeCuRadacina(cont, kRadacina03);
}

bool ContPrimesteTert(const QString& cont, const data::RadaciniConturi& r) {
    return incepeCuPrimeleDoua(cont, r.furnizori) ||
           incepeCuPrimeleDoua(cont, r.furnizoriImobilizari) ||
           incepeCuPrimeleDoua(cont, r.clienti) || incepeCuRadacina(cont, r.debitori) ||
           incepeCuRadacina(cont, r.avansTrezorerie) || incepeCuRadacina(cont, r.creditori) ||
           incepeCuRadacina(cont, kRadacina03);
}

// ContPrimesteTert without the avansTrezorerie and "03" roots.
bool ContCuTert(const QString& cont, const data::RadaciniConturi& r) {
    return incepeCuPrimeleDoua(cont, r.clienti) || incepeCuPrimeleDoua(cont, r.furnizori) ||
           incepeCuPrimeleDoua(cont, r.furnizoriImobilizari) ||
           incepeCuRadacina(cont, r.creditori) || incepeCuRadacina(cont, r.debitori);
}

}  // namespace vouchers
