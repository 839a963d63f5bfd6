/*
 * Hands the two amount columns of the user's rows to the bank register's summing, payments first,
 * then receipts.
 */
#include "documents/cash/Totals.h"

#include "platform/db/Connection.h"

namespace cash {

bank::TotaluriBanca Total(platform::db::Connection& db, const QString& utilizator) {
    return bank::pCalculTotaluri(bank::sumeLinii(
        db.query(QStringLiteral("SELECT PLATA, INCASARE FROM vu_Casa WHERE UserName = ? "
                                "COLLATE RO_NOCASE"),
                 {utilizator})));
}

}  // namespace cash
