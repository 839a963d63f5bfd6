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
// documents differ only in how an account's side is told and which accounts' lines each side
// lists: each gives its variant as data (VarianteReferinte).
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

// Which lines a root lists: those whose account begins with the whole root, with its first two
// characters, or equals it.
enum class Filtru { Prefix, PrefixPrimeleDoua, Egal };
struct FiltruCont {
    QString RadaciniConturi::*radacina;
    Filtru filtru;
};

// A document's variant. The supplier tests are tried first. An account that begins with the
// whole ContCreditori (supplier side) or ContDebitori (client side) lists the lines of its own
// account and its analytics; the others those of their side's filters, in lei or a currency.
struct VarianteReferinte {
    std::vector<TestRadacina> furnizori;
    std::vector<TestRadacina> clienti;
    std::vector<FiltruCont> conturiFurnizoriLei;
    std::vector<FiltruCont> conturiFurnizoriValuta;
    std::vector<FiltruCont> conturiClienti;
};

std::optional<ParteDocumente> parteDocumente(const VarianteReferinte& varianta, const QString& cont,
                                             const RadaciniConturi& radacini);

// The partner's open items for a line on the account, in lei or in the document's currency:
// one row per reference (compared without leading blanks) that has open journal lines of the
// partner (data/OpenLines.h) on the documents' side of the account and in that money (a
// missing currency code is lei), its columns the reference and entry date of its first such
// line and the remaining amount: the sum of those lines less the opposite side of every line
// of the partner with that reference, whatever its account, currency or mark (less than 0 when
// overpaid; a reference whose remaining amount is 0 at two decimals is not listed). By date,
// then reference. None for an account on neither side. A partner code that is
// no whole number, and database errors, raise.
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
