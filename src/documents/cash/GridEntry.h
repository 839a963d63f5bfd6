#pragma once

#include <QString>

#include "data/KeyAccounts.h"
#include "documents/GridClick.h"
#include "documents/bank/GridEntry.h"
#include "platform/Variant.h"

namespace platform::db {
class Connection;
}

// The rules of typing a cash line in the grid: what a click on a cell does, the amount cells,
// what a row receives before it is stored and before it is deleted. The window places, shows
// and hides its lists as told; nothing here touches a widget. Refusals are shown through
// AfiseazaMesaj with the critical icon, an OK button and the default title.
namespace cash {

// The floating lists of the grid, as flags.
using documents::Lista;
using enum documents::Lista;
inline constexpr unsigned kToateListele =
    ListaCont | ListaTerti | ListaReferinte | ListaCentruCost | ListaTrezorerie | ListaCotaTva;

// The cells of the clicked row that the click reads.
using documents::RandGrila;

// What a click on a cell of a data row does (documents::ClicCelula; a click on no row does
// nothing), and last EsteContTert cleared. The account and partner lists get the focus and drop
// open; the cost centre, treasury code and VAT lists are only shown; the reference list is filled
// by the window with FillListRefSuma for the row's partner and shown unless that offers nothing.
struct ClicCelula : documents::ClicCelula {
    bool faraContTert = false;  // EsteContTert becomes false
};

// The click on the cell of column `camp` (the field's name, any letter case). `contCuTert` is
// EsteContTert: whether the last account taken from the account list was a partner account.
ClicCelula clicCelula(const QString& camp, const RandGrila& rand, bool contCuTert,
                      const data::RadaciniConturi& radacini);

// Before an amount cell (PLATA or INCASARE) enters editing: refused on a row without line number;
// otherwise the other amount is set to 0 unless it holds the number 0 (an empty one is set too).
using bank::EditareSuma;
using bank::inceputEditareSuma;

// An amount typed: refused when it is blank, no number or beyond the largest amount; empty when
// it is accepted.
using bank::refuzSuma;

// What a row receives just before it is stored: the document number into an empty "Document
// Operatie", and the user's name, whatever the row held.
using bank::laScriereaRandului;
using bank::ScriereRand;

// Before the row is deleted: the VAT rate of its group (LINREF) is cleared on the user's rows
// (StergeCotaTVA; nothing for a row without group) and the lists to hide are returned, all but
// the VAT list. Errors go to the caller; the row is deleted all the same.
unsigned laStergereaRandului(platform::db::Connection& db, const QString& utilizator,
                             const platform::Variant& linRef);

}  // namespace cash
