// Errors, and the statements a handle lends.
#include <sqlite3.h>

#include "platform/Error.h"
#include "platform/db/Binding.h"
#include "platform/db/Handle.h"

namespace platform::db {

void raiseSqlite(sqlite3* db, int rc) {
    // The file was replaced by a rename after it was opened: a compaction or a restore by
    // another instance. SQLite's own text speaks of a read-only database.
    if (rc == SQLITE_READONLY_DBMOVED)
        throw Error(rc,
                    QStringLiteral("Baza de date este in curs de intretinere (compactare sau "
                                   "restaurare). Incercati din nou."),
                    QLatin1String(kErrorSource));
    // The handle's message describes its latest failed call, so it must be read before another
    // call on the same handle. Without a handle, only the general text for the code is available.
    const QString message =
        db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    throw Error(rc, message, QLatin1String(kErrorSource));
}

void raiseError(long number, const QString& description) {
    throw Error(number, description, QLatin1String(kErrorSource));
}

QString quoteIdentifier(const QString& name) {
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A cached statement is reset and unbound before inUse is cleared, so its next borrower finds it
// ready to bind. An uncached one belongs to this object and is finalized.
Statement::~Statement() {
    if (cached_) {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        cached_->inUse = false;
    } else {
        sqlite3_finalize(stmt_);
    }
}

void Statement::bind(const Params& params) {
    const int expected = sqlite3_bind_parameter_count(stmt_);
    // SQLite runs a statement with unbound parameters as if they were NULL, so a list that is too
    // short would go unnoticed without this check.
    if (expected != static_cast<int>(params.size()))
        raiseError(SQLITE_RANGE, QStringLiteral("the statement takes %1 parameters, %2 given")
                                     .arg(expected)
                                     .arg(params.size()));
    const int rc = bindAll(stmt_, params, *texts_);
    if (rc != SQLITE_OK) raiseSqlite(db_, rc);
}

bool Statement::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    raiseSqlite(db_, rc);
}

// Any rows are stepped over and dropped; stopping at the first could leave the statement's work
// unfinished.
void Statement::run(const Params& params) {
    bind(params);
    while (step()) {
    }
}

}  // namespace platform::db
