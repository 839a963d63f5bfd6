#pragma once

#include <QString>

#include "data/KeyAccounts.h"

// The kinds of a bank line's account, from the company's key account roots (data/KeyAccounts.h).
namespace bank {

// The side of a partner account: a supplier's documents are credits, a client's debits.
enum class Parte { Furnizor, Client, Niciuna };

// The account takes a partner: it begins with the first two characters of ContClienti,
// ContFurnizori or ContFurnizoriImobilizari, or with the whole ContCreditori, ContAvansTrezorerie
// or ContDebitori.
bool ContPartener(const QString& cont, const data::RadaciniConturi& radacini);

// The side that the pickers and the open references use: supplier side when the account begins
// with the first two characters of ContFurnizori or ContFurnizoriImobilizari or with the whole
// ContCreditori (tried first); client side when it begins with the first two of ContClienti or
// the whole ContDebitori; otherwise none.
Parte parteCont(const QString& cont, const data::RadaciniConturi& radacini);

// The side that the posting uses: a treasury advance counts as supplier side, and so does an
// account of neither side (a bank fee); only a client-side account is a client.
Parte partePostare(const QString& cont, const data::RadaciniConturi& radacini);

// The partner-name cell offers partners: the account begins with the first two characters of
// ContClienti, ContFurnizori, ContFurnizoriImobilizari, ContCreditori or ContDebitori, or with
// the whole ContAvansTrezorerie.
bool ContCuListaTerti(const QString& cont, const data::RadaciniConturi& radacini);

// The reference cell requires a partner: the account is on the supplier or the client side.
bool ContCerePartener(const QString& cont, const data::RadaciniConturi& radacini);

// The partner kinds (Vu_TER.TIP) that the partner picker lists for the account, the first rule
// that matches winning: the first two characters of ContClienti "MC"; of ContFurnizori or
// ContFurnizoriImobilizari "MF"; the whole ContAvansTrezorerie or ContDebitori "MCDP"; the
// whole ContCreditori "MFRP". Empty when no rule matches: the picker keeps its last list.
QString TipuriTerti(const QString& cont, const data::RadaciniConturi& radacini);

// The account begins with the whole ContAvansTrezorerie: it offers no open references.
bool ContAvansTrezorerie(const QString& cont, const data::RadaciniConturi& radacini);

}  // namespace bank
