/*
 * Hands out line and group numbers from two 64-bit counters, seeded from the table by load and
 * then advanced in memory, without asking the table again.
 */
#include "vouchers/LineCounters.h"

#include <algorithm>
#include <limits>

#include "data/Numbering.h"
#include "platform/Error.h"
#include "platform/db/Connection.h"

namespace vouchers {

namespace {

int take(std::int64_t& counter) {
    // Tested before the increment, so 2147483647 is still handed out and the next call throws
    // without changing the counter.
    if (counter > std::numeric_limits<std::int32_t>::max())
        throw platform::Error(platform::kErrOverflow, QStringLiteral("Overflow"));
    return static_cast<int>(counter++);
}

}  // namespace

LineCounters LineCounters::load(platform::db::Connection& db, const QString& table) {
    LineCounters counters;
    counters.nrLinie_ = data::GetUrmatorulNumar(table);
    const platform::Variant linRef = db.scalar(QStringLiteral("SELECT Max(LINREF) FROM ") + table);
    // Max over no rows is Null, which starts the groups at 1.
    counters.linRef_ = linRef.isNull() ? 1 : linRef.toInt64() + 1;
    return counters;
}

int LineCounters::iaNrLinie() { return take(nrLinie_); }

int LineCounters::iaLinRef() { return take(linRef_); }

void LineCounters::restart() {
    nrLinie_ = 1;
    linRef_ = 1;
}

void LineCounters::ajungeLa(std::int64_t nrLinie, std::int64_t linRef) {
    nrLinie_ = std::max(nrLinie_, nrLinie);
    linRef_ = std::max(linRef_, linRef);
}

}  // namespace vouchers
