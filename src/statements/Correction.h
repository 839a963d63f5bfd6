#pragma once

#include <QString>

#include "platform/Variant.h"
#include "platform/db/Recordset.h"

// The hand correction of the user's evaluated detail rows of a statement form.
namespace statements {

extern const QString kNumaiDetaliu;       // a total row's value is not corrected
extern const QString kValoareNenumerica;  // a number, row number or value, that is no number

// The user's detail rows of the form in VU_FORML, keyed by rowid for writing back: "NROW",
// "TROW", "SOLDIN", "SOLDSF", by row number, rows without a number first.
platform::db::Recordset correctionRows(platform::db::Connection& db, int code, const QString& user);

// A number typed for a row's number or one of its values, checked against the row's type.
struct CorrectedValue {
    enum Refusal { None, TotalRow, NotNumeric };
    Refusal refusal = None;
    platform::Variant value;  // Null for an empty text, the number otherwise
};
CorrectedValue correctedValue(const platform::Variant& rowType, const platform::Variant& typed);

}  // namespace statements
