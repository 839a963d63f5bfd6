#pragma once

#include <sqlite3.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>
#include <string>

#include "data/SessionRegistry.h"
#include "platform/SqlFunctions.h"
#include "platform/db/Connection.h"

namespace testsupport {

// A session of another program instance, registered in the company file as the user `user` of
// the computer `computer`: it holds its lock, and so counts as alive, while the object lives.
class OtherSession {
public:
    OtherSession(const QString& path, const QString& computer, const QString& user)
        : registration_(path, user) {
        platform::db::Connection(path).execute(
            QStringLiteral("UPDATE tmp_Sesiuni SET CALCULATOR = ? WHERE BLOCARE = ?"),
            {computer, registration_.key()});
    }
    qint64 key() const { return registration_.key(); }

private:
    data::SessionRegistration registration_;
};

// Another program instance with the company file open: a handle of its own, with the program's
// collation and functions, that has read the file (so it keeps the file open as an idle
// instance does) and, unless told otherwise, its session registered from another computer.
class OtherInstance {
public:
    explicit OtherInstance(const QString& path, bool registered = true) : path_(path) {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, SQLITE_OPEN_READWRITE,
                            nullptr) != SQLITE_OK ||
            platform::registerSqlFunctions(db_) != SQLITE_OK ||
            sqlite3_exec(db_, "SELECT count(*) FROM Vu_Info", nullptr, nullptr, nullptr) !=
                SQLITE_OK)
            throw std::runtime_error("the other instance cannot open the file");
        if (registered)
            session_.emplace(path, QStringLiteral("ALT-CALCULATOR"), QStringLiteral("ana"));
    }
    ~OtherInstance() { sqlite3_close(db_); }
    OtherInstance(const OtherInstance&) = delete;
    OtherInstance& operator=(const OtherInstance&) = delete;

    void run(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
    }
    // Its session ends and its row goes; the handle stays open until close().
    void unregister() {
        if (!session_) return;
        data::SessionRegistry(path_).remove(session_->key());
        session_.reset();
    }
    void close() {
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    QString path_;
    sqlite3* db_ = nullptr;
    std::optional<OtherSession> session_;
};

// While `db` waits for the write lock that `other` holds, `other` commits: what a write of
// `db` reads under its lock is what `other` left.
class CommitWhileWaiting {
public:
    CommitWhileWaiting(platform::db::Connection& db, OtherInstance& other) : db_(db) {
        sqlite3_busy_handler(db.handle(), &CommitWhileWaiting::busy, &other);
    }
    ~CommitWhileWaiting() { sqlite3_busy_timeout(db_.handle(), 10000); }
    CommitWhileWaiting(const CommitWhileWaiting&) = delete;
    CommitWhileWaiting& operator=(const CommitWhileWaiting&) = delete;

private:
    static int busy(void* other, int count) {
        if (count == 0) static_cast<OtherInstance*>(other)->run("COMMIT");
        return count < 100;
    }
    platform::db::Connection& db_;
};

// Runs a query on a read-only handle of its own, with the program's collation and functions,
// and gives its rows, one line each with the values separated by "|". A failure throws: an
// unreadable file gives no rows that could pass for an empty table.
inline QStringList rawRows(const QString& path, const QString& sql) {
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    QStringList rows;
    int rc =
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK) rc = platform::registerSqlFunctions(db);
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        QStringList values;
        for (int i = 0; i < sqlite3_column_count(stmt); ++i)
            values << QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)));
        rows << values.join(QLatin1Char('|'));
        rc = SQLITE_OK;
    }
    const std::string error = rc == SQLITE_DONE ? std::string() : std::string(sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    if (rc != SQLITE_DONE) throw std::runtime_error("rawRows: " + error);
    return rows;
}

// Every row of every table of the file, table by table in name order.
inline QStringList fileContent(const QString& path) {
    QStringList content;
    for (const QString& table : rawRows(path, QStringLiteral("SELECT name FROM sqlite_schema WHERE "
                                                             "type = 'table' ORDER BY name"))) {
        content << QStringLiteral("== ") + table;
        content << rawRows(path, QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
    }
    return content;
}

}  // namespace testsupport
