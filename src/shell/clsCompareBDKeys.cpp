// The keys of the upgrade: work tables without a primary key, auto-increment keys, the
// import partners' COD, and dropped indexes.
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/TableDefinition.h"
#include "platform/db/TableRebuild.h"
#include "shell/UpgradeFailure.h"
#include "shell/clsCompareBD.h"

namespace shell {

namespace {

using platform::db::ColumnDefinition;
using platform::db::TableDefinition;

// A new shape of a table, and the old column each new column takes its values from.
struct Reshape {
    TableDefinition shape;
    QStringList sources;
};

Reshape unchanged(const TableDefinition& table) {
    Reshape reshape{table, {}};
    for (const ColumnDefinition& column : table.columns) reshape.sources << column.name;
    return reshape;
}

void dropKey(Reshape& reshape) {
    for (ColumnDefinition& column : reshape.shape.columns) {
        column.primaryKeyOrder = 0;
        column.autoIncrement = false;
    }
}

enum class KeyPlace { Kept, First, Last };

// Makes `key` the table's INTEGER PRIMARY KEY AUTOINCREMENT column. An existing column stays in
// its place (or moves first or last) and keeps its values when asked; a missing one comes at the
// end (or first). Rows left without a value are numbered in their order.
void setAutoIncrementKey(Reshape& reshape, const QString& key, KeyPlace place, bool keepValues) {
    std::vector<ColumnDefinition>& columns = reshape.shape.columns;
    ColumnDefinition column{key, QStringLiteral("INTEGER"), QString(), false, QString(), 1, true};
    QString source;
    qsizetype position = static_cast<qsizetype>(columns.size());
    for (qsizetype i = 0; i < position; ++i) {
        if (columns[static_cast<std::size_t>(i)].name.compare(key, Qt::CaseInsensitive) != 0)
            continue;
        column.name = columns[static_cast<std::size_t>(i)].name;
        if (keepValues) source = reshape.sources.at(i);
        columns.erase(columns.begin() + i);
        reshape.sources.removeAt(i);
        position = i;
        break;
    }
    if (place == KeyPlace::First) position = 0;
    if (place == KeyPlace::Last) position = static_cast<qsizetype>(columns.size());
    columns.insert(columns.begin() + position, column);
    reshape.sources.insert(position, source);
}

}  // namespace

void clsCompareBD::DeletePK(Connection& db, const QString& table) {
    inRoutine(QStringLiteral("DeletePK"), [&] {
        const QString name = platform::db::findTable(db, kCompanySchema, table);
        if (name.isEmpty()) return;
        Reshape reshape = unchanged(platform::db::readTableDefinition(db, kCompanySchema, name));
        if (!reshape.shape.hasPrimaryKey()) return;
        dropKey(reshape);
        platform::db::rebuildTable(db, reshape.shape, reshape.sources);
    });
}

// Gives the table an auto-increment ID key. Without `renumber`, a table whose ID is already an
// auto-increment key is left alone, and a rebuilt one keeps the values of an existing ID. With
// `renumber` (vu_Casa, vu_Div), the table gets a fresh ID at every run, as the last column: an
// index named "ID" goes, the rows are numbered 1, 2, ... in their order and the counter starts
// again after the last of them. Runs inside the upgrade's transaction.
void clsCompareBD::CreatePK(Connection& db, const QString& table, bool renumber) {
    inRoutine(QStringLiteral("CreatePK"), [&] {
        const QString name = platform::db::findTable(db, kCompanySchema, table);
        if (name.isEmpty()) return;
        const QString key = QStringLiteral("ID");
        if (renumber) DeleteIDIndex(db, name, key);
        Reshape reshape = unchanged(platform::db::readTableDefinition(db, kCompanySchema, name));
        const ColumnDefinition* id = reshape.shape.column(key);
        if (!renumber && id && id->autoIncrement) return;
        dropKey(reshape);
        setAutoIncrementKey(reshape, key, renumber ? KeyPlace::Last : KeyPlace::Kept, !renumber);
        platform::db::rebuildTable(db, reshape.shape, reshape.sources);
        // The rebuild carries the old counter on; a fresh key starts after the rows it numbered.
        if (renumber)
            db.execute(QStringLiteral("UPDATE main.sqlite_sequence SET seq = (SELECT count(*) "
                                      "FROM %1) WHERE name = ?")
                           .arg(platform::db::qualifiedName(kCompanySchema, name)),
                       {name});
    });
}

void clsCompareBD::DeleteIDIndex(Connection& db, const QString& table, const QString& index) {
    inRoutine(QStringLiteral("DeleteIDIndex"), [&] {
        for (const platform::db::SchemaObject& dependent :
             platform::db::readTableDefinition(db, kCompanySchema, table).dependents) {
            if (dependent.type == QLatin1String("index") &&
                dependent.name.compare(index, Qt::CaseInsensitive) == 0) {
                db.execute(QStringLiteral("DROP INDEX ") +
                           platform::db::qualifiedName(kCompanySchema, dependent.name));
                return;
            }
        }
    });
}

// tmp_Ter, just made empty, numbers the partners it receives in its first column COD.
void clsCompareBD::numberImportPartners(Connection& db) {
    const QString name = platform::db::findTable(db, kCompanySchema, QStringLiteral("tmp_Ter"));
    if (name.isEmpty()) return;
    Reshape reshape = unchanged(platform::db::readTableDefinition(db, kCompanySchema, name));
    dropKey(reshape);
    setAutoIncrementKey(reshape, QStringLiteral("COD"), KeyPlace::First, false);
    platform::db::rebuildTable(db, reshape.shape, reshape.sources);
}

}  // namespace shell
