#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/db/Connection.h"

struct sqlite3_stmt;

namespace platform::db {

inline constexpr const char* kErrorSource = "platform::db";

// Raises platform::Error with SQLite's result code and the handle's message; for a file
// replaced while open (SQLITE_READONLY_DBMOVED), that the file is being maintained.
[[noreturn]] void raiseSqlite(sqlite3* db, int rc);
// Raises platform::Error with a number and text of our own.
[[noreturn]] void raiseError(long number, const QString& description);

// A prepared statement kept by a handle, and the room for the texts last bound to it.
struct CachedStatement {
    sqlite3_stmt* stmt = nullptr;
    bool inUse = false;
    QByteArray texts;
};

// A prepared statement lent by a handle. Cached statements are reset and unbound when the
// Statement goes out of scope; uncached ones are finalized.
class Statement {
public:
    Statement(sqlite3* db, CachedStatement& cached)
        : db_(db), stmt_(cached.stmt), cached_(&cached), texts_(&cached.texts) {}
    Statement(sqlite3* db, sqlite3_stmt* uncached)
        : db_(db), stmt_(uncached), cached_(nullptr), texts_(&ownTexts_) {}
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* get() const { return stmt_; }
    void bind(const Params& params);
    bool step();                     // true while a row is ready; raises on failure
    void run(const Params& params);  // bind and step to the end

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_;
    CachedStatement* cached_;
    QByteArray ownTexts_;
    QByteArray* texts_;  // bound texts, in place until the statement is reset
};

// One statement prepared apart from the handle's cache, finalized when the Statement goes: for a
// long read stepped by hand beside the cached statements.
Statement uncachedStatement(Connection& db, const QByteArray& sql);

// One open sqlite3 handle, shared by every Connection and Recordset on the same file.
class Handle {
public:
    // The handle of the file, opened when no one holds it yet. The file must exist.
    static std::shared_ptr<Handle> open(const QString& path);
    static int openCount();

    ~Handle();
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    sqlite3* db() const { return db_; }
    const QString& path() const { return path_; }

    Statement prepare(const QString& sql);  // one statement, from the cache
    // Runs one statement, or without parameters a script of several.
    void execute(const QString& sql, const Params& params);

    // Transactions, each tagged with the Connection that began it. The outermost begins with
    // the write lock taken (BEGIN IMMEDIATE) or as a read snapshot (BEGIN DEFERRED); one that
    // needs the write lock cannot begin inside a read snapshot.
    void begin(std::uint64_t owner, bool write);
    void commit(std::uint64_t owner);
    void rollbackOwned(std::uint64_t owner);  // every open transaction of owner, and those above
    void rollbackFrom(std::size_t level);     // every transaction from level up (0: outermost)
    int depth() const { return static_cast<int>(transactions_.size()); }

private:
    Handle(sqlite3* db, const QString& path);
    sqlite3_stmt* compile(const QByteArray& sql, const char** tail);
    Statement adopt(const QString& sql, sqlite3_stmt* stmt);
    Statement lend(CachedStatement& cached, const QString& sql);
    void runScript(const QByteArray& sql);
    void checkEnd(std::uint64_t owner, const char* verb);
    bool syncWithAutocommit();
    void unwindTo(std::size_t level);

    sqlite3* db_;
    QString path_;
    std::unordered_map<QString, CachedStatement> cache_;  // nodes stay put for the Statements lent
    std::vector<std::uint64_t> transactions_;             // owners, outermost first
    bool readSnapshot_ = false;  // the outermost transaction began without the write lock
};

// "..." with embedded quotes doubled.
QString quoteIdentifier(const QString& name);

}  // namespace platform::db
