/*
 * Reads the fiscal dates once on the posting's connection, then tests the note's distinct entry
 * dates against them and raises the first refusal text it gets.
 */
#include "journal/NoteYear.h"

#include <stdexcept>

#include "data/PostingChecks.h"
#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace journal {

void VerificaExercitiulNotei(platform::db::Connection& db, long ndi) {
    if (db.transactionDepth() == 0)
        throw std::logic_error("VerificaExercitiulNotei runs inside the posting's transaction");
    const data::FiscalDates dates = data::readFiscalDates(db);
    // The ascending order settles which refusal is reported: of several refused dates, the
    // earliest. Lines without a date are left out.
    for (platform::db::Recordset zile =
             db.query(QStringLiteral("SELECT DISTINCT DATAINR FROM Vu_LINII WHERE NDI = ? AND "
                                     "DATAINR IS NOT NULL ORDER BY DATAINR"),
                      {static_cast<long long>(ndi)});
         !zile.eof(); zile.moveNext())
        if (const QString refuz = data::entryDateRefusal(zile.value(0).toDate(), dates);
            !refuz.isEmpty())
            throw platform::Error(platform::kErrProgramMessage, refuz);
}

}  // namespace journal
