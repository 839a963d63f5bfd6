/*
 * Creates, resets, counts and sums rows in two SQLite tables, one keyed by user name and one
 * shared. Routines that write open a transaction before their first statement, so a test for
 * existing rows and the insert that depends on it stay together. The rows are generated in SQL by
 * a recursive counter. Deleting and re-inserting may change the rowids that the two grid queries
 * return as keys.
 */
#include "vat/declarations/DeclarationRows.h"

#include "controls/Amount.h"
#include "platform/Rounding.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace vat::declarations {

const QString kSqlSumeUtilizator =
    QStringLiteral("SELECT rowid, NR, VALOARE FROM VU_LDECIMP WHERE USERNAME = ? ORDER BY NR");
const QString kSqlPlati = QStringLiteral(
    "SELECT rowid, \"Index\", ID_Index, Data, Valoare FROM VU_tmp_IMPOZIT ORDER BY \"Index\"");

namespace {

// Neither deletes, checks nor opens a transaction: both callers hold one and have made sure the
// user has no rows, or each NR would be added a second time.
void insereazaSume(platform::db::Connection& db, const QString& utilizator) {
    // The bound is tested before adding 1, so with 34 the row 33 still yields 34 and 34 yields
    // nothing.
    db.execute(QStringLiteral("WITH RECURSIVE n(nr) AS (SELECT 1 UNION ALL SELECT nr + 1 FROM n "
                              "WHERE nr < ?) "
                              "INSERT INTO VU_LDECIMP (NR, VALOARE, USERNAME) "
                              "SELECT nr, 0, ? FROM n ORDER BY nr"),
               {kLiniiDeclaratie, utilizator});
}

}  // namespace

QString intrebareInitializareSume(platform::db::Connection& db, const QString& utilizator) {
    // An amount such as 0.001 rounds to 0 bani and is not counted, so it alone asks no question.
    int cuSuma = 0;
    for (platform::db::Recordset rs = db.query(
             QStringLiteral("SELECT COALESCE(VALOARE, 0) FROM VU_LDECIMP WHERE USERNAME = ?"),
             {utilizator});
         !rs.eof(); rs.moveNext())
        if (!platform::zeroLaBan(rs.value(0).toDouble())) ++cuSuma;
    if (cuSuma == 0) return {};
    // The second number is the constant, not a count of rows found: 3 amounts read as "3 din cele
    // 34".
    return QStringLiteral(
               "Sumele datorate introduse pe %1 din cele %2 de linii vor fi puse pe 0. "
               "Continuati ?")
        .arg(cuSuma)
        .arg(kLiniiDeclaratie);
}

void initializeazaSume(platform::db::Connection& db, const QString& utilizator) {
    platform::db::Transaction tranzactie(db);
    db.execute(QStringLiteral("DELETE FROM VU_LDECIMP WHERE USERNAME = ?"), {utilizator});
    insereazaSume(db, utilizator);
    tranzactie.commit();
}

void asiguraSume(platform::db::Connection& db, const QString& utilizator) {
    platform::db::Transaction tranzactie(db);
    // Looks for any row, not for 34 of them: a user with a single line gets nothing added.
    const bool areSume =
        db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM VU_LDECIMP WHERE USERNAME = ?)"),
                  {utilizator})
            .toBool();
    if (!areSume) insereazaSume(db, utilizator);
    tranzactie.commit();
}

void asiguraPlati(platform::db::Connection& db, bool reface) {
    platform::db::Transaction tranzactie(db);
    const int randuri = db.scalar(QStringLiteral("SELECT COUNT(*) FROM VU_tmp_IMPOZIT")).toInt();
    // A count of 15 or 17 discards every payment typed so far, while 16 keeps them all.
    if (reface || randuri != kRanduriPlati) {
        db.execute(QStringLiteral("DELETE FROM VU_tmp_IMPOZIT"));
        db.execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                  "WHERE i < ?) "
                                  "INSERT INTO VU_tmp_IMPOZIT (\"Index\", Data, Valoare) "
                                  "SELECT i, NULL, 0 FROM n ORDER BY i"),
                   {kRanduriPlati});
    }
    tranzactie.commit();
}

double totalSume(platform::db::Connection& db, const QString& utilizator) {
    // SUM over no rows is NULL, which the outer COALESCE turns into 0 for a user without lines.
    return db
        .scalar(
            QStringLiteral(
                "SELECT COALESCE(SUM(COALESCE(VALOARE, 0)), 0) FROM VU_LDECIMP WHERE USERNAME = ?"),
            {utilizator})
        .toDouble();
}

QString refuzSumaDeclaratie(const platform::Variant& valoare) {
    if (valoare.isEmpty() || !valoare.isNumeric()) return {};
    return controls::amountRefusal(valoare);
}

}  // namespace vat::declarations
