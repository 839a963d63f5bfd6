#pragma once

#include <QString>
#include <optional>

#include "data/KeyAccounts.h"
#include "platform/Variant.h"
#include "platform/db/Recordset.h"

namespace platform::db {
class Connection;
}

// The partner's open documents that a voucher line settles by its reference (MARCA), offered
// by the reference cell of frmDiverse, and what choosing one writes into the line.
namespace vouchers {

// The side of a line's account among partner documents, suppliers tried first: a supplier's
// documents are credits (the account begins with ContCreditori, its first two characters begin
// with ContFurnizoriImobilizari, or it begins with the first two of ContFurnizori), a client's
// are debits (it begins with ContDebitori or with the first two of ContClienti).
enum class ParteDocumente { Furnizori, Clienti };
std::optional<ParteDocumente> parteDocumente(const QString& cont,
                                             const data::RadaciniConturi& radacini);

// The partner's open items for a line on the account, in lei or in the voucher's currency:
// one row per open journal line of the partner (data/OpenLines.h) with a reference, on the
// documents' side of the account's variant and in that money, its columns the reference, the
// entry date and the remaining amount: the line's amount less the opposite side of every line
// of the partner with that reference, whatever its account, currency or mark (0 or less once
// paid). By date, then reference. Creditors' and debtors' accounts list the lines of the
// account itself; the others those of the key accounts of their side. None for an account on
// neither side. A partner code that is no whole number, and database errors, raise.
std::optional<platform::db::Recordset> referinteDeschise(platform::db::Connection& db,
                                                         const QString& cont,
                                                         const platform::Variant& tert, bool lei,
                                                         const QString& valuta,
                                                         const data::RadaciniConturi& radacini);

// What an item chosen for a line on the account writes: the reference, and the amount as the
// list shows it ("1.234,50") on the debit of a supplier's line or the credit of a client's,
// the other side 0; no amounts on an account of neither side.
struct ReferintaPeLinie {
    QString marca;
    std::optional<double> plata;
    std::optional<double> incasare;
};
ReferintaPeLinie referintaAleasa(const QString& cont, const QString& marca, const QString& suma,
                                 const data::RadaciniConturi& radacini);

}  // namespace vouchers
