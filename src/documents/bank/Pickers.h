#pragma once

#include <QString>
#include <optional>

#include "data/KeyAccounts.h"
#include "data/PickerChoice.h"
#include "platform/Variant.h"

// What the grid's account picker (lstCont) and partner picker (lstTerti) write into the current
// line or refuse. The window shows a refusal with the critical icon, in the system's plain
// message box when casetaSistem is set (with the application's title), through AfiseazaMesaj
// otherwise; a refused choice writes nothing.
namespace bank {

class NrLinieUrmator;

// An account taken from the account picker by a click in its list or Enter, from whether its
// text is an item's, the text typed and the bound text (account, "-", title).
data::AlegereCont alegeCont(bool potrivit, const QString& afisat, const QString& legat);

// What AdaugaCont writes into the line: the account, the title's first 25 characters as the
// explanation of a line without partner name, the next line number (the line is renumbered
// also when its account changes; Overflow past the counter's range) and whether the account is
// a partner account (ContCuTert).
struct ContPeLinie {
    QString cont;
    std::optional<QString> expl;
    int nrLinie = 0;
    bool contCuTert = false;
};
ContPeLinie AdaugaCont(const data::AlegereCont& ales, const platform::Variant& numeTert,
                       NrLinieUrmator& nrLinie, const data::RadaciniConturi& radacini);

// A partner taken from the partner picker whose text is no item's is refused; by a click the
// refusal goes through AfiseazaMesaj, by Enter to the system's box. Empty refuz: accepted.
struct RefuzTert {
    QString refuz;
    bool casetaSistem = false;
};
RefuzTert refuzTert(bool potrivit, const QString& afisat, bool clic);

// What AdaugaTert writes into the line: the partner's code and its shown text, when the line's
// account is a partner account; none for an empty or any other account (the choice is dropped
// without a message). After a click, and only then, the line's EXPL then takes
// data::explicatieDinTert of its partner name.
std::optional<data::TertPeLinie> AdaugaTert(const platform::Variant& cont, const QString& cod,
                                            const QString& nume,
                                            const data::RadaciniConturi& radacini);

// What the grid's lists show, as queries for data::LoadDataCombo: the usable accounts
// (CONT_TITLU, "CONT-TITLU") and all partners (Nume, the name, a blank and the old code; COD);
// the cost centres and treasury codes are data::listaCentreCost.
QString listaConturi();
QString listaTerti();

}  // namespace bank
