/*
 * Reads one user's lines from the bank work table and hands out the numbers for new ones. The
 * counter starts from the largest stored number and then counts in memory, without going back to
 * the table.
 */
#include "documents/bank/WorkRows.h"

#include <algorithm>
#include <limits>

#include "platform/Error.h"
#include "platform/db/Connection.h"

namespace bank {

LiniiBanca::LiniiBanca(platform::db::Connection& db, QString utilizator)
    : LiniiDocument(db, QStringLiteral("vu_Banca"), QStringLiteral("vu_Banc2"),
                    std::move(utilizator)) {}

// With no key to sort by, SQLite's rowid stands for the order of entry.
platform::db::Recordset LiniiBanca::linii() const { return ordonate(QStringLiteral("rowid")); }

bool LiniiBanca::areLinii() const {
    return db_
        .scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM vu_Banca WHERE ") +
                    alUtilizatorului() + QLatin1Char(')'),
                {utilizator_})
        .toBool();
}

std::int64_t LiniiBanca::nrLinieMaxim() const {
    const platform::Variant maxim =
        db_.scalar(QStringLiteral("SELECT max(NRLINIE) FROM vu_Banca WHERE ") + alUtilizatorului(),
                   {utilizator_});
    // max is null over no rows and also when every NRLINIE is null; the 0 makes the counter start
    // at 1.
    return maxim.isNull() ? 0 : maxim.toInt64();
}

// The maximum is capped at 2147483647 before one is added, so the sum cannot overflow 64 bits; a
// table already at the cap gives 2147483648, which ia refuses.
NrLinieUrmator NrLinieUrmator::load(const LiniiBanca& linii) {
    NrLinieUrmator contor;
    // Past the 32-bit range any larger number overflows alike.
    contor.nr_ =
        std::min<std::int64_t>(linii.nrLinieMaxim(), std::numeric_limits<std::int32_t>::max()) + 1;
    return contor;
}

int NrLinieUrmator::ia() {
    if (nr_ > std::numeric_limits<std::int32_t>::max() ||
        nr_ < std::numeric_limits<std::int32_t>::min())
        throw platform::Error(platform::kErrOverflow, QStringLiteral("Overflow"));
    // Counts in 64 bits, so handing out 2147483647 leaves 2147483648 and the next call throws
    // instead of wrapping.
    return static_cast<int>(nr_++);
}

}  // namespace bank
