#pragma once

#include <QString>
#include <optional>

#include "data/KeyAccounts.h"
#include "platform/Variant.h"

// What the account and partner pickers of a document's grid give the line: the account list's
// entries are the account, "-" and its title; the partner list's bound value is the partner's
// code and its shown text the name. The documents differ only in their refusal texts and in the
// accounts that take a partner, given by the caller.
namespace data {

// An account chosen in the account picker, from whether its text is an item's and the bound
// text. `refuzLipsa` is the document's refusal of a text that is no item's; an account of fewer
// than 3 characters is refused too.
struct AlegereCont {
    QString refuz;
    bool casetaSistem = false;  // the refusal goes to the system's plain message box
    QString cont;               // the bound text before its first "-"
    QString titlu;              // the bound text after its first "-"
};
AlegereCont alegeCont(bool potrivit, const QString& legat, const QString& refuzLipsa);

// The explanation an account gives its line: the title's first 25 characters while `camp` (the
// cell the document looks at) is empty; none otherwise.
std::optional<QString> explicatieDinTitlu(const platform::Variant& camp, const QString& titlu);

// The explanation a partner chosen by a click gives its line: the name's first 25 characters;
// none while the line has no partner name.
std::optional<QString> explicatieDinTert(const platform::Variant& numeTert);

// What AdaugaTert writes into a line: the code (a number when it reads as one) and the name
// shown, when the line's account is not empty and `primesteTert` accepts it; none otherwise.
struct TertPeLinie {
    platform::Variant cod;
    QString nume;
};
using ContPrimesteTert = bool (*)(const QString& cont, const RadaciniConturi& radacini);
std::optional<TertPeLinie> tertPeLinie(const platform::Variant& cont, const QString& cod,
                                       const QString& nume, ContPrimesteTert primesteTert,
                                       const RadaciniConturi& radacini);

// The partner picker's statement for the partners of the given kinds (Vu_TER.TIP, one letter
// each): the name, a blank and the old code as Nume, and COD, by name. None for no kinds.
std::optional<QString> interogareTerti(const QString& tipuri);

}  // namespace data
