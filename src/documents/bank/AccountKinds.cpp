/*
 * Sorts an account by comparing it with the company's key account roots, on their first two
 * characters or on the whole root. The local helpers furnizor and client define the two sides, and
 * parteCont and partePostare build on them. ContPartener, ContCuListaTerti and TipuriTerti make
 * their own comparisons, so a change to a side's roots has to be repeated there.
 */
#include "documents/bank/AccountKinds.h"

using data::incepeCuPrimeleDoua;
using data::incepeCuRadacina;

namespace bank {

namespace {

bool furnizor(const QString& cont, const data::RadaciniConturi& r) {
    return incepeCuPrimeleDoua(cont, r.furnizori) ||
           incepeCuPrimeleDoua(cont, r.furnizoriImobilizari) || incepeCuRadacina(cont, r.creditori);
}

bool client(const QString& cont, const data::RadaciniConturi& r) {
    return incepeCuPrimeleDoua(cont, r.clienti) || incepeCuRadacina(cont, r.debitori);
}

}  // namespace

bool ContPartener(const QString& cont, const data::RadaciniConturi& r) {
    return incepeCuPrimeleDoua(cont, r.clienti) || incepeCuPrimeleDoua(cont, r.furnizori) ||
           incepeCuPrimeleDoua(cont, r.furnizoriImobilizari) ||
           incepeCuRadacina(cont, r.creditori) || incepeCuRadacina(cont, r.avansTrezorerie) ||
           incepeCuRadacina(cont, r.debitori);
}

Parte parteCont(const QString& cont, const data::RadaciniConturi& r) {
    if (furnizor(cont, r)) return Parte::Furnizor;
    if (client(cont, r)) return Parte::Client;
    return Parte::Niciuna;
}

Parte partePostare(const QString& cont, const data::RadaciniConturi& r) {
    // The advance test stands before client(), so an advance account that also matches a client
    // root still posts on the supplier side.
    if (furnizor(cont, r) || incepeCuRadacina(cont, r.avansTrezorerie)) return Parte::Furnizor;
    return client(cont, r) ? Parte::Client : Parte::Furnizor;
}

bool ContCuListaTerti(const QString& cont, const data::RadaciniConturi& r) {
    // Creditors and debtors are compared on two characters here, not whole as in ContPartener.
    // With the roots 462 and 461, account 463 passes on "46", although TipuriTerti has no kinds
    // for it.
    return incepeCuPrimeleDoua(cont, r.clienti) || incepeCuPrimeleDoua(cont, r.furnizori) ||
           incepeCuPrimeleDoua(cont, r.furnizoriImobilizari) ||
           incepeCuPrimeleDoua(cont, r.creditori) || incepeCuPrimeleDoua(cont, r.debitori) ||
           incepeCuRadacina(cont, r.avansTrezorerie);
}

bool ContCerePartener(const QString& cont, const data::RadaciniConturi& r) {
    return parteCont(cont, r) != Parte::Niciuna;
}

QString TipuriTerti(const QString& cont, const data::RadaciniConturi& r) {
    // The order decides when roots overlap: with the client root 4111 and a debtor root 418,
    // account 418 already matches on "41" and gets "MC".
    if (incepeCuPrimeleDoua(cont, r.clienti)) return QStringLiteral("MC");
    if (incepeCuPrimeleDoua(cont, r.furnizori) || incepeCuPrimeleDoua(cont, r.furnizoriImobilizari))
        return QStringLiteral("MF");
    if (incepeCuRadacina(cont, r.avansTrezorerie) || incepeCuRadacina(cont, r.debitori))
        return QStringLiteral("MCDP");
    if (incepeCuRadacina(cont, r.creditori)) return QStringLiteral("MFRP");
    return QString();
}

bool ContAvansTrezorerie(const QString& cont, const data::RadaciniConturi& r) {
    return incepeCuRadacina(cont, r.avansTrezorerie);
}

}  // namespace bank
