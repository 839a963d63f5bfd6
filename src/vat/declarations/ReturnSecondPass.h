#pragma once

#include <QString>

#include "platform/db/Connection.h"

namespace vat::declarations {

// The second pass over the user's rows: every total row ("T") in NROW order takes the sum of
// its operands' rows (the flag-1 cells, whatever their sign; an empty sign adds), and rows 5, 10,
// 12, 16, 24, 29, 33 and 35 then their fixed rules of form 300 (the pro rata in row 25, the
// difference of rows 29 and 12 in row 30 or 31, the final balance in row 36 when the cumulated
// negative amount of row 35 exceeds the VAT payable of row 33, else in row 37); last the cells
// that do not apply on the form are marked (among them the amounts of the balances, rows 30 to
// 37, which carry VAT alone). Returns false, writing nothing, when the user has no
// row. Raises the error it stops at; what it wrote before stays.
bool adouaTrecere(platform::db::Connection& db, const QString& utilizator, const QString& prorata);

}  // namespace vat::declarations
