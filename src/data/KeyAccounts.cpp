/*
 * Compares accounts with key account roots by prefix and tells from that whether an account needs
 * a partner; each test ends in incepeCuRadacina.
 */
#include "data/KeyAccounts.h"

#include <algorithm>

#include "data/ParametriSocietate.h"

namespace data {

bool incepeCuRadacina(const QString& cont, const QString& radacina) {
    return cont.startsWith(radacina, Qt::CaseInsensitive);
}

// With root 4111, account 4199 passes, since just 41 is compared.
bool incepeCuPrimeleDoua(const QString& cont, const QString& radacina) {
    return incepeCuRadacina(cont, radacina.left(2));
}

bool primeleDouaIncepCu(const QString& cont, const QString& radacina) {
    return incepeCuRadacina(cont.left(2), radacina);
}

RadaciniConturi RadaciniConturi::curente() {
    return {ContClienti,  ContFurnizori, ContFurnizoriImobilizari,
            ContDebitori, ContCreditori, ContAvansTrezorerie};
}

QStringList prefixeCuTert(const RadaciniConturi& r) {
    return {r.debitori,  r.avansTrezorerie,   QStringLiteral("03"),          r.clienti.left(2),
            r.creditori, r.furnizori.left(2), r.furnizoriImobilizari.left(2)};
}

// One empty root among those in r puts an empty prefix in the list, and then each account needs a
// partner.
bool ContCereTert(const QString& cont, const RadaciniConturi& r) {
    const QStringList prefixe = prefixeCuTert(r);
    return std::any_of(prefixe.begin(), prefixe.end(),
                       [&cont](const QString& prefix) { return incepeCuRadacina(cont, prefix); });
}

}  // namespace data
