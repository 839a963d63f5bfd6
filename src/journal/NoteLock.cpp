/*
 * Asks the month locks about each distinct entry date of a note, stopping at the first closed one;
 * the checking function turns that answer into an error for the posting.
 */
#include "journal/NoteLock.h"

#include <stdexcept>

#include "data/PostingChecks.h"
#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace journal {

bool NotaInLunaInchisa(platform::db::Connection& db, long ndi) {
    // DISTINCT spares a second lock test for lines that share a date; a note without dated lines
    // gives false.
    for (platform::db::Recordset zile =
             db.query(QStringLiteral("SELECT DISTINCT DATAINR FROM Vu_LINII WHERE NDI = ? AND "
                                     "DATAINR IS NOT NULL"),
                      {static_cast<long long>(ndi)});
         !zile.eof(); zile.moveNext())
        if (data::EsteLunaInchisa(db, zile.value(0).toDate())) return true;
    return false;
}

void VerificaLunaNotei(platform::db::Connection& db, long ndi) {
    if (db.transactionDepth() == 0)
        throw std::logic_error("VerificaLunaNotei runs inside the posting's transaction");
    if (NotaInLunaInchisa(db, ndi))
        throw platform::Error(platform::kErrProgramMessage, data::closedPeriodMessage());
}

}  // namespace journal
