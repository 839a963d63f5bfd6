/*
 * Sums a stored note in one read and raises an error when debit and credit differ, which stops the
 * posting.
 */
#include "journal/NoteBalance.h"

#include <stdexcept>

#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace journal {

void VerificaEchilibrulNotei(platform::db::Connection& db, long ndi) {
    if (db.transactionDepth() == 0)
        throw std::logic_error("VerificaEchilibrulNotei runs inside the posting's transaction");
    // total() gives 0.0 rather than Null when there are no rows, so a note without lines compares
    // 0 with 0.
    const platform::db::Recordset totals = db.query(
        QStringLiteral("SELECT total(DEBIT), total(CREDIT) FROM Vu_LINII WHERE NDI = ?"), {ndi});
    if (!diferentaNula(totals.value(0).toDouble() - totals.value(1).toDouble()))
        throw platform::Error(platform::kErrProgramMessage,
                              QStringLiteral("Total DEBIT nu este egal cu Total CREDIT !"));
}

}  // namespace journal
