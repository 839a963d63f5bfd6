/*
 * Builds and runs the SQL behind a journal grid, taking the table and the fields from its
 * MachetaGrila. Table and field names go into the statement text, while the user's name is bound
 * as a parameter. Reading and numbering share one sort order, so NRC follows the rows as
 * displayed.
 */
#include "vat/journals/JournalGridRules.h"

#include <QStringList>
#include <algorithm>

#include "platform/db/Recordset.h"

namespace vat {

namespace {

// ID comes last to break ties between rows of equal DATA and NDP, which keeps the numbering
// repeatable.
const QLatin1String kOrdine("DATA, NDP, ID");

// The grid's totals fields that its table has.
QStringList campuriTotalTabel(platform::db::Connection& db, const MachetaGrila& m) {
    const std::vector<platform::db::ColumnInfo> coloane = db.columns(m.tabel);
    QStringList campuri;
    for (const QString& camp : m.totaluri)
        if (std::any_of(coloane.begin(), coloane.end(), [&](const platform::db::ColumnInfo& c) {
                return c.name.compare(camp, Qt::CaseInsensitive) == 0;
            }))
            campuri << camp;
    return campuri;
}

}  // namespace

InterogareSql interogareGrila(const MachetaGrila& m, const QString& utilizator) {
    return {
        QStringLiteral("SELECT * FROM %1 WHERE UTILIZATOR = ? ORDER BY %2").arg(m.tabel, kOrdine),
        {platform::Variant(utilizator)}};
}

std::map<QString, double> totaluriJurnal(platform::db::Connection& db, const MachetaGrila& m,
                                         const QString& utilizator) {
    const QStringList campuri = campuriTotalTabel(db, m);
    // The count takes column 0, so the sum of campuri[i] is read at i + 1. It also tells a user
    // without rows from one whose sums are 0, as the aggregate query returns one row in both
    // cases.
    QStringList sume{QStringLiteral("count(*)")};
    for (const QString& camp : campuri) sume << QStringLiteral("COALESCE(SUM(%1), 0)").arg(camp);
    const platform::db::Recordset r =
        db.query(QStringLiteral("SELECT %1 FROM %2 WHERE UTILIZATOR = ?")
                     .arg(sume.join(QStringLiteral(", ")), m.tabel),
                 {utilizator});
    std::map<QString, double> totaluri;
    if (r.value(0).toDouble() == 0) return totaluri;
    for (int i = 0; i < campuri.size(); ++i) totaluri[campuri[i]] = r.value(i + 1).toDouble();
    return totaluri;
}

void renumeroteazaJurnal(platform::db::Connection& db, const MachetaGrila& m,
                         const QString& utilizator) {
    // The outer UPDATE has no user filter of its own; the join on ID confines it to the numbered
    // rows, so an ID must be unique across all users.
    db.execute(QStringLiteral("UPDATE %1 SET NRC = n.Nr FROM (SELECT ID, row_number() OVER"
                              " (ORDER BY %2) AS Nr FROM %1 WHERE UTILIZATOR = ?) AS n"
                              " WHERE %1.ID = n.ID")
                   .arg(m.tabel, kOrdine),
               {utilizator});
}

QString antetPagina(const QString& firma, const MachetaGrila& m, const QString& perioada) {
    return firma + QStringLiteral(" - Perioada") + m.separatorPerioada + perioada;
}

}  // namespace vat
