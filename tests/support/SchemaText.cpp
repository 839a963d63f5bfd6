/*
 * Writes the parts of a table definition as lines in the order the definition holds them. Nothing
 * is sorted, so two definitions with the same parts in another order give different texts.
 */
#include "support/SchemaText.h"

#include <QStringList>

namespace testsupport {

QString describeColumns(const platform::db::TableDefinition& table) {
    QStringList parts;
    for (const platform::db::ColumnDefinition& c : table.columns) {
        parts << QStringLiteral("%1 [%2] collate=%3 notnull=%4 default=%5 pk=%6 autoinc=%7")
                     .arg(c.name, c.declaredType, c.collation)
                     .arg(c.notNull)
                     .arg(c.defaultValue)
                     .arg(c.primaryKeyOrder)
                     .arg(c.autoIncrement);
    }
    return parts.join(QLatin1Char('\n'));
}

QString describeTable(const platform::db::TableDefinition& table) {
    QStringList parts{describeColumns(table)};
    for (const QStringList& unique : table.uniques)
        parts << QStringLiteral("unique ") + unique.join(QLatin1Char(','));
    // The SQL goes in just as the definition holds it, so a difference in spacing alone shows too.
    for (const platform::db::SchemaObject& d : table.dependents)
        parts << d.type + QLatin1Char(' ') + d.sql;
    return parts.join(QLatin1Char('\n'));
}

}  // namespace testsupport
