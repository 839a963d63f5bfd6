/*
 * Reads the structure of tables out of SQLite's schema and writes it back as SQL. A definition is
 * filled in stages: the stored table name is found first, then columns, UNIQUE constraints and
 * dependents are looked up under it. The SQL builders work from the filled structure alone and
 * need no connection, so a caller can change a definition between reading and writing it. Lookups
 * ignore letter case and return the stored spelling. The same queries also serve to copy missing
 * indexes from an attached file into main.
 */
#include "platform/db/TableDefinition.h"

#include <sqlite3.h>

#include <algorithm>

#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Handle.h"
#include "platform/db/Transaction.h"

namespace platform::db {

namespace {

// A NULL column gives an empty QString, which is how a missing default ends up as an empty
// defaultValue.
QString text(sqlite3_stmt* stmt, int column) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)),
                             sqlite3_column_bytes(stmt, column));
}

// An uncached statement: definitions are read seldom, and schema names vary.
Statement prepare(const Connection& db, const QString& sql) {
    sqlite3* handle = db.handle();
    if (!handle)
        raiseError(3704, QStringLiteral("Operation is not allowed when the object is closed."));
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    const int rc =
        sqlite3_prepare_v2(handle, utf8.constData(), static_cast<int>(utf8.size()), &stmt, nullptr);
    if (rc != SQLITE_OK) raiseSqlite(handle, rc);
    return Statement(handle, stmt);
}

bool containsAny(const QString& type, std::initializer_list<const char*> parts) {
    return std::any_of(parts.begin(), parts.end(), [&](const char* part) {
        return type.contains(QLatin1String(part), Qt::CaseInsensitive);
    });
}

void readColumns(Connection& db, const QString& schema, TableDefinition& definition) {
    Statement info = prepare(db, QStringLiteral("SELECT name, type, \"notnull\", dflt_value, pk "
                                                "FROM pragma_table_info(?, ?) ORDER BY cid"));
    info.bind({definition.name, schema});
    while (info.step()) {
        sqlite3_stmt* s = info.get();
        definition.columns.push_back(ColumnDefinition{text(s, 0), text(s, 1), QString(),
                                                      sqlite3_column_int(s, 2) != 0, text(s, 3),
                                                      sqlite3_column_int(s, 4), false});
    }
    const QByteArray schemaName = schema.toUtf8();
    const QByteArray tableName = definition.name.toUtf8();
    for (ColumnDefinition& column : definition.columns) {
        const char* collation = nullptr;
        int autoIncrement = 0;
        const int rc =
            sqlite3_table_column_metadata(db.handle(), schemaName.constData(),
                                          tableName.constData(), column.name.toUtf8().constData(),
                                          nullptr, &collation, nullptr, nullptr, &autoIncrement);
        if (rc != SQLITE_OK) raiseSqlite(db.handle(), rc);
        // BINARY is left as an empty collation, so columnSql writes no COLLATE clause for it.
        if (collation && qstricmp(collation, "BINARY") != 0)
            column.collation = QString::fromUtf8(collation);
        column.autoIncrement = autoIncrement != 0;
    }
}

// Origin 'u' picks the indexes SQLite made for UNIQUE constraints. Those of the primary key ('pk')
// and of CREATE INDEX ('c') are left out, as the key is described by the columns and explicit
// indexes are kept as dependents.
void readUniques(Connection& db, const QString& schema, TableDefinition& definition) {
    QStringList names;
    {
        Statement list = prepare(
            db, QStringLiteral(
                    "SELECT name FROM pragma_index_list(?, ?) WHERE origin = 'u' ORDER BY name"));
        list.bind({definition.name, schema});
        while (list.step()) names << text(list.get(), 0);
    }
    for (const QString& name : names) {
        Statement info =
            prepare(db, QStringLiteral("SELECT name FROM pragma_index_info(?, ?) ORDER BY seqno"));
        info.bind({name, schema});
        QStringList columns;
        while (info.step()) columns << text(info.get(), 0);
        definition.uniques.push_back(columns);
    }
}

// Automatic indexes have no SQL text and are skipped here: they come back with the UNIQUE and
// PRIMARY KEY clauses of the new table, and could not be created by a statement of their own.
void readDependents(Connection& db, const QString& schema, TableDefinition& definition) {
    Statement list = prepare(
        db, QStringLiteral("SELECT type, name, sql FROM %1.sqlite_schema "
                           "WHERE type IN ('index', 'trigger') AND tbl_name = ? COLLATE NOCASE "
                           "AND sql IS NOT NULL ORDER BY rowid")
                .arg(quoteIdentifier(schema)));
    list.bind({definition.name});
    while (list.step())
        definition.dependents.push_back(
            SchemaObject{text(list.get(), 0), text(list.get(), 1), text(list.get(), 2)});
}

QString quotedList(const QStringList& names) {
    QStringList quoted;
    for (const QString& name : names) quoted << quoteIdentifier(name);
    return quoted.join(QStringLiteral(", "));
}

}  // namespace

// The order of the tests is SQLite's own and decides mixed names: "FLOATING POINT" is Integer
// because "POINT" contains "INT", although "FLOA" would match later. "DECIMAL(10,2)" matches none
// of the parts and is Numeric.
Affinity affinityOf(const QString& declaredType) {
    if (declaredType.contains(QLatin1String("INT"), Qt::CaseInsensitive)) return Affinity::Integer;
    if (containsAny(declaredType, {"CHAR", "CLOB", "TEXT"})) return Affinity::Text;
    if (declaredType.trimmed().isEmpty() ||
        declaredType.contains(QLatin1String("BLOB"), Qt::CaseInsensitive))
        return Affinity::Blob;
    if (containsAny(declaredType, {"REAL", "FLOA", "DOUB"})) return Affinity::Real;
    return Affinity::Numeric;
}

std::int64_t declaredSize(const QString& declaredType) {
    const qsizetype open = declaredType.indexOf(QLatin1Char('('));
    if (open < 0) return kUnlimitedSize;
    // Only the first number counts: in "DECIMAL(10,2)" the scan stops at the comma and gives 10.
    // Text that is not a number, or empty parentheses, gives kUnlimitedSize.
    qsizetype end = open + 1;
    while (end < declaredType.size() && declaredType.at(end) != QLatin1Char(',') &&
           declaredType.at(end) != QLatin1Char(')'))
        ++end;
    bool ok = false;
    const std::int64_t size = declaredType.mid(open + 1, end - open - 1).trimmed().toLongLong(&ok);
    return ok ? size : kUnlimitedSize;
}

ColumnDefinition* TableDefinition::column(const QString& name) {
    for (ColumnDefinition& c : columns)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

const ColumnDefinition* TableDefinition::column(const QString& name) const {
    // The lookup changes nothing and its result is const again on return, so casting const away
    // here only avoids a second copy of the loop.
    return const_cast<TableDefinition*>(this)->column(name);
}

bool TableDefinition::hasPrimaryKey() const {
    return std::any_of(columns.begin(), columns.end(),
                       [](const ColumnDefinition& c) { return c.primaryKeyOrder > 0; });
}

TableDefinition readTableDefinition(Connection& db, const QString& schema, const QString& table) {
    TableDefinition definition;
    definition.name = findTable(db, schema, table);
    if (definition.name.isEmpty())
        raiseError(SQLITE_ERROR, QStringLiteral("no such table: %1.%2").arg(schema, table));
    readColumns(db, schema, definition);
    readUniques(db, schema, definition);
    readDependents(db, schema, definition);
    return definition;
}

std::vector<SchemaObject> schemaObjects(Connection& db, const QString& schema,
                                        const QString& type) {
    // The underscore is escaped because LIKE takes a bare one for any character: without it, a
    // table named "sqliteXdata" would be left out along with SQLite's own.
    Statement list =
        prepare(db, QStringLiteral("SELECT type, name, sql FROM %1.sqlite_schema WHERE type = ? "
                                   "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid")
                        .arg(quoteIdentifier(schema)));
    list.bind({type});
    std::vector<SchemaObject> objects;
    while (list.step())
        objects.push_back(
            SchemaObject{text(list.get(), 0), text(list.get(), 1), text(list.get(), 2)});
    return objects;
}

QString findObject(Connection& db, const QString& schema, const QString& name,
                   const QString& type) {
    QString sql = QStringLiteral("SELECT name FROM %1.sqlite_schema WHERE name = ? COLLATE NOCASE")
                      .arg(quoteIdentifier(schema));
    Params params{name};
    if (!type.isEmpty()) {
        sql += QStringLiteral(" AND type = ?");
        params.push_back(type);
    }
    // The SQL and the parameter list grow together: the type condition and its value are both
    // added or both absent, since bind raises an error when the counts differ.
    Statement find = prepare(db, sql);
    find.bind(params);
    return find.step() ? text(find.get(), 0) : QString();
}

// Works in three steps: list the explicit indexes of the attached schema, drop those main cannot
// or need not take, then try the rest one by one in the order they were listed.
void createMissingIndexes(Connection& db, const QString& schema,
                          const std::function<void(const QString&, int, int)>& before) {
    struct Index {
        QString name, table, sql;
    };
    std::vector<Index> indexes;
    {
        // The inner block finalizes the listing before any index is created, so no read of the
        // schema is still running while the schema changes.
        Statement list =
            prepare(db, QStringLiteral("SELECT name, tbl_name, sql FROM %1.sqlite_schema"
                                       " WHERE type = 'index' AND sql IS NOT NULL"
                                       " ORDER BY rowid")
                            .arg(quoteIdentifier(schema)));
        while (list.step())
            indexes.push_back({text(list.get(), 0), text(list.get(), 1), text(list.get(), 2)});
    }
    const QString main = QStringLiteral("main");
    std::erase_if(indexes, [&db, &main](const Index& index) {
        // The name is looked up without a type because indexes share one namespace with tables and
        // views; an existing object of another type would also make CREATE INDEX fail.
        return !findObject(db, main, index.name).isEmpty() ||
               findTable(db, main, index.table).isEmpty();
    });
    for (std::size_t made = 0; made < indexes.size(); ++made) {
        const Index& index = indexes[made];
        // The count covers the indexes tried so far, including those left out for breaking a
        // constraint: with three missing, the calls get 0, 1 and 2 of 3.
        if (before) before(index.name, int(made), int(indexes.size()));
        Transaction attempt(db);
        try {
            // SQLite stores the statement without a schema name, so the text read from the
            // attached file creates the index in main.
            db.execute(index.sql);
        } catch (const Error& e) {
            // Leaving the loop body by continue destroys the uncommitted guard, which undoes this
            // attempt alone. Any other error ends the whole run, while indexes committed before it
            // are not undone here.
            if (!isConstraintViolation(e)) throw;
            continue;
        }
        attempt.commit();
    }
}

// The primary key is not written here, as ADD COLUMN does not accept one; createTableSql adds it.
QString columnSql(const ColumnDefinition& column) {
    QString sql = quoteIdentifier(column.name);
    if (!column.declaredType.isEmpty()) sql += QLatin1Char(' ') + column.declaredType;
    if (!column.collation.isEmpty())
        sql += QStringLiteral(" COLLATE ") + quoteIdentifier(column.collation);
    if (column.notNull) sql += QStringLiteral(" NOT NULL");
    // The parentheses are needed because the schema gives the bare expression: a default such as
    // datetime('now') is valid SQL only inside them.
    if (!column.defaultValue.isEmpty())
        sql += QStringLiteral(" DEFAULT (") + column.defaultValue + QLatin1Char(')');
    return sql;
}

QString createTableSql(const TableDefinition& definition, const QString& schema,
                       const QString& name) {
    // The pointers refer into definition.columns, which stays unchanged here, so they can be
    // sorted and later compared by address.
    std::vector<const ColumnDefinition*> key;
    for (const ColumnDefinition& c : definition.columns)
        if (c.primaryKeyOrder > 0) key.push_back(&c);
    // Key order can differ from table order: columns a (order 2) and b (order 1) give PRIMARY KEY
    // ("b", "a").
    std::sort(key.begin(), key.end(), [](const ColumnDefinition* a, const ColumnDefinition* b) {
        return a->primaryKeyOrder < b->primaryKeyOrder;
    });
    // SQLite accepts AUTOINCREMENT only within the column's own declaration, right after PRIMARY
    // KEY. Every other key, even of one column, is written as a table constraint.
    const bool inlineKey = key.size() == 1 && key.front()->autoIncrement;

    QStringList parts;
    for (const ColumnDefinition& c : definition.columns)
        parts << columnSql(c) + (inlineKey && &c == key.front()
                                     ? QStringLiteral(" PRIMARY KEY AUTOINCREMENT")
                                     : QString());
    if (!key.empty() && !inlineKey) {
        QStringList names;
        for (const ColumnDefinition* c : key) names << c->name;
        parts << QStringLiteral("PRIMARY KEY (") + quotedList(names) + QLatin1Char(')');
    }
    // Table constraints must follow the last column in CREATE TABLE, so these are appended after
    // the column parts.
    for (const QStringList& unique : definition.uniques)
        parts << QStringLiteral("UNIQUE (") + quotedList(unique) + QLatin1Char(')');
    return QStringLiteral("CREATE TABLE ") + qualifiedName(schema, name) + QStringLiteral(" (") +
           parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString qualifiedName(const QString& schema, const QString& name) {
    return quoteIdentifier(schema) + QLatin1Char('.') + quoteIdentifier(name);
}

}  // namespace platform::db
