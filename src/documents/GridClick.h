#pragma once

#include <QString>
#include <optional>

#include "data/KeyAccounts.h"
#include "platform/Variant.h"

// What a click on a cell of the bank or cash grid does, for the columns both grids treat alike.
// The window places, shows and hides its lists as told; nothing here touches a widget.
namespace documents {

// The floating lists of the grids, as flags; only the cash grid has the VAT list.
enum Lista : unsigned {
    Niciuna = 0,
    ListaCont = 1,         // lstCont
    ListaTerti = 2,        // lstTerti
    ListaReferinte = 4,    // lstRefSuma
    ListaCentruCost = 8,   // cboCentruCost(0)
    ListaTrezorerie = 16,  // cboCentruCost(1)
    ListaCotaTva = 32      // cboContTVA
};

// The cells of the clicked row that the click reads.
struct RandGrila {
    platform::Variant cont;
    platform::Variant tert;
    platform::Variant numeTert;
};

// What a click on a cell of a data row does, in this order: the message (the handler then stops),
// the lists hidden, the column locks, the partner list's text cleared and its query, the account
// list's current value, and the list placed over the cell.
struct ClicCelula {
    QString mesaj;
    unsigned ascunde = Niciuna;
    std::optional<bool> explDoarCitire;  // the EXPL column read-only
    std::optional<bool> sumeDoarCitire;  // both amount columns read-only
    bool golesteTextTerti = false;
    std::optional<QString> interogareTerti;  // none: the partner list keeps its query
    std::optional<QString> contCurent;       // the account list's current value
    Lista deschide = Niciuna;
};

// The lists a grid has, and those it hides on a click on the reference cell (MARCA) and on an
// amount cell (PLATA, INCASARE): the cash grid keeps its VAT list, and its reference list
// beside an amount.
struct ListeGrila {
    unsigned toate;
    unsigned laReferinta;
    unsigned laSume;
};

// The click on column `camp` (the field's name, any letter case) when it is one the grids share:
// CONT, EXPL, MARCA, PLATA, INCASARE, CODBUG, CODTREZO; false, `c` untouched, for another column.
// `contCuTert` is whether the last account taken from the account list was a partner account; a
// reference cell asks for the partner first on an account of either side (`cerePartener`).
bool clicComun(const QString& camp, const RandGrila& rand, bool contCuTert,
               bool (*cerePartener)(const QString&, const data::RadaciniConturi&),
               const data::RadaciniConturi& radacini, const ListeGrila& liste, ClicCelula& c);

// Whether `camp` names the column `nume`, in any letter case.
bool esteColoana(const QString& camp, const char* nume);

}  // namespace documents
