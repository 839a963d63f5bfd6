#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "data/KeyAccounts.h"
#include "platform/Variant.h"
#include "platform/db/Recordset.h"

namespace platform::db {
class Connection;
}

// The partner's open documents that a line settles by its reference (MARCA), offered by the
// reference cell of a document's grid, and what choosing one writes into the line. The
// documents differ only in how an account's side is told: each gives its variant as data
// (VarianteReferinte).
namespace data {

// The side of a line's account among partner documents: a supplier's documents are credits,
// a client's debits.
enum class ParteDocumente { Furnizori, Clienti };

// How a key root is compared with an account.
enum class Comparare {
    Radacina,            // the account begins with the whole root
    PrimeleDoua,         // the account begins with the root's first two characters
    PrimeleDouaIncepCu,  // the account's first two characters begin with the whole root
};
struct TestRadacina {
    QString RadaciniConturi::*radacina;
    Comparare comparare;
};

// A document's variant: how an account is told a supplier's (tried first) or a client's.
struct VarianteReferinte {
    std::vector<TestRadacina> furnizori;
    std::vector<TestRadacina> clienti;
};

std::optional<ParteDocumente> parteDocumente(const VarianteReferinte& varianta, const QString& cont,
                                             const RadaciniConturi& radacini);

// The partner's open items for a line on the account, in lei or in the document's currency,
// within the account itself, as its posting settles them (data/PartnerDocuments.h): one row per
// reference (by its key, referintaGrup: without surrounding white space and letter case) that
// has open journal lines of the partner (data/OpenLines.h) on the account, on the documents' side
// and in that money (a missing currency code is lei; a line that moves only the lei of a currency
// item, data::liniaDoarLei, is none), its columns the reference and entry date of its first such
// line and the remaining amount: the sum of those lines less the opposite side of the partner's
// open lines on the account with that reference, whatever their currency (less than 0 when
// overpaid; a reference whose remaining amount is 0 at two decimals is not listed); in a
// currency, the remaining amount is what its book value owes (data::valoareDeschisa). By date,
// then reference. None for an account on neither side. A partner code that is no whole number,
// and database errors, raise.
std::optional<platform::db::Recordset> referinteDeschise(platform::db::Connection& db,
                                                         const VarianteReferinte& varianta,
                                                         const QString& cont,
                                                         const platform::Variant& tert, bool lei,
                                                         const QString& valuta,
                                                         const RadaciniConturi& radacini);

// What an item chosen for a line on the account writes: the reference, and the amount as the
// list shows it ("1.234,50") on the payment of a supplier's line or the receipt of a client's,
// the other 0; no amounts on an account of neither side.
struct ReferintaPeLinie {
    QString marca;
    std::optional<double> plata;
    std::optional<double> incasare;
};
ReferintaPeLinie referintaAleasa(const VarianteReferinte& varianta, const QString& cont,
                                 const QString& marca, const QString& suma,
                                 const RadaciniConturi& radacini);

}  // namespace data
