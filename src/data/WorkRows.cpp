/*
 * Builds the statements on one user's document lines from the table name, the shared user
 * condition and bound values. Table and column names are joined into the text because SQL cannot
 * bind them.
 */
#include "data/WorkRows.h"

#include "data/DocumentHeader.h"
#include "platform/db/Connection.h"

namespace data {

LiniiDocument::LiniiDocument(platform::db::Connection& db, QString tabel, QString tabelAntet,
                             QString utilizator)
    : db_(db),
      tabel_(std::move(tabel)),
      tabelAntet_(std::move(tabelAntet)),
      utilizator_(std::move(utilizator)) {}

QString LiniiDocument::alUtilizatorului() {
    return QStringLiteral("UserName = ? COLLATE RO_NOCASE");
}

platform::db::Recordset LiniiDocument::ordonate(const QString& ordine) const {
    return db_.query(QStringLiteral("SELECT * FROM ") + tabel_ + QStringLiteral(" WHERE ") +
                         alUtilizatorului() + QStringLiteral(" ORDER BY ") + ordine,
                     {utilizator_});
}

void LiniiDocument::copiazaDocument(const QString& doc) {
    // Values bind in the order of their placeholders, the SET before the user condition. Once a
    // line has a non-empty text, a later call leaves it alone.
    db_.execute(QStringLiteral("UPDATE ") + tabel_ +
                    QStringLiteral(" SET DocExplicatie = ? WHERE DocExplicatie = '' AND ") +
                    alUtilizatorului(),
                {doc, utilizator_});
}

void LiniiDocument::stergeTot() { stergeDocument(db_, tabel_, tabelAntet_, utilizator_); }

}  // namespace data
