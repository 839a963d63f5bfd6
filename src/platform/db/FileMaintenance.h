#pragma once

#include <QString>

#include "platform/db/PrivateHandle.h"

// Copies, compaction and replacement of whole database files.
namespace platform::db {

// Error number raised when another connection has a file open that must be had alone.
inline constexpr long kErrFileInUse = 5;  // SQLite's "busy"

// The hidden folder, beside a copy's target, of the copies being written.
inline const QString kPartialFolder = QStringLiteral(".partial");

// Writes a consistent snapshot of the database file sourcePath to targetPath with SQLite's
// online backup, read through a private read-only connection: other connections of this process
// and of other processes go on reading and writing meanwhile, and only committed rows are
// copied. The copy is one self-contained file (rollback journal, no write-ahead log), written
// as a temporary file (files::TemporaryFile) in the hidden folder kPartialFolder beside
// targetPath and, once complete and flushed, given targetPath's name or, when a file has it, the
// next free numbered name (files::renameToFreeName): a copy never replaces a file. A failure
// leaves no partial file and every earlier file unchanged; a copy cut short (the process
// killed, on whatever computer) leaves its part only in that folder, where the next copy into
// targetPath's folder removes it.
void backupDatabase(const QString& sourcePath, const QString& targetPath);
// The same from an open handle: the snapshot is what that handle reads.
void backupDatabase(sqlite3* source, const QString& targetPath);
// The snapshot of sourcePath, as backupDatabase makes it, written into emptyFile, an existing
// empty file (a temporary file of the caller's).
void snapshotInto(const QString& sourcePath, const QString& emptyFile);

// Gives `replacement` the rights of an existing `target` (files::copyAccessRights), flushes it
// to disk and gives it the name `target` in one step (a rename within one folder, replacing a
// file of that name).
void replaceFile(const QString& replacement, const QString& target);
// Makes the renames and removals done in `folder` durable; a file system that cannot sync
// folders is left as it is.
void syncFolder(const QString& folder);

// A private connection that has a database file to itself while it lives. Taking it needs every
// other connection to the file, of this process or any other, to be closed (a connection in
// write-ahead-log mode, as the shared handles are, is seen even while idle); it then moves
// every committed row out of the log into the file and keeps a lock under which others may
// open and read the file but nobody can write to it.
class ExclusiveAccess {
public:
    // Raises kErrFileInUse while another connection has the file open.
    explicit ExclusiveAccess(const QString& path);

    // A compacted copy of the file at targetPath, which must not exist or be empty; flushed.
    void compactInto(const QString& targetPath);
    // A consistent copy, as backupDatabase.
    void backupTo(const QString& targetPath);
    // Puts `replacement` in the file's place (replaceFile). The lock stays on the replaced
    // file until this object ends; the new file is free at once.
    void replaceWith(const QString& replacement);

private:
    QString path_;
    PrivateHandle db_;
};

}  // namespace platform::db
