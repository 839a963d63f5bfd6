#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Variant.h"

struct sqlite3;

namespace platform {
class Error;
}

namespace platform::db {

class Recordset;
class Handle;

// Bound parameters of a statement, in the order of its "?" placeholders. Dates are bound
// as ISO text "yyyy-MM-dd", date-times as "yyyy-MM-dd HH:mm:ss", yes/no as -1/0, Empty
// and Null as SQL NULL.
using Params = std::vector<Variant>;

struct ColumnInfo {
    QString name;
    QString declaredType;  // as written in the table definition, e.g. "TEXT(16)"
    bool notNull = false;
    QString defaultValue;  // the default's SQL text, empty when none
    bool primaryKey = false;
};

struct IndexInfo {
    QString name;
    bool unique = false;
    QStringList columns;
};

// A connection to one database file. Every Connection to the same file in this process
// shares one SQLite handle (WAL, busy timeout 10 s, synchronous=FULL, a page cache of 32 MB),
// so a statement run through any of them joins a transaction open on the file. Transactions
// (Transaction.h) nest: the outermost is BEGIN IMMEDIATE (or a read snapshot), inner ones are
// savepoints; they end in reverse order of their start. A Connection destroyed with transactions it
// began still open rolls them back. Errors raise platform::Error with SQLite's result code and
// message.
class Connection {
public:
    Connection() = default;
    explicit Connection(const QString& path);  // opens (or joins) the shared handle
    ~Connection();
    Connection(Connection&&) noexcept;
    Connection& operator=(Connection&&) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void open(const QString& path);
    void close();  // rolls back transactions this object began; the shared handle stays while
                   // others use it
    bool isOpen() const;
    QString path() const;

    // Runs one statement (or, without parameters, several separated by ";").
    void execute(const QString& sql, const Params& params = {});
    // Reads all rows into a Recordset that remembers this file and statement (for Requery)
    // and, when its columns come from one table, can write rows back.
    Recordset query(const QString& sql, const Params& params = {});
    // First column of the first row; Null when there is no row.
    Variant scalar(const QString& sql, const Params& params = {});

    std::int64_t rowsAffected() const;
    std::int64_t lastInsertId() const;

    // Transactions are run by a platform::db::Transaction guard.
    int transactionDepth() const;  // of the shared handle

    // Introspection; table names compare without regard to letter case.
    QStringList tables() const;
    bool hasTable(const QString& table) const;
    std::vector<ColumnInfo> columns(const QString& table) const;
    std::vector<IndexInfo> indexes(const QString& table) const;

    void attach(const QString& path, const QString& alias);
    void detach(const QString& alias);

    sqlite3* handle() const;

private:
    friend class Recordset;
    friend class ShapedRecordset;
    friend class ShapedReader;
    friend class Transaction;
    Handle& requireOpen() const;

    std::shared_ptr<Handle> handle_;
    std::uint64_t id_ = 0;  // tags the transactions this object begins
};

// The file path in a connection text of the form "Provider=...;Data Source=<path>;...";
// the other parts of the text are ignored. A text without "Data Source=" is taken as a path.
// A value in double quotes keeps its ';' and blanks, and "" stands for one quote.
QString pathFromConnectionString(const QString& connectionString);

// A value as a connection text holds it: in double quotes when it has a ';', a quote or a
// blank at either end, so that pathFromConnectionString gives it back unchanged.
QString connectionValue(const QString& value);

// True for an error of a broken constraint (UNIQUE, NOT NULL, CHECK, ...).
bool isConstraintViolation(const Error& e);

// Open handles of this process, for tests and diagnostics.
int openHandleCount();

}  // namespace platform::db
