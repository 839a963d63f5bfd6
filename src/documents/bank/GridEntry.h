#pragma once

#include <QString>
#include <optional>

#include "data/KeyAccounts.h"
#include "documents/GridClick.h"
#include "platform/Variant.h"

// The rules of typing a bank line in the grid: what a click on a cell does, the amount cells and
// what a row receives before it is stored. The window places, shows and hides its lists as told;
// nothing here touches a widget. Refusals are shown with the critical icon and an OK button.
namespace bank {

// The floating lists of the grid, as flags: all but the VAT list.
using documents::Lista;
using enum documents::Lista;
inline constexpr unsigned kToateListele =
    ListaCont | ListaTerti | ListaReferinte | ListaCentruCost | ListaTrezorerie;

// The cells of the clicked row that the click reads.
using documents::RandGrila;

// What a click on a cell of a data row does (documents::ClicCelula). An opened list gets the
// focus and drops open, but the reference list: the window fills it with FillListRefSuma for the
// row's partner and shows it, without the focus, unless that offers nothing.
using documents::ClicCelula;

// The click on the cell of column `camp` (the field's name, any letter case). `contCuTert` is
// whether the last account taken from the account list in the window was a partner account.
ClicCelula clicCelula(const QString& camp, const RandGrila& rand, bool contCuTert,
                      const data::RadaciniConturi& radacini);

// Before an amount cell (PLATA or INCASARE) enters editing: refused on a row without line number
// (its account was not taken from the account list); otherwise the other amount of the row is
// set to 0 unless it is 0 already (an empty one included), so a row holds one amount at most.
struct EditareSuma {
    bool refuzat = false;
    bool zeroAltaSuma = false;
};
EditareSuma inceputEditareSuma(const platform::Variant& nrLinie, const platform::Variant& altaSuma);

// An amount typed: refused when it is blank, no number in the Romanian format or beyond the
// largest amount, naming the limit then (controls::amountRefusal); empty when it is accepted.
QString refuzSuma(const platform::Variant& valoare);

// What a row receives just before it is stored: the document number into an empty "Document
// operatie" (none when it holds a text), and the user's name, whatever the row held.
struct ScriereRand {
    std::optional<QString> docExplicatie;
    QString userName;
};
ScriereRand laScriereaRandului(const platform::Variant& docExplicatie, const QString& doc,
                               const QString& utilizator);

}  // namespace bank
