/*
 * Creates the file with plain SQLite first, then opens the layer's Connection on it; a folder or
 * file that cannot be made throws from the constructor.
 */
#pragma once

#include <sqlite3.h>

#include <QTemporaryDir>
#include <stdexcept>

#include "platform/db/Connection.h"

namespace dbtest {

// A brand-new, empty SQLite file in a temporary folder, and a Connection on it.
class TempDb {
public:
    explicit TempDb(const QString& name = QStringLiteral("test.db")) : path_(dir_.filePath(name)) {
        sqlite3* db = nullptr;
        const int rc = sqlite3_open_v2(path_.toUtf8().constData(), &db,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        sqlite3_close(db);
        if (!dir_.isValid() || rc != SQLITE_OK)
            throw std::runtime_error("cannot create a test database");
        db_.open(path_);
    }
    const QString& path() const { return path_; }
    QString folder() const { return dir_.path(); }
    platform::db::Connection& db() { return db_; }

private:
    // Declared first, so it is destroyed last: the connection goes before the folder and its file
    // are removed.
    QTemporaryDir dir_;
    QString path_;
    platform::db::Connection db_;
};

}  // namespace dbtest
