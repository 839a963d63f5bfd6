#pragma once

#include <QString>
#include <optional>

#include "data/KeyAccounts.h"

// The partner list the voucher's partner picker shows for the line's account.
namespace vouchers {

// The partner kinds (Vu_TER.TIP) a list offers; every list also offers 'M' (both).
enum class GrupTerti { Clienti, Furnizori, Debitori, Avansuri, Creditori };

// The first rule the account matches: clients, suppliers, fixed-asset suppliers (the suppliers'
// list), debtors, "03" (the debtors' list), treasury advances, creditors; none when no rule
// matches, and the picker then keeps the list it had. Called by frmDiverse when the partner
// picker opens for an account that passes ContDeschideTerti.
std::optional<GrupTerti> alegeGrupTerti(const QString& cont, const data::RadaciniConturi& radacini);

// The list's query: columns Nume (the name, a blank and the old code) and COD, by name.
QString interogareTerti(GrupTerti grup);

}  // namespace vouchers
