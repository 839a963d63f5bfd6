#pragma once

#include <QString>

#include "platform/Variant.h"

// The user's computed VAT return rows as the correction window and the printout show them.
namespace vat::declarations {

struct CerereDecont;

// The table of every user's computed rows.
inline const QString kTabelDecont = QStringLiteral("VU_LTVA");

// The user's rows for the correction grid, by NROW: NROW, DROW, VAL, TVA and their flags
// Val_Acc, TVA_Acc; one parameter, the user name.
extern const QString kSqlCorectieDecont;

// A cell shown "x": one that does not apply, -1 with its flag 0. A -1 that applies shows as an
// amount.
bool arataX(const platform::Variant& valoare, const platform::Variant& flag);

// The months of the return computed for `c`: "luna 03/2026", or for a quarter
// "trimestrul 01/2026 - 03/2026".
QString luniDecont(const CerereDecont& c);

}  // namespace vat::declarations
