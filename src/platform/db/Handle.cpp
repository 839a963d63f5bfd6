#include "platform/db/Handle.h"

#include <sqlite3.h>

#include <QFileInfo>
#include <map>
#include <mutex>
#include <utility>

#include "platform/Files.h"
#include "platform/SqlFunctions.h"

namespace platform::db {

namespace {

constexpr int kCacheLimit = 200;

// Recursive: a handle that fails to open is destroyed while its opener holds the lock.
// Never destroyed: a connection kept until the program ends may close after static teardown.
std::recursive_mutex& registryMutex() {
    static auto* m = new std::recursive_mutex;
    return *m;
}

std::map<QString, std::weak_ptr<Handle>>& registry() {
    static auto* r = new std::map<QString, std::weak_ptr<Handle>>;
    return *r;
}

// True when nothing but blanks and semicolons follows the first statement.
bool blank(const char* text) {
    for (; *text; ++text)
        if (*text != ';' && static_cast<unsigned char>(*text) > ' ') return false;
    return true;
}

}  // namespace

std::shared_ptr<Handle> Handle::open(const QString& path) {
    // File names are matched without regard to letter case, as the company list writes them.
    const QFileInfo given(path);
    const QFileInfo info(
        given.exists() ? path : files::findNoCase(given.absolutePath(), given.fileName()));
    QString key = info.canonicalFilePath();
    if (key.isEmpty()) key = info.absoluteFilePath();  // missing: let SQLite refuse it

    std::lock_guard lock(registryMutex());
    auto& slot = registry()[key];
    if (auto existing = slot.lock()) return existing;

    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(key.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    std::shared_ptr<Handle> handle(new Handle(db, key));  // closes db on any failure below
    if (rc != SQLITE_OK) raiseSqlite(db, rc);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 10000);
    handle->execute(QStringLiteral("PRAGMA journal_mode=WAL"), {});
    handle->execute(QStringLiteral("PRAGMA synchronous=FULL"), {});
    // 32 MB of pages: the inner pages of the journal's table and indexes stay in memory for a
    // file of millions of lines, where the default 2 MB holds those of some hundred thousand.
    handle->execute(QStringLiteral("PRAGMA cache_size=-32768"), {});
    const int frc = registerSqlFunctions(db);
    if (frc != SQLITE_OK) raiseSqlite(db, frc);
    slot = handle;
    return handle;
}

int Handle::openCount() {
    std::lock_guard lock(registryMutex());
    int n = 0;
    for (const auto& [path, handle] : registry())
        if (!handle.expired()) ++n;
    return n;
}

Handle::Handle(sqlite3* db, const QString& path) : db_(db), path_(path) {}

Handle::~Handle() {
    for (const auto& [sql, c] : cache_) sqlite3_finalize(c.stmt);
    sqlite3_close_v2(db_);
    std::lock_guard lock(registryMutex());
    auto it = registry().find(path_);
    if (it != registry().end() && it->second.expired()) registry().erase(it);
}

sqlite3_stmt* Handle::compile(const QByteArray& sql, const char** tail) {
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v3(db_, sql.constData(), static_cast<int>(sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &stmt, tail);
    if (rc != SQLITE_OK) raiseSqlite(db_, rc);
    return stmt;
}

Statement Handle::prepare(const QString& sql) {
    auto it = cache_.find(sql);
    if (it != cache_.end()) return lend(it->second, sql);
    const QByteArray utf8 = sql.toUtf8();
    const char* tail = nullptr;
    sqlite3_stmt* stmt = compile(utf8, &tail);
    if (!blank(tail)) {
        sqlite3_finalize(stmt);
        raiseError(SQLITE_MISUSE, QStringLiteral("one statement expected"));
    }
    return adopt(sql, stmt);
}

// The cached statement, or a fresh copy while the cached one is busy (a statement run from
// within the reading of its own rows).
Statement Handle::lend(CachedStatement& cached, const QString& sql) {
    if (cached.inUse) return Statement(db_, compile(sql.toUtf8(), nullptr));
    cached.inUse = true;
    return Statement(db_, cached);
}

Statement Handle::adopt(const QString& sql, sqlite3_stmt* stmt) {
    if (!stmt) raiseError(SQLITE_MISUSE, QStringLiteral("not an SQL statement"));
    if (cache_.size() >= kCacheLimit) {
        for (auto c = cache_.begin(); c != cache_.end();) {
            if (c->second.inUse) {
                ++c;
            } else {
                sqlite3_finalize(c->second.stmt);
                c = cache_.erase(c);
            }
        }
    }
    CachedStatement& entry = cache_[sql];
    entry.stmt = stmt;
    entry.inUse = true;
    return Statement(db_, entry);
}

void Handle::execute(const QString& sql, const Params& params) {
    auto it = cache_.find(sql);
    if (it != cache_.end()) {
        lend(it->second, sql).run(params);
        return;
    }
    const QByteArray utf8 = sql.toUtf8();
    const char* tail = nullptr;
    sqlite3_stmt* stmt = compile(utf8, &tail);
    if (blank(tail)) {
        adopt(sql, stmt).run(params);
        return;
    }
    sqlite3_finalize(stmt);
    if (!params.empty()) raiseError(SQLITE_MISUSE, QStringLiteral("one statement expected"));
    runScript(utf8);
}

void Handle::runScript(const QByteArray& sql) {
    const char* rest = sql.constData();
    while (*rest) {
        const char* tail = nullptr;
        sqlite3_stmt* stmt = nullptr;
        const int rc = sqlite3_prepare_v2(db_, rest, -1, &stmt, &tail);
        if (rc != SQLITE_OK) raiseSqlite(db_, rc);
        if (stmt) Statement(db_, stmt).run({});
        rest = tail;
    }
}

Statement uncachedStatement(Connection& db, const QByteArray& sql) {
    sqlite3* handle = db.handle();
    sqlite3_stmt* prepared = nullptr;
    const int rc = sqlite3_prepare_v2(handle, sql.constData(), int(sql.size()), &prepared, nullptr);
    if (rc != SQLITE_OK) raiseSqlite(handle, rc);
    return Statement(handle, prepared);
}

}  // namespace platform::db
