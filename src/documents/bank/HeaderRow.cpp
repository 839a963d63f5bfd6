/*
 * Restores and stores the header of the bank document a user is typing, and finds the journal and
 * currency entries that go with it. Reading starts from the initial state and replaces a field
 * only when the stored row holds something usable for it, so a missing row or an empty column
 * leaves the default. Reading and writing go through the shared data:: functions on the same
 * vu_Banc2.
 */
#include "documents/bank/HeaderRow.h"

#include "data/DocumentHeader.h"
#include "data/OpenLines.h"
#include "documents/bank/Cells.h"
#include "platform/Variant.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

using platform::Variant;

namespace bank {

AntetBanca citesteAntet(platform::db::Connection& db, const QString& utilizator, bool areLinii,
                        const QDate& azi) {
    AntetBanca antet;
    antet.dataInr = azi;
    const platform::db::Recordset rand =
        data::citesteAntetDocument(db, QStringLiteral("vu_Banc2"), utilizator);
    if (rand.eof()) return antet;
    const QString codVal = rand[QStringLiteral("CODVAL")].textOrEmpty();
    // The comparison is exact: a stored "lei" in small letters restores as a currency document
    // with that code.
    if (!codVal.isEmpty() && codVal != kLei) {
        antet.lei = false;
        antet.codValuta = codVal;
    }
    antet.doc = rand[QStringLiteral("DOC")].textOrEmpty();
    const QString jurnal = rand[QStringLiteral("JURNAL")].textOrEmpty();
    // Trimming serves the test alone; a code with blanks around it is restored as stored.
    if (!jurnal.trimmed().isEmpty()) antet.jurnal = jurnal;
    const Variant dataDoc = rand[QStringLiteral("DATADOC")];
    if (areLinii && dataDoc.isDate()) antet.dataInr = dataDoc.toDate();
    const QString curs = rand[QStringLiteral("CURS")].textOrEmpty();
    if (!curs.isEmpty()) antet.curs = curs;
    return antet;
}

void SalvareTemporara(platform::db::Connection& db, const QString& utilizator,
                      const CampuriAntet& antet) {
    data::scrieAntetDocument(db, QStringLiteral("vu_Banc2"), utilizator, antet);
}

std::optional<QString> intrareJurnal(platform::db::Connection& db, const QString& cod) {
    const platform::db::Recordset rand =
        db.query(QStringLiteral("SELECT ifnull(COD, '') || '-' || ifnull(TITLU, '') FROM Vu_JUR "
                                "WHERE COD = ? ORDER BY rowid LIMIT 1"),
                 {cod});
    if (rand.eof()) return std::nullopt;
    return rand.value(0).toText();
}

std::optional<QString> intrareJurnalInitial(platform::db::Connection& db, bool lei,
                                            const QString& contBanca) {
    // Rank 0: the account is the root itself; 1: under the root; 2: any other account. A lei
    // document goes up the ranks and up the accounts, a currency document down both.
    const QString rang = QStringLiteral(
        "CASE WHEN ifnull(CONT, '') = ? THEN 0 WHEN ifnull(CONT, '') LIKE ? ESCAPE '\\' THEN 1 "
        "ELSE 2 END");
    // `sens` follows both the rank and the account, while COD stays ascending. With the root 5121,
    // the accounts 5121, 51211 and 5311 rank 0, 1 and 2: a lei document takes 5121, a currency
    // document 5311.
    const QString sens = lei ? QString() : QStringLiteral(" DESC");
    // Both "?" come in with `rang`, so the values follow its order: the root itself, then its LIKE
    // pattern.
    const platform::db::Recordset rand =
        db.query(QStringLiteral("SELECT ifnull(COD, '') || '-' || ifnull(TITLU, '') FROM Vu_JUR "
                                "WHERE upper(TIP) = 'B' ORDER BY %1%2, ifnull(CONT, '')%2, COD "
                                "LIMIT 1")
                     .arg(rang, sens),
                 {contBanca, data::tiparPrefix(contBanca)});
    if (rand.eof()) return std::nullopt;
    return rand.value(0).toText();
}

int pozitieValuta(const QStringList& lista, const QString& codValuta) {
    // Letter case counts, and the code must match in full: "EUR" finds "EUR-Euro", "eur" does not.
    for (int i = 0; i < lista.size(); ++i)
        if (lista[i].left(3) == codValuta) return i;
    return -1;
}

}  // namespace bank
