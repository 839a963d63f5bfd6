/*
 * Reads, stores and deletes the rows that a user's unfinished document has in the database.
 * Reading and storing pick the same row, the lowest rowid whose UserName matches, so what is
 * stored is what is read back. Storing and deleting each run in one transaction, committed as the
 * last step. Table names are spliced into the SQL text, while values are bound.
 */
#include "data/DocumentHeader.h"

#include <QStringList>

#include "controls/Rate.h"
#include "platform/Error.h"
#include "platform/Variant.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace data {

platform::db::Recordset citesteAntetDocument(platform::db::Connection& db, const QString& tabel,
                                             const QString& utilizator) {
    return db.query(
        QStringLiteral("SELECT * FROM ") + tabel +
            QStringLiteral(" WHERE UserName = ? COLLATE RO_NOCASE ORDER BY rowid LIMIT 1"),
        {utilizator});
}

void scrieAntetDocument(platform::db::Connection& db, const QString& tabel,
                        const QString& utilizator, const CampuriAntet& antet) {
    // The rate is checked before the transaction starts, so a bad one leaves nothing to undo.
    const std::optional<double> curs = controls::rateNumber(antet.curs);
    if (!curs) throw platform::Error(platform::kErrTypeMismatch, QStringLiteral("Type mismatch"));
    // coloane and valori run in parallel, so an addition to one needs its partner in the other;
    // DOC must stay third, since the update rewrites valori[2].
    QStringList coloane = {QStringLiteral("CODVAL"),  QStringLiteral("CURS"),
                           QStringLiteral("DOC"),     QStringLiteral("JURNAL"),
                           QStringLiteral("DATADOC"), QStringLiteral("UserName")};
    platform::db::Params valori = {antet.lei ? QStringLiteral("LEI") : antet.codValuta,
                                   *curs,
                                   antet.doc,
                                   antet.jurnal,
                                   antet.dataInr,
                                   utilizator};
    if (antet.dataScadenta) {
        coloane << QStringLiteral("DATASCAD");
        valori.emplace_back(*antet.dataScadenta);
    }
    if (antet.tvaInc) {
        coloane << QStringLiteral("TVAINC");
        valori.emplace_back(*antet.tvaInc);
    }
    platform::db::Transaction transaction(db);
    const platform::db::Recordset rand =
        db.query(QStringLiteral("SELECT rowid FROM %1 WHERE UserName = ? COLLATE RO_NOCASE "
                                "ORDER BY rowid LIMIT 1")
                     .arg(tabel),
                 {utilizator});
    if (rand.eof()) {
        // Six columns give one "?" and five repeats of ", ?".
        db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (?%3)")
                       .arg(tabel, coloane.join(QStringLiteral(", ")),
                            QStringLiteral(", ?").repeated(coloane.size() - 1)),
                   valori);
    } else {
        valori[2] = antet.doc.trimmed();
        // The rowid is bound last, for the marker in WHERE; the join leaves the last column
        // without its marker, which the pattern supplies.
        valori.emplace_back(rand.value(0));
        db.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                       .arg(tabel, coloane.join(QStringLiteral(" = ?, "))),
                   valori);
    }
    transaction.commit();
}

void stergeDocument(platform::db::Connection& db, const QString& tabelLinii,
                    const QString& tabelAntet, const QString& utilizator) {
    platform::db::Transaction transaction(db);
    // Removes every row of the user, not just the first one that reading and storing use.
    for (const QString& tabel : {tabelAntet, tabelLinii})
        db.execute(QStringLiteral("DELETE FROM %1 WHERE UserName = ? COLLATE RO_NOCASE").arg(tabel),
                   {utilizator});
    transaction.commit();
}

}  // namespace data
