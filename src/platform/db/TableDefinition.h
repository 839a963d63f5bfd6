#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace platform::db {

class Connection;

// SQLite's type affinity of a declared column type.
enum class Affinity { Integer, Text, Blob, Real, Numeric };
Affinity affinityOf(const QString& declaredType);

// The size written in a declared type: "TEXT(16)" gives 16. A type without one is unlimited,
// which is larger than any number.
inline constexpr std::int64_t kUnlimitedSize = std::numeric_limits<std::int64_t>::max();
std::int64_t declaredSize(const QString& declaredType);

struct ColumnDefinition {
    QString name;
    QString declaredType;  // as written, e.g. "TEXT(16)"; empty when none
    QString collation;     // empty for the default, BINARY
    bool notNull = false;
    QString defaultValue;     // SQL text of the default, empty when none
    int primaryKeyOrder = 0;  // position in the primary key from 1; 0 when not in it
    bool autoIncrement = false;
};

// A table, an index or a trigger, with the statement that created it.
struct SchemaObject {
    QString type;
    QString name;
    QString sql;
};

struct TableDefinition {
    QString name;
    std::vector<ColumnDefinition> columns;  // in the table's order
    std::vector<QStringList> uniques;       // UNIQUE constraints, each with its columns in order
    std::vector<SchemaObject> dependents;   // explicit indexes and triggers of the table

    // The column of that name, without regard to letter case; null when none.
    ColumnDefinition* column(const QString& name);
    const ColumnDefinition* column(const QString& name) const;
    bool hasPrimaryKey() const;
};

// The definition of a table of schema ("main" or an attached alias), found without regard to
// letter case. Raises an error when there is no such table.
TableDefinition readTableDefinition(Connection& db, const QString& schema, const QString& table);

// The objects of one type ("table", "view") of schema in the order they were created, SQLite's
// own tables left out.
std::vector<SchemaObject> schemaObjects(Connection& db, const QString& schema, const QString& type);

// The stored name of the object named `name` (letter case ignored) in schema, of the given
// type or, with an empty type, of any; empty when there is none.
QString findObject(Connection& db, const QString& schema, const QString& name,
                   const QString& type = QString());
inline QString findTable(Connection& db, const QString& schema, const QString& name) {
    return findObject(db, schema, name, QStringLiteral("table"));
}

// Makes in main each index of schema (an attached file) that main lacks, on a table main has,
// unless another object has its name; `before`, when given, is told each index's name before it
// is made, with how many were made before it of how many are missing. Each is made in its own
// savepoint: a unique index that main's rows break is left out, and the rows stay as they are.
void createMissingIndexes(Connection& db, const QString& schema,
                          const std::function<void(const QString&, int, int)>& before = {});

// The declaration of a column as ADD COLUMN takes it: name, type, collation, NOT NULL, default.
QString columnSql(const ColumnDefinition& column);
// CREATE TABLE of the columns, primary key and UNIQUE constraints of a definition, under another
// name in schema. A single-column key with the auto-increment attribute is written
// INTEGER PRIMARY KEY AUTOINCREMENT.
QString createTableSql(const TableDefinition& definition, const QString& schema,
                       const QString& name);

// "schema"."name", each part quoted.
QString qualifiedName(const QString& schema, const QString& name);
// "name" with embedded quotes doubled.
QString quoteIdentifier(const QString& name);

}  // namespace platform::db
