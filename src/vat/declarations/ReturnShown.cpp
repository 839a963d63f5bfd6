/*
 * Supplies what the screens need to present computed rows: the query for the grid, the test for an
 * "x" cell and the period's caption.
 */
#include "vat/declarations/ReturnShown.h"

#include "vat/declarations/ReturnRequest.h"
#include "vat/declarations/ReturnRows.h"

namespace vat::declarations {

const QString kSqlCorectieDecont = QStringLiteral(
    "SELECT NROW, DROW, VAL, TVA, Val_Acc, TVA_Acc FROM VU_LTVA WHERE USERNAME = ? ORDER BY NROW");

bool arataX(const platform::Variant& valoare, const platform::Variant& flag) {
    // The amount counts as well as the flag: 250 typed over the -1 shows as 250 even though the
    // flag is still 0.
    return Celula{valoare, flag}.nuSeAplica() && !valoare.isNull() && valoare.isNumeric() &&
           valoare.toDouble() == -1;
}

QString luniDecont(const CerereDecont& c) {
    const PerioadeDecont p = perioadeDecont(c);
    // Uppercase MM is the month in Qt's date formats.
    const QString luna = QStringLiteral("MM/yyyy");
    return c.trimestrial ? QStringLiteral("trimestrul %1 - %2")
                               .arg(p.curentaDe.toString(luna), p.curentaLa.toString(luna))
                         : QStringLiteral("luna ") + p.curentaLa.toString(luna);
}

}  // namespace vat::declarations
