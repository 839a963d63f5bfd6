#pragma once

#include <sqlite3.h>

#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/Error.h"
#include "platform/db/Connection.h"

namespace testsupport {

// Whether `e` refuses a write because another instance kept the file locked past the wait
// ("database is locked").
inline bool lockedByAnother(const platform::Error& e) { return (e.number() & 0xff) == SQLITE_BUSY; }

// How many times againWhenLocked meets the lock before it takes the lock for one never released.
inline constexpr int kMostLockRefusals = 1000;

// `work` done as a user does it beside other instances: refused because the file was locked, it
// is done again, up to kMostLockRefusals refusals (then the lock was never released: an error).
// A refusal must come as a `Refusal` and leave what `state` reads (when given: the instance's
// own work) as `unchanged`; otherwise, and on any other error, the error goes to the caller.
// How many refusals a run meets depends on the machine's load.
template <class Refusal = platform::Error>
void againWhenLocked(const std::function<void()>& work, const std::function<QString()>& state = {},
                     const QString& unchanged = {}) {
    for (int refusals = 0; refusals < kMostLockRefusals; ++refusals) {
        try {
            work();
            return;
        } catch (const Refusal& e) {
            if (!lockedByAnother(e)) throw;
            if (state && state() != unchanged)
                throw std::runtime_error("a refused write left " + state().toStdString() +
                                         " instead of " + unchanged.toStdString());
        }
    }
    throw std::runtime_error("the file was still locked after " +
                             std::to_string(kMostLockRefusals) + " refusals");
}

// What a user's instance reads of its own work, "n/.../notes": how many rows of each work table
// (a table and its user column) are the user's, and how many notes the user posted.
inline QString ownWork(platform::db::Connection& db, const QString& user,
                       const std::vector<std::pair<QString, QString>>& workTables) {
    QStringList counts;
    for (const auto& [table, column] : workTables)
        counts << db.scalar(
                        QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?").arg(table, column),
                        {user})
                      .toText();
    counts << db.scalar(QStringLiteral("SELECT count(DISTINCT NDI) FROM Vu_LINII WHERE "
                                       "UTILIZATOR = ?"),
                        {user})
                  .toText();
    return counts.join(QLatin1Char('/'));
}

}  // namespace testsupport
