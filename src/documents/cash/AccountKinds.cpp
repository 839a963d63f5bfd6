/*
 * Sorts a line's account by comparing its beginning with the company's key account roots, on a
 * root's first two characters or on the whole root.
 */
#include "documents/cash/AccountKinds.h"

using data::incepeCuPrimeleDoua;
using data::incepeCuRadacina;

namespace cash {

// Looser than TipuriTerti, which wants the whole root for three of the six. With ContCreditori 462
// and ContDebitori 461, account 463 passes here through "46", yet matches neither whole root
// there.
bool ContCuListaTerti(const QString& cont, const data::RadaciniConturi& r) {
    for (const QString* radacina : {&r.clienti, &r.furnizori, &r.furnizoriImobilizari, &r.creditori,
                                    &r.avansTrezorerie, &r.debitori})
        if (incepeCuPrimeleDoua(cont, *radacina)) return true;
    return false;
}

QString TipuriTerti(const QString& cont, const data::RadaciniConturi& r) {
    if (incepeCuPrimeleDoua(cont, r.clienti)) return QStringLiteral("MC");
    if (incepeCuPrimeleDoua(cont, r.furnizori) || incepeCuPrimeleDoua(cont, r.furnizoriImobilizari))
        return QStringLiteral("MF");
    if (incepeCuRadacina(cont, r.debitori)) return QStringLiteral("MDC");
    if (incepeCuRadacina(cont, r.avansTrezorerie)) return QStringLiteral("MP");
    if (incepeCuRadacina(cont, r.creditori)) return QStringLiteral("MRF");
    return QString();
}

// With `clasaCheltuieli` 6, account 628 takes a partner through its first digit alone.
bool ContPrimesteTert(const QString& cont, const data::RadaciniConturi& r, int clasaCheltuieli) {
    return ContPartener(cont, r) || incepeCuRadacina(cont, QString::number(clasaCheltuieli));
}

}  // namespace cash
