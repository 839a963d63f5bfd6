/*
 * Takes a table's indexes out of SQLite's catalogue, runs the fill and replays their saved
 * statements.
 */
#include "Indexes.h"

#include <QStringList>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableDefinition.h"

namespace bench {

void withoutIndexes(platform::db::Connection& connection, const QString& table,
                    const std::function<void()>& fill) {
    // Indexes that SQLite makes itself for UNIQUE or PRIMARY KEY have no sql and cannot be
    // dropped, so they stay.
    auto indexes = connection.query(
        QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND "
                       "tbl_name = ? COLLATE NOCASE AND sql IS NOT NULL ORDER BY name"),
        {table});
    QStringList definitions;
    for (; !indexes.eof(); indexes.moveNext()) {
        // Kept before the drop, which removes the definition from the catalogue.
        definitions << indexes.value(1).toText();
        connection.execute(QStringLiteral("DROP INDEX ") +
                           platform::db::quoteIdentifier(indexes.value(0).toText()));
    }
    fill();
    for (const QString& definition : definitions) connection.execute(definition);
}

}  // namespace bench
