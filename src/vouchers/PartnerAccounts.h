#pragma once

#include <QString>

#include "data/KeyAccounts.h"

// Which accounts of a voucher line take a partner. The four tests differ on purpose: each is
// the one its caller in the voucher window applies.
namespace vouchers {

// The line needs a partner before its reference is chosen, and its reference defaults to the
// document number: the grid's reference cell and the write of a line.
bool ContCuReferinta(const QString& cont, const data::RadaciniConturi& radacini);

// The partner picker opens for the line's account.
bool ContDeschideTerti(const QString& cont, const data::RadaciniConturi& radacini);

// A partner chosen in the picker is written into the line (AdaugaTert).
bool ContPrimesteTert(const QString& cont, const data::RadaciniConturi& radacini);

// The account just chosen is a partner account (AdaugaCont): the reference cell then offers
// the partner's open items.
bool ContCuTert(const QString& cont, const data::RadaciniConturi& radacini);

}  // namespace vouchers
