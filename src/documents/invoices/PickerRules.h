#pragma once

#include <QString>

// The refusals of the invoice windows' pickers and options; empty when the choice is taken.
namespace invoices {

// An account picked with a code shorter than three characters.
QString refuzCont(const QString& cont);

// "Furnizor imobilizari" chosen while the fixed-asset suppliers account of the company
// parameters (ContFurnizoriImobilizari) reads as the number 0. A text that is no number raises
// error 13 (type mismatch).
QString refuzFurnizorImobilizari(const QString& contFurnizoriImobilizari);

}  // namespace invoices
