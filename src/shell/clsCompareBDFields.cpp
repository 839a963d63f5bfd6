// The comparison of a company table with the template's table of the same name.
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/TableDefinition.h"
#include "platform/db/TableRebuild.h"
#include "shell/UpgradeFailure.h"
#include "shell/clsCompareBD.h"

namespace shell {

namespace {

using platform::db::ColumnDefinition;
using platform::db::Connection;
using platform::db::TableDefinition;

// True when comparing `column` with `collation` would make two rows equal under a unique key
// that holds it ("ŞTEFAN SRL" and "Ștefan SRL" under RO_NOCASE).
bool collationJoinsKeys(Connection& db, const TableDefinition& table, const QString& column,
                        const QString& collation) {
    // The unique indexes include those SQLite made for UNIQUE constraints.
    for (const platform::db::IndexInfo& index : db.indexes(table.name)) {
        if (!index.unique || !index.columns.contains(column, Qt::CaseInsensitive)) continue;
        QStringList terms;
        for (const QString& field : index.columns)
            terms << platform::db::quoteIdentifier(field) +
                         (field.compare(column, Qt::CaseInsensitive) == 0
                              ? QStringLiteral(" COLLATE ") +
                                    (collation.isEmpty() ? QStringLiteral("BINARY") : collation)
                              : QString());
        const QString sql = QStringLiteral("SELECT 1 FROM %1 GROUP BY %2 HAVING count(*) > 1")
                                .arg(platform::db::qualifiedName(kCompanySchema, table.name),
                                     terms.join(QStringLiteral(", ")));
        if (!db.scalar(sql).isNull()) return true;
    }
    return false;
}

}  // namespace

// Columns that differ take the template's declaration in one rebuild of the table, which keeps
// the company's column order, its other columns, keys and indexes; missing columns come at the
// end.
void clsCompareBD::CompareTables(Connection& db, const QString& templateTable,
                                 const QString& companyTable) {
    TableDefinition templateDefinition;
    TableDefinition company;
    inRoutine(QStringLiteral("CompareTables"), [&] {
        templateDefinition =
            platform::db::readTableDefinition(db, QStringLiteral("tpl"), templateTable);
        company = platform::db::readTableDefinition(db, kCompanySchema, companyTable);
    });
    QStringList sources;
    for (const ColumnDefinition& column : company.columns) sources << column.name;

    bool rebuild = false;
    std::vector<const ColumnDefinition*> missing;
    for (const ColumnDefinition& column : templateDefinition.columns) {
        ColumnDefinition* companyColumn = company.column(column.name);
        if (!companyColumn) {
            missing.push_back(&column);
            continue;
        }
        const QString collation = companyColumn->collation;
        rebuild = CompareFields(column, *companyColumn) || rebuild;
        // Values told apart today stay apart: the column keeps its collation until they differ
        // under the new one, and a later upgrade changes it then.
        if (companyColumn->collation != collation) {
            bool joins = false;
            inRoutine(QStringLiteral("CompareFields"), [&] {
                joins = collationJoinsKeys(db, company, column.name, companyColumn->collation);
            });
            if (joins) companyColumn->collation = collation;
        }
    }
    if (rebuild) ModifyField(db, company, sources);
    for (const ColumnDefinition* column : missing) AddField(db, company.name, *column);
}

// True when the company column must be rebuilt: its NOT NULL, affinity or collation differs, or
// its size is smaller. It then takes the template's declaration, but for a larger size of the
// same affinity, which stays.
bool clsCompareBD::CompareFields(const ColumnDefinition& templateColumn,
                                 ColumnDefinition& companyColumn) {
    const bool retyped = platform::db::affinityOf(templateColumn.declaredType) !=
                         platform::db::affinityOf(companyColumn.declaredType);
    const bool narrower = platform::db::declaredSize(companyColumn.declaredType) <
                          platform::db::declaredSize(templateColumn.declaredType);
    const bool recollated =
        templateColumn.collation.compare(companyColumn.collation, Qt::CaseInsensitive) != 0;
    if (!retyped && !narrower && !recollated && templateColumn.notNull == companyColumn.notNull)
        return false;
    if (retyped || narrower) companyColumn.declaredType = templateColumn.declaredType;
    companyColumn.collation = templateColumn.collation;
    companyColumn.notNull = templateColumn.notNull;
    companyColumn.defaultValue = templateColumn.defaultValue;
    return true;
}

void clsCompareBD::ModifyField(Connection& db, const TableDefinition& shape,
                               const QStringList& sources) {
    inRoutine(QStringLiteral("ModifyField"),
              [&] { platform::db::rebuildTable(db, shape, sources); });
}

// The column joins the table without key. The branch flag of the parameters, new, is set.
void clsCompareBD::AddField(Connection& db, const QString& table,
                            const ColumnDefinition& templateColumn) {
    inRoutine(QStringLiteral("AddField"), [&] {
        const QString qualified = platform::db::qualifiedName(kCompanySchema, table);
        db.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
                       .arg(qualified, platform::db::columnSql(templateColumn)));
        if (table.compare(QLatin1String("vu_PAR"), Qt::CaseInsensitive) == 0 &&
            templateColumn.name.compare(QLatin1String("CODSucursalaInNote"), Qt::CaseInsensitive) ==
                0) {
            db.execute(QStringLiteral("UPDATE %1 SET %2 = -1")
                           .arg(qualified, platform::db::quoteIdentifier(templateColumn.name)));
        }
    });
}

}  // namespace shell
