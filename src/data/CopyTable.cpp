/*
 * Recreates a table in a target schema from the definition of a source table, replacing one that
 * is already there. newShape first reduces the definition to its columns and at most a simple key;
 * CopyTable then drops, creates and, for a fixed set of names, fills the table. A missing source
 * ends in a message to the user and not in an error.
 */
#include "data/CopyTable.h"

#include <QStringList>

#include "controls/AfiseazaMesaj.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "platform/db/TableDefinition.h"

namespace data {

namespace {

using platform::db::ColumnDefinition;
using platform::db::TableDefinition;

const QString kKeyedTable = QStringLiteral("VU_TROW");
const QString kKeyColumn = QStringLiteral("NROW");

// The statement tables whose rows come with their definition.
const QStringList kTablesWithRows = {
    QStringLiteral("VU_FLST"),           QStringLiteral("VU_FORML"),
    QStringLiteral("VU_FROW"),           QStringLiteral("Randuri - Conturi"),
    QStringLiteral("Randuri - Perechi"), QStringLiteral("Randuri - Randuri"),
};

// The source's columns; the only key is an auto-increment one, or NROW for VU_TROW.
TableDefinition newShape(const TableDefinition& source, const QString& newTable) {
    // Only the name and columns are set, so whatever else the source definition holds is not
    // carried over.
    TableDefinition shape;
    shape.name = newTable;
    shape.columns = source.columns;
    const bool keyedByRow = newTable == kKeyedTable;
    for (ColumnDefinition& column : shape.columns) {
        const bool key = keyedByRow ? column.name.compare(kKeyColumn, Qt::CaseInsensitive) == 0
                                    : column.autoIncrement;
        // Every other key mark is cleared: a source keyed on two plain columns gives a table
        // without a key.
        column.primaryKeyOrder = key ? 1 : 0;
        // Auto-increment survives only on the key, as SQLite allows it nowhere else.
        column.autoIncrement = key && column.autoIncrement;
    }
    // Reached when the source of a VU_TROW copy has no NROW column.
    if (keyedByRow && !shape.hasPrimaryKey())
        throw platform::Error(1, QStringLiteral("no such column: ") + kKeyColumn,
                              QStringLiteral("CopyTable"));
    return shape;
}

}  // namespace

void CopyTable(const QString& sourceTable, const QString& newTable, platform::db::Connection& db,
               const QString& sourceSchema, const QString& targetSchema) {
    if (platform::db::findTable(db, sourceSchema, sourceTable).isEmpty()) {
        controls::AfiseazaMesaj(
            QStringLiteral("Table: ") + sourceTable + QStringLiteral(" nu exista "),
            platform::kMsgExclamation);
        return;
    }
    // Comes before the drop, so an error in reading or shaping the definition leaves the old
    // target table in place.
    const TableDefinition shape =
        newShape(platform::db::readTableDefinition(db, sourceSchema, sourceTable), newTable);
    const QString target = platform::db::findTable(db, targetSchema, newTable);
    if (!target.isEmpty())
        db.execute(QStringLiteral("DROP TABLE ") +
                   platform::db::qualifiedName(targetSchema, target));
    db.execute(platform::db::createTableSql(shape, targetSchema, newTable));
    if (kTablesWithRows.contains(newTable)) {
        // OR IGNORE skips a row that repeats a key and goes on with the rest. SELECT * matches
        // columns by position, which holds because the shape keeps the source's column order.
        db.execute(QStringLiteral("INSERT OR IGNORE INTO %1 SELECT * FROM %2")
                       .arg(platform::db::qualifiedName(targetSchema, newTable),
                            platform::db::qualifiedName(sourceSchema, newTable)));
    }
}

}  // namespace data
