/*
 * Changes a table's structure by building a replacement beside it and swapping the two, for
 * changes that ALTER TABLE cannot make. The replacement is filled and its converted values checked
 * under a temporary name; then the old table is dropped, the new one renamed, and the counter,
 * indexes and triggers are put back. That order matters, since each step relies on what the one
 * before left in the schema. One transaction guard spans the whole swap, so an error in any step
 * undoes the earlier ones.
 */
#include "platform/db/TableRebuild.h"

#include <sqlite3.h>

#include <algorithm>

#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Handle.h"
#include "platform/db/Transaction.h"

namespace platform::db {

namespace {

// Renames a table without rewriting (and so without checking) the views and triggers that
// name it: the old table is gone at that moment, and the new one takes its name.
class LegacyAlterTable {
public:
    // The earlier setting is read before the flag is turned on, so the destructor leaves it on for
    // a connection that already had it on.
    explicit LegacyAlterTable(Connection& db)
        : db_(db), was_(db.scalar(QStringLiteral("PRAGMA legacy_alter_table")).toInt() != 0) {
        db_.execute(QStringLiteral("PRAGMA legacy_alter_table=ON"));
    }
    ~LegacyAlterTable() {
        if (was_) return;
        try {
            db_.execute(QStringLiteral("PRAGMA legacy_alter_table=OFF"));
        } catch (const Error&) {
            // The flag only relaxes checks of later renames; nothing to undo.
        }
    }
    LegacyAlterTable(const LegacyAlterTable&) = delete;
    LegacyAlterTable& operator=(const LegacyAlterTable&) = delete;

private:
    Connection& db_;
    bool was_;
};

QString unusedName(Connection& db, const QString& table) {
    const QString base = table + QStringLiteral(" rebuild");
    QString name = base;
    // Objects of any type count as taken. For table T the names tried are "T rebuild", "T
    // rebuild2", "T rebuild3" and so on.
    for (int n = 2; !findObject(db, QStringLiteral("main"), name).isEmpty(); ++n)
        name = base + QString::number(n);
    return name;
}

// Numeric affinity is not included, so checkConversions does not test columns that change to it.
bool numeric(Affinity affinity) {
    return affinity == Affinity::Integer || affinity == Affinity::Real;
}

void copyRows(Connection& db, const TableDefinition& old, const TableDefinition& shape,
              const QStringList& sources, const QString& target) {
    QStringList into;
    QStringList from;
    for (std::size_t i = 0; i < shape.columns.size(); ++i) {
        const QString& source = sources.at(static_cast<qsizetype>(i));
        if (source.isEmpty()) continue;
        // Without this check SQLite could take an unknown name in double quotes for a text literal
        // and fill the column with the name itself.
        if (!old.column(source))
            raiseError(SQLITE_ERROR, QStringLiteral("no such column: %1").arg(source));
        into << quoteIdentifier(shape.columns[i].name);
        from << quoteIdentifier(source);
    }
    if (into.isEmpty()) return;
    // All four values go into one arg() call, so a name that contains "%2" is not itself
    // substituted.
    db.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 ORDER BY rowid")
                   .arg(qualifiedName(QStringLiteral("main"), target),
                        into.join(QStringLiteral(", ")), from.join(QStringLiteral(", ")),
                        qualifiedName(QStringLiteral("main"), old.name)));
}

// The rows hold only numbers (or Null) in each column whose affinity became numeric.
void checkConversions(Connection& db, const TableDefinition& old, const TableDefinition& shape,
                      const QStringList& sources, const QString& target) {
    // Runs after the copy because inserting applies the new affinity: the text '12' becomes the
    // integer 12 in an INTEGER column, while 'abc' stays text and is caught. copyRows has already
    // proved that each named source exists, so old.column(source) is not null here. Columns that
    // keep their affinity are skipped, so text they already held does not stop a rebuild.
    for (std::size_t i = 0; i < shape.columns.size(); ++i) {
        const QString& source = sources.at(static_cast<qsizetype>(i));
        const Affinity affinity = affinityOf(shape.columns[i].declaredType);
        if (source.isEmpty() || !numeric(affinity) ||
            affinityOf(old.column(source)->declaredType) == affinity)
            continue;
        const Variant failed =
            db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE typeof(%2) NOT IN ('integer', 'real', "
                                     "'null') LIMIT 1")
                          .arg(qualifiedName(QStringLiteral("main"), target),
                               quoteIdentifier(shape.columns[i].name)));
        if (!failed.isNull()) raiseError(3421, QStringLiteral("Data type conversion error."));
    }
}

// The last number an auto-increment key gave, or Null.
Variant counter(Connection& db, const QString& table) {
    // SQLite creates sqlite_sequence with the first AUTOINCREMENT table; querying it before then
    // would fail.
    if (findTable(db, QStringLiteral("main"), QStringLiteral("sqlite_sequence")).isEmpty())
        return Variant::null();
    return db.scalar(QStringLiteral("SELECT seq FROM main.sqlite_sequence WHERE name = ?"),
                     {table});
}

// Numbers once given are not given again by the rebuilt table.
void keepCounter(Connection& db, const TableDefinition& shape, const QString& table,
                 const Variant& last) {
    const bool autoIncrement = std::any_of(
        shape.columns.begin(), shape.columns.end(),
        [](const ColumnDefinition& c) { return c.autoIncrement && c.primaryKeyOrder > 0; });
    if (last.isNull() || !autoIncrement) return;
    if (counter(db, table).isNull())
        db.execute(QStringLiteral("INSERT INTO main.sqlite_sequence (name, seq) VALUES (?, ?)"),
                   {table, last});
    else
        db.execute(
            QStringLiteral("UPDATE main.sqlite_sequence SET seq = max(seq, ?) WHERE name = ?"),
            {last, table});
}

void replaceTable(Connection& db, const TableDefinition& old, const TableDefinition& shape,
                  const QStringList& sources) {
    // Must be read before the drop, because DROP TABLE also removes the table's row from
    // sqlite_sequence.
    const Variant last = counter(db, old.name);
    const QString target = unusedName(db, old.name);
    db.execute(createTableSql(shape, QStringLiteral("main"), target));
    copyRows(db, old, shape, sources, target);
    checkConversions(db, old, shape, sources, target);
    // Dropping the old table removes its indexes and triggers too, which frees their names for the
    // dependents created below.
    db.execute(QStringLiteral("DROP TABLE ") + qualifiedName(QStringLiteral("main"), old.name));
    {
        LegacyAlterTable legacy(db);
        db.execute(
            QStringLiteral("ALTER TABLE %1 RENAME TO %2")
                .arg(qualifiedName(QStringLiteral("main"), target), quoteIdentifier(old.name)));
    }
    keepCounter(db, shape, old.name, last);
    // Runs after the rename because these statements refer to the table by its final name.
    for (const SchemaObject& dependent : shape.dependents) db.execute(dependent.sql);
}

}  // namespace

void rebuildTable(Connection& db, const TableDefinition& shape, const QStringList& sources) {
    // Sources and columns are matched by position, so the loops that index both lists depend on
    // equal lengths.
    if (sources.size() != static_cast<qsizetype>(shape.columns.size()))
        raiseError(SQLITE_MISUSE, QStringLiteral("one source per column expected"));
    const TableDefinition old = readTableDefinition(db, QStringLiteral("main"), shape.name);
    Transaction transaction(db);
    replaceTable(db, old, shape, sources);
    transaction.commit();
}

}  // namespace platform::db
