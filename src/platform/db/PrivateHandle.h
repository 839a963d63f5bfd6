#pragma once

#include <QString>
#include <memory>

struct sqlite3;

// A handle of one's own on a database file, apart from the handle that Connections share:
// for copying and compacting whole files.
namespace platform::db {

struct PrivateHandleCloser {
    void operator()(sqlite3* db) const;
};
using PrivateHandle = std::unique_ptr<sqlite3, PrivateHandleCloser>;

// Opens the file read-only, or read-write creating it when missing; busy timeout 10 s, with
// the program's collation and SQL functions registered as on the shared handles.
PrivateHandle openPrivate(const QString& path, bool readOnly);
// Runs one statement, with `text` bound to its one placeholder when given, and returns the
// first column of its first row as text ("" without one).
QString runPrivate(sqlite3* db, const char* sql, const QString& text = QString());

// Flushes the file's content to disk.
void syncFile(const QString& path);

}  // namespace platform::db
