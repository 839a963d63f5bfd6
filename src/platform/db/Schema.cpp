// Introspection and attached files of a Connection.
#include <sqlite3.h>

#include "platform/db/Connection.h"
#include "platform/db/Handle.h"

namespace platform::db {

namespace {

// A NULL column yields a null pointer and zero bytes, hence an empty QString. columns() depends on
// this: a column declared without a default gets an empty default text.
QString schemaText(sqlite3_stmt* stmt, int column) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)),
                             sqlite3_column_bytes(stmt, column));
}

}  // namespace

QStringList Connection::tables() const {
    // The underscore is a LIKE wildcard, so it is escaped: unescaped, the pattern would also hide
    // a user table named "sqlites". Unqualified sqlite_schema is that of the main database, so
    // tables of attached files are not listed.
    Statement statement =
        requireOpen().prepare(QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' "
                                             "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                                             "ORDER BY name COLLATE NOCASE"));
    QStringList names;
    while (statement.step()) names << schemaText(statement.get(), 0);
    return names;
}

// Unlike tables(), this does not filter out SQLite's own tables, so "sqlite_sequence" can be found
// here. Views do not count. NOCASE folds ASCII letters only.
bool Connection::hasTable(const QString& table) const {
    Statement statement = requireOpen().prepare(QStringLiteral(
        "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    statement.bind({table});
    return statement.step();
}

std::vector<ColumnInfo> Connection::columns(const QString& table) const {
    Statement statement = requireOpen().prepare(QStringLiteral(
        "SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?) ORDER BY cid"));
    statement.bind({table});
    std::vector<ColumnInfo> columns;
    while (statement.step()) {
        sqlite3_stmt* s = statement.get();
        // pk is the 1-based place of the column in the primary key and 0 outside it, so the test
        // against 0 marks each column of a composite key.
        columns.push_back(ColumnInfo{schemaText(s, 0), schemaText(s, 1),
                                     sqlite3_column_int(s, 2) != 0, schemaText(s, 3),
                                     sqlite3_column_int(s, 4) != 0});
    }
    return columns;
}

std::vector<IndexInfo> Connection::indexes(const QString& table) const {
    Handle& handle = requireOpen();
    std::vector<IndexInfo> indexes;
    {
        // The block ends the list statement before the per-index queries start; the names are kept
        // in the vector until then.
        Statement list = handle.prepare(
            QStringLiteral("SELECT name, \"unique\" FROM pragma_index_list(?) ORDER BY seq"));
        list.bind({table});
        while (list.step())
            indexes.push_back(
                IndexInfo{schemaText(list.get(), 0), sqlite3_column_int(list.get(), 1) != 0, {}});
    }
    for (IndexInfo& index : indexes) {
        // An indexed expression has a NULL name here and so adds an empty string, which keeps the
        // columns in their index positions.
        Statement info =
            handle.prepare(QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"));
        info.bind({index.name});
        while (info.step()) index.columns << schemaText(info.get(), 0);
    }
    return indexes;
}

void Connection::attach(const QString& path, const QString& alias) {
    // The path is bound as a value, while the alias becomes part of the SQL text and therefore has
    // to be quoted.
    requireOpen().execute(QStringLiteral("ATTACH DATABASE ? AS ") + quoteIdentifier(alias), {path});
}

void Connection::detach(const QString& alias) {
    requireOpen().execute(QStringLiteral("DETACH DATABASE ") + quoteIdentifier(alias), {});
}

}  // namespace platform::db
