// Nested transactions of a handle: BEGIN IMMEDIATE (or DEFERRED, for a read snapshot)
// outermost, savepoints inside.
#include <sqlite3.h>

#include <algorithm>

#include "platform/db/Handle.h"

namespace platform::db {

namespace {

QString savepoint(std::size_t level) { return QStringLiteral("SAVEPOINT dureska_sp%1").arg(level); }

}  // namespace

void Handle::begin(std::uint64_t owner, bool write) {
    syncWithAutocommit();
    if (transactions_.empty()) {
        execute(write ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN DEFERRED"), {});
        readSnapshot_ = !write;
    } else {
        if (write && readSnapshot_)
            raiseError(SQLITE_ERROR, QStringLiteral("cannot begin a write transaction inside a "
                                                    "read transaction"));
        execute(savepoint(transactions_.size()), {});
    }
    transactions_.push_back(owner);
}

void Handle::checkEnd(std::uint64_t owner, const char* verb) {
    if (std::find(transactions_.begin(), transactions_.end(), owner) == transactions_.end())
        raiseError(SQLITE_ERROR,
                   QStringLiteral("cannot %1 - no transaction is active").arg(QLatin1String(verb)));
    if (transactions_.back() != owner)
        raiseError(SQLITE_ERROR,
                   QStringLiteral("cannot %1 - a transaction begun later is still open")
                       .arg(QLatin1String(verb)));
}

// SQLite ends a transaction on its own after some failures (a full disk, a ROLLBACK in a
// statement); forget ours then. Returns true when that happened.
bool Handle::syncWithAutocommit() {
    if (transactions_.empty() || !sqlite3_get_autocommit(db_)) return false;
    transactions_.clear();
    return true;
}

void Handle::commit(std::uint64_t owner) {
    checkEnd(owner, "commit");
    if (syncWithAutocommit())
        raiseError(SQLITE_ERROR, QStringLiteral("cannot commit - the transaction was rolled back"));
    const std::size_t level = transactions_.size() - 1;
    execute(
        level == 0 ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE dureska_sp%1").arg(level),
        {});
    transactions_.pop_back();
}

void Handle::rollbackFrom(std::size_t level) {
    if (level < transactions_.size()) unwindTo(level);
}

void Handle::rollbackOwned(std::uint64_t owner) {
    const auto first = std::find(transactions_.begin(), transactions_.end(), owner);
    if (first != transactions_.end())
        unwindTo(static_cast<std::size_t>(first - transactions_.begin()));
}

// Rolls back the transactions from level up (level 0 is the outermost).
void Handle::unwindTo(std::size_t level) {
    if (syncWithAutocommit()) return;
    if (level == 0) {
        execute(QStringLiteral("ROLLBACK"), {});
    } else {
        execute(QStringLiteral("ROLLBACK TO dureska_sp%1").arg(level), {});
        execute(QStringLiteral("RELEASE dureska_sp%1").arg(level), {});
    }
    transactions_.resize(level);
}

}  // namespace platform::db
