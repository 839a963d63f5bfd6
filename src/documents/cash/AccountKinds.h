#pragma once

#include <QString>

#include "data/KeyAccounts.h"
#include "documents/bank/AccountKinds.h"

// The kinds of a cash line's account, from the company's key account roots (data/KeyAccounts.h).
// Where the cash grid reads an account as the bank grid does, it uses the bank's test.
namespace cash {

// The account chosen is a partner account (EsteContTert): the first two characters of
// ContClienti, ContFurnizori or ContFurnizoriImobilizari, or the whole ContCreditori,
// ContAvansTrezorerie or ContDebitori.
using bank::ContPartener;

// The reference cell requires a partner: the account is on the supplier side (the whole
// ContCreditori, the first two of ContFurnizori or ContFurnizoriImobilizari) or the client side
// (the whole ContDebitori, the first two of ContClienti).
using bank::ContCerePartener;

// The account begins with the whole ContAvansTrezorerie.
using bank::ContAvansTrezorerie;

// The partner-name cell offers partners: the account begins with the first two characters of
// any of the six roots.
bool ContCuListaTerti(const QString& cont, const data::RadaciniConturi& radacini);

// The partner kinds (Vu_TER.TIP) that the partner picker lists for the account, the first rule
// that matches winning: the first two characters of ContClienti "MC"; of ContFurnizori or
// ContFurnizoriImobilizari "MF"; the whole ContDebitori "MDC"; the whole ContAvansTrezorerie
// "MP"; the whole ContCreditori "MRF". Empty when none matches: the picker keeps its last list.
QString TipuriTerti(const QString& cont, const data::RadaciniConturi& radacini);

// A partner chosen is written into the line (AdaugaTert): the account is a partner account or
// begins with the expense class digit `clasaCheltuieli`.
bool ContPrimesteTert(const QString& cont, const data::RadaciniConturi& radacini,
                      int clasaCheltuieli);

}  // namespace cash
