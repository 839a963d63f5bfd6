/*
 * Gives callers one database connection through a Handle held by shared pointer, and reads and
 * writes the connection strings that name its file. Each successful open() takes a fresh id, and
 * close() passes that id to the Handle to roll back what this connection owns. Statements go
 * through requireOpen(), which raises an error on a closed connection, while path(),
 * transactionDepth() and handle() answer with an empty value instead.
 */
#include "platform/db/Connection.h"

#include <sqlite3.h>

#include <atomic>

#include "platform/Error.h"
#include "platform/db/Binding.h"
#include "platform/db/Handle.h"
#include "platform/db/Recordset.h"

namespace platform::db {

namespace {

std::uint64_t nextId() {
    // Ids start at 1, leaving 0 for a connection that has been moved from; the atomic keeps them
    // distinct across threads.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

}  // namespace

Connection::Connection(const QString& path) { open(path); }

Connection::~Connection() {
    try {
        // Caught because an exception leaving a destructor would end the program.
        close();
    } catch (const Error&) {
        // A failed rollback cannot be reported from here; SQLite rolls back when the handle closes.
    }
}

// The id travels with the handle, so the new object can still roll back work begun under the old
// one.
Connection::Connection(Connection&& other) noexcept
    : handle_(std::move(other.handle_)), id_(other.id_) {
    other.id_ = 0;
}

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        // Its destructor runs at the end of this block, after the new handle is in place. The
        // self-assignment test above keeps an object from closing itself.
        Connection previous(std::move(*this));  // rolls back and lets go of what this held
        handle_ = std::move(other.handle_);
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

void Connection::open(const QString& path) {
    // Closing first means that a failed open leaves this object closed, not on the old file.
    close();
    handle_ = Handle::open(path);
    id_ = nextId();
}

void Connection::close() {
    if (!handle_) return;
    // Moved out before the rollback, so this object counts as closed even if that throws; the
    // local pointer keeps the Handle alive until it is done.
    const std::shared_ptr<Handle> handle = std::move(handle_);
    handle->rollbackOwned(id_);
}

bool Connection::isOpen() const { return handle_ != nullptr; }

QString Connection::path() const { return handle_ ? handle_->path() : QString(); }

Handle& Connection::requireOpen() const {
    if (!handle_)
        raiseError(3704, QStringLiteral("Operation is not allowed when the object is closed."));
    return *handle_;
}

void Connection::execute(const QString& sql, const Params& params) {
    requireOpen().execute(sql, params);
}

Recordset Connection::query(const QString& sql, const Params& params) {
    return Recordset::open(*this, sql, params);
}

Variant Connection::scalar(const QString& sql, const Params& params) {
    Statement statement = requireOpen().prepare(sql);
    statement.bind(params);
    // No row, or a statement without result columns, gives Null, the same as a stored NULL.
    if (!statement.step() || sqlite3_column_count(statement.get()) == 0) return Variant::null();
    return readValue(statement.get(), 0, columnKind(sqlite3_column_decltype(statement.get(), 0)));
}

// SQLite keeps this count and the last row id per database handle, so read them before another
// statement changes them.
std::int64_t Connection::rowsAffected() const { return sqlite3_changes64(requireOpen().db()); }

std::int64_t Connection::lastInsertId() const {
    return sqlite3_last_insert_rowid(requireOpen().db());
}

int Connection::transactionDepth() const { return handle_ ? handle_->depth() : 0; }

sqlite3* Connection::handle() const { return handle_ ? handle_->db() : nullptr; }

namespace {

// The next "key=value" part from `pos`, a quoted value read to its closing quote.
std::pair<QString, QString> nextPart(const QString& text, qsizetype& pos) {
    const qsizetype eq = text.indexOf(QLatin1Char('='), pos);
    const qsizetype semi = text.indexOf(QLatin1Char(';'), pos);
    // A part without "=" gives an empty pair and is skipped: in "a;Data Source=x" pos moves from 0
    // to 2. Each path moves pos forward, which ends the caller's loop.
    if (eq < 0 || (semi >= 0 && semi < eq)) {
        pos = semi < 0 ? text.size() : semi + 1;
        return {};
    }
    const QString key = text.mid(pos, eq - pos).trimmed();
    qsizetype at = eq + 1;
    while (at < text.size() && text.at(at) == QLatin1Char(' ')) ++at;
    QString value;
    if (at < text.size() && text.at(at) == QLatin1Char('"')) {
        for (++at; at < text.size(); ++at) {
            if (text.at(at) != QLatin1Char('"')) {
                // Inside quotes ";" is ordinary text and a doubled quote stands for one, so
                // "a;""b" in quotes reads as a;"b.
                value += text.at(at);
            } else if (at + 1 < text.size() && text.at(at + 1) == QLatin1Char('"')) {
                value += QLatin1Char('"');
                ++at;
            } else {
                ++at;
                break;
            }
        }
        // Whatever stands between the closing quote and the next ";" is dropped.
        const qsizetype end = text.indexOf(QLatin1Char(';'), at);
        pos = end < 0 ? text.size() : end + 1;
        return {key, value};
    }
    const qsizetype end = text.indexOf(QLatin1Char(';'), at);
    pos = end < 0 ? text.size() : end + 1;
    return {key, text.mid(at, (end < 0 ? text.size() : end) - at).trimmed()};
}

}  // namespace

QString pathFromConnectionString(const QString& connectionString) {
    static const QLatin1String key("Data Source");
    qsizetype pos = 0;
    while (pos < connectionString.size()) {
        const auto [name, value] = nextPart(connectionString, pos);
        // The first match wins. With no such key the whole string is returned, so a bare path
        // works too.
        if (name.compare(key, Qt::CaseInsensitive) == 0) return value;
    }
    return connectionString;
}

QString connectionValue(const QString& value) {
    // Quotes are needed where nextPart() would otherwise cut the value at ";", take a quote as a
    // delimiter or trim outer blanks.
    const bool plain = !value.contains(QLatin1Char(';')) && !value.contains(QLatin1Char('"')) &&
                       value.trimmed().size() == value.size();
    if (plain) return value;
    QString quoted = value;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool isConstraintViolation(const Error& e) {
    // The low byte of an extended SQLite code is its primary code: 2067, a UNIQUE violation, gives
    // 19. The source is checked first, as numbers from elsewhere could share that byte.
    return e.source() == QLatin1String(kErrorSource) && (e.number() & 0xff) == SQLITE_CONSTRAINT;
}

int openHandleCount() { return Handle::openCount(); }

}  // namespace platform::db
