/*
 * Computes the next number as the Max of the column that numberedColumn picks for the table, plus
 * one. Nothing is reserved: two calls without an insert between them give the same number.
 */
#include "data/Numbering.h"

#include "data/LoginState.h"
#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/TableDefinition.h"

namespace data {

namespace {

constexpr long kErrNoSuchTable = 1;

// Names compare exactly, so another letter case of vu_linii would fall through to COD.
QString numberedColumn(const QString& table) {
    if (table == QLatin1String("vu_linii")) return QStringLiteral("NDI");
    if (table == QLatin1String("vu_Banca") || table == QLatin1String("vu_Casa") ||
        table == QLatin1String("vu_Div"))
        return QStringLiteral("NRLINIE");
    return QStringLiteral("COD");
}

}  // namespace

long GetUrmatorulNumar(const QString& table) {
    platform::db::Connection company(platform::db::pathFromConnectionString(StrConexiune));
    if (!company.hasTable(table))
        throw platform::Error(kErrNoSuchTable, QStringLiteral("no such table: ") + table);
    const platform::Variant largest =
        company.scalar(QStringLiteral("SELECT Max(%1) FROM %2")
                           .arg(platform::db::quoteIdentifier(numberedColumn(table)),
                                platform::db::quoteIdentifier(table)));
    // Max over an empty table is Null; with 1, 2 and 5 present the result is 6, gaps staying
    // unfilled.
    return largest.isNull() ? 1 : static_cast<long>(largest.toInt64()) + 1;
}

}  // namespace data
