#include <sqlite3.h>

#include "platform/Error.h"
#include "platform/db/FileMaintenance.h"
#include "platform/db/Handle.h"

namespace platform::db {

namespace {

bool inUse(const Error& e) {
    const long primary = e.number() & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

[[noreturn]] void raiseInUse(const QString& path) {
    raiseError(kErrFileInUse, QStringLiteral("the file is open in another connection: ") + path);
}

}  // namespace

ExclusiveAccess::ExclusiveAccess(const QString& path) : path_(path), db_(openPrivate(path, false)) {
    sqlite3_busy_timeout(db_.get(), 0);
    QString mode;
    try {
        // Leaving write-ahead-log mode needs the file alone and checkpoints the log into it;
        // no companion file then belongs to it when it is replaced by a rename.
        runPrivate(db_.get(), "PRAGMA journal_mode=DELETE");
        // From the first read on, a shared lock is kept: others may read, nobody may write.
        runPrivate(db_.get(), "PRAGMA locking_mode=EXCLUSIVE");
        runPrivate(db_.get(), "SELECT count(*) FROM sqlite_schema");
        mode = runPrivate(db_.get(), "PRAGMA journal_mode");
    } catch (const Error& e) {
        if (inUse(e)) raiseInUse(path_);
        throw;
    }
    // Someone who opened the file between the first two steps has put the log back.
    if (mode.compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0) raiseInUse(path_);
}

void ExclusiveAccess::compactInto(const QString& targetPath) {
    runPrivate(db_.get(), "VACUUM INTO ?", targetPath);
    syncFile(targetPath);
}

void ExclusiveAccess::backupTo(const QString& targetPath) { backupDatabase(db_.get(), targetPath); }

void ExclusiveAccess::replaceWith(const QString& replacement) { replaceFile(replacement, path_); }

}  // namespace platform::db
