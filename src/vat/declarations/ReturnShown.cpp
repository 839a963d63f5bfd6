#include "vat/declarations/ReturnShown.h"

#include "vat/declarations/ReturnRows.h"

namespace vat::declarations {

const QString kSqlCorectieDecont = QStringLiteral(
    "SELECT NROW, DROW, VAL, TVA, Val_Acc, TVA_Acc FROM VU_LTVA WHERE USERNAME = ? ORDER BY NROW");

bool arataX(const platform::Variant& valoare, const platform::Variant& flag) {
    return Celula{valoare, flag}.nuSeAplica() && !valoare.isNull() && valoare.isNumeric() &&
           valoare.toDouble() == -1;
}

}  // namespace vat::declarations
