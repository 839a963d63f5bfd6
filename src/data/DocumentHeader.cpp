#include "data/DocumentHeader.h"

#include "platform/Error.h"
#include "platform/Variant.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace data {

void scrieAntetDocument(platform::db::Connection& db, const QString& tabel,
                        const QString& utilizator, const CampuriAntet& antet) {
    double curs = 0;
    if (!platform::parseRomanianNumber(antet.curs.trimmed(), &curs))
        throw platform::Error(platform::kErrTypeMismatch, QStringLiteral("Type mismatch"));
    const QString codVal = antet.lei ? QStringLiteral("LEI") : antet.codValuta;
    platform::db::Transaction transaction(db);
    const platform::db::Recordset rand =
        db.query(QStringLiteral("SELECT rowid FROM %1 WHERE UserName = ? COLLATE RO_NOCASE "
                                "ORDER BY rowid LIMIT 1")
                     .arg(tabel),
                 {utilizator});
    if (rand.eof()) {
        db.execute(QStringLiteral("INSERT INTO %1 (CODVAL, CURS, DOC, JURNAL, DATADOC, UserName) "
                                  "VALUES (?, ?, ?, ?, ?, ?)")
                       .arg(tabel),
                   {codVal, curs, antet.doc, antet.jurnal, antet.dataInr, utilizator});
    } else {
        db.execute(QStringLiteral("UPDATE %1 SET CODVAL = ?, CURS = ?, DOC = ?, JURNAL = ?, "
                                  "DATADOC = ?, UserName = ? WHERE rowid = ?")
                       .arg(tabel),
                   {codVal, curs, antet.doc.trimmed(), antet.jurnal, antet.dataInr, utilizator,
                    rand.value(0)});
    }
    transaction.commit();
}

void stergeDocument(platform::db::Connection& db, const QString& tabelLinii,
                    const QString& tabelAntet, const QString& utilizator) {
    platform::db::Transaction transaction(db);
    for (const QString& tabel : {tabelAntet, tabelLinii})
        db.execute(QStringLiteral("DELETE FROM %1 WHERE UserName = ? COLLATE RO_NOCASE").arg(tabel),
                   {utilizator});
    transaction.commit();
}

}  // namespace data
