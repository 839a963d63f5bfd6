#pragma once

#include <sqlite3.h>
#include <unistd.h>

#include <QString>

#include "platform/db/Connection.h"
#include "support/ChildProcess.h"

namespace testsupport {

namespace detail {

inline int reachedFd = -1;
inline int neverFd = -1;

// Tells the test the statement reached it, then waits for ever.
inline void stopHere(sqlite3_context* context, int, sqlite3_value**) {
    char c = 'x';
    if (write(reachedFd, &c, 1) == 1) (void)!read(neverFd, &c, 1);
    sqlite3_result_null(context);
}

}  // namespace detail

// In another program instance: makes `trigger`, a TEMP trigger (or view) on the handle of
// `connection` that calls stopHere(), so that the statement firing (or reading) it signals
// `reached` and then waits on `never` for ever, for the test to kill the instance in the middle
// of that statement.
inline void stopInTrigger(platform::db::Connection& connection, const QString& trigger,
                          Pipe& reached, Pipe& never) {
    detail::reachedFd = reached.ends[1];
    detail::neverFd = never.ends[0];
    sqlite3_create_function(connection.handle(), "stopHere", 0, SQLITE_UTF8, nullptr,
                            &detail::stopHere, nullptr, nullptr);
    connection.execute(trigger);
}

}  // namespace testsupport
