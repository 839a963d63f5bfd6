#pragma once

#include <QString>
#include <optional>

#include "data/KeyAccounts.h"
#include "data/PickerChoice.h"
#include "platform/Variant.h"

// The rules of typing a voucher line: the amounts typed, the account and the partner chosen in
// the grid's pickers, and the defaults of a line about to be written. Called by frmDiverse; a
// refusal is its text, empty when the value passes.
namespace vouchers {

class LineCounters;

// An amount typed into "Debit" or "Credit": empty, not a number, or beyond the largest amount,
// is refused (controls::amountRefusal).
QString refuzSuma(const platform::Variant& valoare);

// An account chosen in the account picker, from whether its text is an item's, the text shown
// and the bound text (account, "-", title).
using data::AlegereCont;
AlegereCont alegeCont(bool potrivit, const QString& afisat, const QString& legat);

// What AdaugaCont writes into the line: the account, the title's first 25 characters as the
// explanation of a line without one, the next line and group numbers (taken from the counters;
// Overflow past their range) and whether the account takes the partner's open items.
struct ContPeLinie {
    QString cont;
    std::optional<QString> expl;
    int nrLinie = 0;
    int linRef = 0;
    bool contCuTert = false;
};
ContPeLinie AdaugaCont(const AlegereCont& ales, const platform::Variant& explicatie,
                       LineCounters& contoare, const data::RadaciniConturi& radacini);

// A partner chosen in the partner picker whose text is no item's is refused.
QString refuzTert(bool potrivit, const QString& afisat);

// What AdaugaTert writes into a line of that account: the code and the name shown, when the
// account takes a partner; none otherwise.
using data::TertPeLinie;
std::optional<TertPeLinie> AdaugaTert(const platform::Variant& cont, const QString& cod,
                                      const QString& nume, const data::RadaciniConturi& radacini);

// The explanation a partner chosen by a click gives its line: the name's first 25 characters;
// none while the line has no partner name.
using data::explicatieDinTert;

// The defaults of a line about to be written: an empty document text takes the document number,
// and so does an empty reference on an account that needs one.
struct ImpliciteLinie {
    std::optional<QString> docExplicatie;
    std::optional<QString> marca;
};
ImpliciteLinie impliciteLaScriere(const platform::Variant& docExplicatie,
                                  const platform::Variant& marca, const platform::Variant& cont,
                                  const QString& doc, const data::RadaciniConturi& radacini);

}  // namespace vouchers
