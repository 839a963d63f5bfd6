/*
 * Reads one user's type D rows of a form for editing and turns a typed entry into a number, a Null
 * or a refusal. Nothing here writes to the database.
 */
#include "statements/Correction.h"

#include "platform/db/Connection.h"

namespace statements {

const QString kNumaiDetaliu = QStringLiteral("Numai randurile de tip D se pot modifica");
const QString kValoareNenumerica = QStringLiteral("Valoare nenumerica!");

platform::db::Recordset correctionRows(platform::db::Connection& db, int code,
                                       const QString& user) {
    return db.query(QStringLiteral("SELECT NROW, TROW, SOLDIN, SOLDSF FROM VU_FORML "
                                   "WHERE CODE = ? AND UserName = ? AND TROW = 'D' ORDER BY NROW"),
                    {code, user});
}

CorrectedValue correctedValue(const platform::Variant& rowType, const platform::Variant& typed) {
    // Tested before the text, so a total row is refused even when the entry is blank or a good
    // number; " t " counts as T too.
    if (rowType.textOrEmpty().trimmed().compare(QLatin1String("T"), Qt::CaseInsensitive) == 0)
        return {CorrectedValue::TotalRow, {}};
    if (typed.isNumber()) return {CorrectedValue::None, typed};
    const QString text = typed.textOrEmpty().trimmed();
    // Blank text clears the value: no refusal and a Null to store.
    if (text.isEmpty()) return {};
    double number = 0;
    if (!platform::parseRomanianNumber(text, &number)) return {CorrectedValue::NotNumeric, {}};
    return {CorrectedValue::None, number};
}

}  // namespace statements
