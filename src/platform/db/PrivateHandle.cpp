/*
 * Opens SQLite handles that belong to one caller, runs single statements on them and flushes files
 * to disk. A handle from openPrivate is closed by its unique_ptr's deleter, and runPrivate
 * prepares and finalizes its statement within the call. Failures are raised as errors, so a caller
 * such as backupDatabase stops before it renames anything.
 */
#include "platform/db/PrivateHandle.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QFile>

#include "platform/Error.h"
#include "platform/SqlFunctions.h"
#include "platform/db/Handle.h"

namespace platform::db {

void PrivateHandleCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

PrivateHandle openPrivate(const QString& path, bool readOnly) {
    sqlite3* raw = nullptr;
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, flags, nullptr);
    // Ownership is taken before the result is checked, because sqlite3_open_v2 usually hands back
    // a handle even on failure, and that one must be closed too.
    PrivateHandle db(raw);
    if (rc != SQLITE_OK) raiseSqlite(raw, rc);
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, 10000);
    // Compaction rebuilds every index, and the name columns' indexes use RO_NOCASE.
    const int frc = registerSqlFunctions(raw);
    if (frc != SQLITE_OK) raiseSqlite(raw, frc);
    return db;
}

QString runPrivate(sqlite3* db, const char* sql, const QString& text) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    if (rc != SQLITE_OK) raiseSqlite(db, rc);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> stmt(raw, &sqlite3_finalize);
    const QByteArray utf8 = text.toUtf8();
    if (sqlite3_bind_parameter_count(raw) > 0)
        sqlite3_bind_text(raw, 1, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_STATIC);
    QString first;
    rc = sqlite3_step(raw);
    if (rc == SQLITE_ROW) {
        first = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(raw, 0)));
        rc = sqlite3_step(raw);
    }
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) raiseSqlite(db, rc);
    return first;
}

void syncFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!synced) raiseError(kErrFileAccess, QStringLiteral("Path/File access error: ") + path);
}

}  // namespace platform::db
