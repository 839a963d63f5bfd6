#pragma once

#include <QString>
#include <optional>

#include "data/KeyAccounts.h"
#include "data/PickerChoice.h"
#include "documents/bank/Pickers.h"
#include "platform/Variant.h"
#include "vouchers/LineEntry.h"

namespace vouchers {
class LineCounters;
}

// What the grid's account picker (lstCont) and partner picker (lstTerti) write into the current
// cash line or refuse. The window shows a refusal with the critical icon, in the system's plain
// message box when casetaSistem is set (with the application's title), through AfiseazaMesaj
// with the default title otherwise; a refused choice writes nothing and leaves the list open.
namespace cash {

// An account taken from the account picker by a click in its list or Enter, from whether its
// text is an item's, the text typed and the bound text (account, "-", title): "Contul" and the
// text, then " nu exista in lista ! Contul nu se poate adauga !"; an account of fewer than three
// characters "Va rugam selectati un cont corespunzator (minim 3 caractere) !".
using bank::alegeCont;

// What AdaugaCont writes into the line: the account, the title's first 25 characters as the
// explanation of a line without partner name, its line number and group, and whether the
// account is a partner account (EsteContTert). A line that has a group keeps it and its line
// number, so its VAT line stays its own and follows it; a line without takes the next numbers of
// the window's counters (NrLinieUrmator, LinRefUrmator; Overflow past their range).
using vouchers::ContPeLinie;
ContPeLinie AdaugaCont(const data::AlegereCont& ales, const platform::Variant& numeTert,
                       const platform::Variant& nrLinie, const platform::Variant& linRef,
                       vouchers::LineCounters& contoare, const data::RadaciniConturi& radacini);

// A partner taken from the partner picker whose text is no item's: "Tertul " and the text, then
// " nu exista in lista ! " through AfiseazaMesaj after a click, " nu exista in lista !" in the
// system's box after Enter. Empty refuz: accepted.
using bank::RefuzTert;
RefuzTert refuzTert(bool potrivit, const QString& afisat, bool clic);

// What AdaugaTert writes into the line: the partner's code and its shown text's first 25
// characters, when the line's
// account takes a partner (ContPrimesteTert with the expense class digit); none otherwise (the
// row is still written). After a click, and only then, the line's EXPL then takes
// data::explicatieDinTert of its partner name.
std::optional<data::TertPeLinie> AdaugaTert(const platform::Variant& cont, const QString& cod,
                                            const QString& nume,
                                            const data::RadaciniConturi& radacini,
                                            int clasaCheltuieli);

}  // namespace cash
