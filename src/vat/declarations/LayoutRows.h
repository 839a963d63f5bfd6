#pragma once

#include "platform/Variant.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

// The rows the VAT return layout editor shows, shared by every user of the company: the return's
// rows in VU_TROW (keyed by NROW) and the operands of one row in VU_TDES (keyed by rowid).
// Connected recordsets: a write-through grid over them writes its rows back. Errors go to the
// caller.
namespace vat::declarations {

// Every row of the layout, every column, in the order the table returns them.
platform::db::Recordset randuriMacheta(platform::db::Connection& db);

// The operands of the row numbered `numarRand`, every column; none for a Null number.
platform::db::Recordset operanziRand(platform::db::Connection& db,
                                     const platform::Variant& numarRand);

// The row numbered `numarRand` has an operand that names something; false for a Null number.
bool randCuOperanzi(platform::db::Connection& db, const platform::Variant& numarRand);

}  // namespace vat::declarations
