/*
 * Stores pairs of total rows and keeps the GetValoarePozitiva flag of their rows in step. The flag
 * lives on the rows and not on the pair, so adding, changing or deleting a pair writes both tables
 * and must do so in one transaction. The form's pairs and the rows that can be chosen are read
 * separately, and pairRefusal judges typed numbers without touching the database.
 */
#include "statements/DesignerPairs.h"

#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "statements/StepError.h"

namespace statements {

const QString kAlegetiDouaRanduri = QStringLiteral("Trebuie sa alegeti 2 randuri!");
const QString kRanduriDiferite = QStringLiteral("Randurile trebuie sa fie diferite!");
const QString kSelectatiRandurile = QStringLiteral("Trebuie sa selectati randurile!");
const QString kSelectatiPereche = QStringLiteral("Va rog selectati o pereche de randuri!");

namespace {

void setFlags(platform::db::Connection& db, std::int64_t idFirst, std::int64_t idSecond,
              bool flag) {
    // Both rows are written in one statement, with -1 for yes and 0 for no, as the link signs are
    // stored.
    db.execute(QStringLiteral("UPDATE VU_FROW SET GetValoarePozitiva = ? WHERE ID_Row IN (?, ?)"),
               {flag ? -1 : 0, idFirst, idSecond});
}

// The last step of a save: the new rows flagged and the save committed.
void setFlagsAndCommit(platform::db::Connection& db, platform::db::Transaction& transaction,
                       std::int64_t idFirst, std::int64_t idSecond) {
    // The flags and the commit share one step, so a failure of either is reported as 410. The
    // transaction must be the one the caller opened around its own change.
    atLine(410, [&] {
        setFlags(db, idFirst, idSecond, true);
        transaction.commit();
    });
}

}  // namespace

std::vector<RowPair> formPairs(platform::db::Connection& db, int code) {
    std::vector<RowPair> pairs;
    // The form is matched on the first row only, so a pair whose second row lies in another form
    // is listed under the first row's form. The inner joins drop a pair when either of its rows no
    // longer exists.
    for (auto r = db.query(QStringLiteral("SELECT p.ID_Asociere, u.NRow, d.NRow, p.ID_RowUnu, "
                                          "p.ID_RowDoi FROM \"Randuri - Perechi\" p "
                                          "INNER JOIN VU_FROW u ON p.ID_RowUnu = u.ID_Row "
                                          "INNER JOIN VU_FROW d ON p.ID_RowDoi = d.ID_Row "
                                          "WHERE u.CODE = ? ORDER BY p.ID_Asociere"),
                           {code});
         !r.eof(); r.moveNext())
        pairs.push_back({r.value(0).toInt64(), r.value(1).textOrEmpty(), r.value(2).textOrEmpty(),
                         r.value(3).toInt64(), r.value(4).toInt64()});
    return pairs;
}

std::vector<PairableRow> pairableRows(platform::db::Connection& db, int code) {
    std::vector<PairableRow> rows;
    for (auto r = db.query(QStringLiteral("SELECT NRow, ID_Row FROM VU_FROW WHERE CODE = ? AND "
                                          "TRow = 'T' AND NRow IS NOT NULL ORDER BY NRow_INT"),
                           {code});
         !r.eof(); r.moveNext())
        rows.push_back({r.value(0).textOrEmpty(), r.value(1).toInt64()});
    return rows;
}

PairRefusal pairRefusal(const QString& first, const QString& second, bool firstListed,
                        bool secondListed) {
    // The order decides the message: two empty texts are also equal and would otherwise be
    // reported as the same row. Numbers are compared as text, so "5" and "05" are different here
    // and are left to the listed test.
    if (first.isEmpty() || second.isEmpty()) return PairRefusal::MissingRow;
    if (first == second) return PairRefusal::SameRow;
    if (!firstListed || !secondListed) return PairRefusal::UnlistedRow;
    return PairRefusal::None;
}

std::int64_t addPair(platform::db::Connection& db, std::int64_t idFirst, std::int64_t idSecond) {
    // Opened inside atLine, so that a failure to start the transaction is reported under the same
    // step as the insert.
    platform::db::Transaction transaction =
        atLine(200, [&] { return platform::db::Transaction(db); });
    const std::int64_t id = atLine(200, [&] {
        db.execute(QStringLiteral("INSERT INTO \"Randuri - Perechi\" (ID_RowUnu, ID_RowDoi) "
                                  "VALUES (?, ?)"),
                   {idFirst, idSecond});
        // Read straight after the insert, before the flag update runs on the same connection.
        return db.lastInsertId();
    });
    setFlagsAndCommit(db, transaction, idFirst, idSecond);
    return id;
}

void changePair(platform::db::Connection& db, const RowPair& pair, std::int64_t idFirst,
                std::int64_t idSecond) {
    platform::db::Transaction transaction =
        atLine(320, [&] { return platform::db::Transaction(db); });
    atLine(320, [&] {
        db.execute(QStringLiteral("UPDATE \"Randuri - Perechi\" SET ID_RowUnu = ?, ID_RowDoi = ? "
                                  "WHERE ID_Asociere = ?"),
                   {idFirst, idSecond, pair.id});
    });
    // The old flags must be cleared before the new ones are set, because a row may be in both.
    // Changing pair (4, 7) to (4, 9) sets 4 and 7 to 0, then 4 and 9 to -1; in the opposite order
    // row 4 would end without its flag.
    atLine(330, [&] { setFlags(db, pair.idFirst, pair.idSecond, false); });
    setFlagsAndCommit(db, transaction, idFirst, idSecond);
}

void deletePair(platform::db::Connection& db, const RowPair& pair) {
    platform::db::Transaction transaction(db);
    db.execute(QStringLiteral("DELETE FROM \"Randuri - Perechi\" WHERE ID_Asociere = ?"),
               {pair.id});
    // The rows are taken from the pair passed in and not read again, so it must hold the pair as
    // it is stored.
    setFlags(db, pair.idFirst, pair.idSecond, false);
    transaction.commit();
}

void deleteRowPairs(platform::db::Connection& db, std::int64_t idRow) {
    // Must run before the deletion, since it finds the rows through the pairs. The union takes
    // both sides: for row 5 in pairs (5, 8) and (2, 5), the first part gives 5 and 2, the second 8
    // and 5, so rows 2, 5 and 8 are cleared.
    db.execute(QStringLiteral("UPDATE VU_FROW SET GetValoarePozitiva = 0 WHERE ID_Row IN (SELECT "
                              "ID_RowUnu FROM \"Randuri - Perechi\" WHERE ID_RowUnu = ? OR "
                              "ID_RowDoi = ? UNION SELECT ID_RowDoi FROM \"Randuri - Perechi\" "
                              "WHERE ID_RowUnu = ? OR ID_RowDoi = ?)"),
               {idRow, idRow, idRow, idRow});
    db.execute(QStringLiteral("DELETE FROM \"Randuri - Perechi\" WHERE ID_RowUnu = ? OR "
                              "ID_RowDoi = ?"),
               {idRow, idRow});
}

}  // namespace statements
