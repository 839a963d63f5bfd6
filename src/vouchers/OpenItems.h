#pragma once

#include <QString>
#include <optional>

#include "data/KeyAccounts.h"
#include "data/OpenItems.h"
#include "platform/Variant.h"
#include "platform/db/Recordset.h"

namespace platform::db {
class Connection;
}

// The partner's open documents that a voucher line settles by its reference (MARCA), offered
// by the reference cell of frmDiverse, and what choosing one writes into the line
// (data/OpenItems.h, with the voucher's variant).
namespace vouchers {

// The open items with the voucher's variant. Supplier side: the account begins with ContCreditori,
// its first two characters begin with ContFurnizoriImobilizari, or it begins with the first two of
// ContFurnizori; client side: it begins with ContDebitori or with the first two of ContClienti.
// Each lists the documents of the account itself.
std::optional<platform::db::Recordset> referinteDeschise(platform::db::Connection& db,
                                                         const QString& cont,
                                                         const platform::Variant& tert, bool lei,
                                                         const QString& valuta,
                                                         const data::RadaciniConturi& radacini);

using data::ReferintaPeLinie;
ReferintaPeLinie referintaAleasa(const QString& cont, const QString& marca, const QString& suma,
                                 const data::RadaciniConturi& radacini);

}  // namespace vouchers
