#include "journal/NoteBalance.h"

#include <stdexcept>

#include "platform/Error.h"
#include "platform/Rounding.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace journal {

void VerificaEchilibrulNotei(platform::db::Connection& db, long ndi) {
    if (db.transactionDepth() == 0)
        throw std::logic_error("VerificaEchilibrulNotei runs inside the posting's transaction");
    const platform::db::Recordset totals = db.query(
        QStringLiteral("SELECT total(DEBIT), total(CREDIT) FROM Vu_LINII WHERE NDI = ?"), {ndi});
    if (platform::roundHalfEven(totals.value(0).toDouble(), 2) !=
        platform::roundHalfEven(totals.value(1).toDouble(), 2))
        throw platform::Error(platform::kErrProgramMessage,
                              QStringLiteral("Total DEBIT nu este egal cu Total CREDIT !"));
}

}  // namespace journal
