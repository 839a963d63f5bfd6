#include "journal/NoteBalance.h"

#include <charconv>
#include <stdexcept>

#include "platform/Error.h"
#include "platform/Rounding.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace journal {

namespace {

// A sum at two decimals. Products and sums of doubles carry binary noise in their last digits
// (1.19 x 4.5 gives 5.3549999999999995, 1 x 4.5 + 0.19 x 4.5 gives 5.355): the sum is taken at 15
// significant digits first, so that a decimal tie rounds alike on both sides.
double laDouaZecimale(double suma) {
    char text[32];
    const auto scris =
        std::to_chars(text, text + sizeof text, suma, std::chars_format::general, 15);
    std::from_chars(text, scris.ptr, suma);
    return platform::roundHalfEven(suma, 2);
}

}  // namespace

void VerificaEchilibrulNotei(platform::db::Connection& db, long ndi) {
    if (db.transactionDepth() == 0)
        throw std::logic_error("VerificaEchilibrulNotei runs inside the posting's transaction");
    const platform::db::Recordset totals = db.query(
        QStringLiteral("SELECT total(DEBIT), total(CREDIT) FROM Vu_LINII WHERE NDI = ?"), {ndi});
    if (laDouaZecimale(totals.value(0).toDouble()) != laDouaZecimale(totals.value(1).toDouble()))
        throw platform::Error(platform::kErrProgramMessage,
                              QStringLiteral("Total DEBIT nu este egal cu Total CREDIT !"));
}

}  // namespace journal
