/*
 * Lists the references a partner still has open on a line's account and turns the chosen one into
 * the line's reference and amounts. One table of account roots decides the supplier or client side
 * for both, so an entry is written by the same rule that listed it. For a lei document the list is
 * merged from two sources, the cash query and the bank's open references.
 */
#include "documents/cash/OpenReferences.h"

#include <algorithm>
#include <tuple>

#include "documents/bank/OpenReferences.h"
#include "platform/Format.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

using data::Comparare;
using data::RadaciniConturi;

namespace cash {

namespace {

// The voucher's variant (vouchers/OpenItems.cpp) tells the fixed-asset suppliers' accounts by
// another rule.
const data::VarianteReferinte& variantaCasa() {
    // The roots are held as pointers to members, so this single table serves whatever company
    // roots the caller passes.
    static const data::VarianteReferinte varianta{
        {{&RadaciniConturi::creditori, Comparare::Radacina},
         {&RadaciniConturi::furnizoriImobilizari, Comparare::PrimeleDoua},
         {&RadaciniConturi::furnizori, Comparare::PrimeleDoua}},
        {{&RadaciniConturi::debitori, Comparare::Radacina},
         {&RadaciniConturi::clienti, Comparare::PrimeleDoua}},
    };
    return varianta;
}

}  // namespace

ReferinteDeschise FillListRefSuma(platform::db::Connection& db, const QString& cont,
                                  const platform::Variant& tert, bool lei, const QString& valuta,
                                  const RadaciniConturi& radacini) {
    ReferinteDeschise lista;
    std::optional<platform::db::Recordset> randuri =
        data::referinteDeschise(db, variantaCasa(), cont, tert, lei, valuta, radacini);
    // No recordset means the account is on neither side; the list returns without a message, and
    // faraReferinte keeps its initial true.
    if (!randuri) return lista;
    // The columns are read by position: reference, date, amount. A Null date becomes an invalid
    // QDate, which sorts before every real date.
    for (; !randuri->eof(); randuri->moveNext())
        lista.randuri.push_back({randuri->value(0).toText(),
                                 randuri->value(1).isNull() ? QDate() : randuri->value(1).toDate(),
                                 platform::formatNumber(randuri->value(2).toDouble(), 2)});
    if (lei) {
        // The currency references owing only lei, in lei, in their place by date and reference.
        if (const auto bancare = bank::referinteDeschise(
                db, tert.toInt64(), cont, bank::monedaDocument(true, {}, 0), {}, radacini))
            for (const bank::ReferintaDeschisa& r : *bancare)
                if (r.doarLei)
                    lista.randuri.push_back({r.marca, r.data, platform::formatNumber(r.sold, 2)});
        // The bank's entries were appended at the end, so the whole list is sorted again. With
        // cash entries of 3 and 9 March, a bank entry of 5 March lands between them. Entries equal
        // in date and reference keep the cash one first.
        std::stable_sort(lista.randuri.begin(), lista.randuri.end(),
                         [](const ReferintaListata& a, const ReferintaListata& b) {
                             return std::tie(a.data, a.marca) < std::tie(b.data, b.marca);
                         });
    }
    // Judged after the merge, so a partner whose only open references come from the bank's list
    // gets no message.
    lista.faraReferinte = lista.randuri.empty();
    if (lista.faraReferinte)
        lista.mesaj = QStringLiteral("Nu exista facturi pentru aceasta societate !");
    return lista;
}

data::ReferintaPeLinie referintaAleasa(const QString& cont, const ReferintaListata& referinta,
                                       const RadaciniConturi& radacini) {
    return data::referintaAleasa(variantaCasa(), cont, referinta.marca, referinta.suma, radacini);
}

}  // namespace cash
