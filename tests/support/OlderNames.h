#pragma once

#include <QString>
#include <QStringList>
#include <utility>

#include "platform/db/Connection.h"
#include "platform/db/TableDefinition.h"
#include "platform/db/TableRebuild.h"
#include "platform/db/Transaction.h"

namespace testsupport {

// Gives the name columns of a company file the collation that files made before revision 5
// have, NOCASE (ASCII letters only), as a file not yet upgraded has them; rows, keys and
// indexes stay.
inline void giveNamesNoCase(const QString& path) {
    const std::pair<const char*, QStringList> tables[] = {
        {"UTILIZATORI", {QStringLiteral("NUME"), QStringLiteral("PAROLA")}},
        {"Vu_TER", {QStringLiteral("NUME")}},
        {"tmp_Ter", {QStringLiteral("NUME")}},
    };
    platform::db::Connection db(path);
    platform::db::Transaction transaction(db);
    for (const auto& [table, columns] : tables) {
        platform::db::TableDefinition shape =
            platform::db::readTableDefinition(db, QStringLiteral("main"), QLatin1String(table));
        QStringList sources;
        for (platform::db::ColumnDefinition& column : shape.columns) {
            sources << column.name;
            if (columns.contains(column.name)) column.collation = QStringLiteral("NOCASE");
        }
        platform::db::rebuildTable(db, shape, sources);
    }
    transaction.commit();
}

}  // namespace testsupport
