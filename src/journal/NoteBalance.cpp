#include "journal/NoteBalance.h"

#include <cmath>
#include <stdexcept>

#include "platform/Error.h"
#include "platform/Rounding.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace journal {

bool diferentaNula(double diferenta) {
    // Sums of doubles carry binary noise in their last digits (10.005 - 10 gives
    // 0.004999999999999005): the difference is taken to the millionth first.
    return std::fabs(platform::roundHalfEven(diferenta, 6)) < 0.005;
}

void VerificaEchilibrulNotei(platform::db::Connection& db, long ndi) {
    if (db.transactionDepth() == 0)
        throw std::logic_error("VerificaEchilibrulNotei runs inside the posting's transaction");
    const platform::db::Recordset totals = db.query(
        QStringLiteral("SELECT total(DEBIT), total(CREDIT) FROM Vu_LINII WHERE NDI = ?"), {ndi});
    if (!diferentaNula(totals.value(0).toDouble() - totals.value(1).toDouble()))
        throw platform::Error(platform::kErrProgramMessage,
                              QStringLiteral("Total DEBIT nu este egal cu Total CREDIT !"));
}

}  // namespace journal
