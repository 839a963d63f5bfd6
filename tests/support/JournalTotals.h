#pragma once

#include <QStringList>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace testsupport {

// The groups where Vu_RULAJE and the lines of Vu_LINII disagree, each as
// "CONT|CODBUG|COD|LUNA|REDESCHIDERE", Null as "-": a sum or the count differs, the group
// has no row or more than one, or its row counts no line. Empty when the totals are right.
inline QStringList journalTotalsMismatches(platform::db::Connection& db) {
    QStringList groups;
    for (platform::db::Recordset rows = db.query(QStringLiteral(
             "SELECT ifnull(CONT, '-') || '|' || ifnull(CODBUG, '-') "
             "|| '|' || ifnull(COD, '-') || '|' || ifnull(LUNA, '-') || '|' || R FROM ("
             "SELECT CONT, CODBUG, COD, LUNA, REDESCHIDERE AS R, DEBIT AS D, CREDIT AS C, "
             "DEVDEBIT AS DD, DEVCREDIT AS DC, NRLINII AS N, 1 AS T FROM Vu_RULAJE "
             "UNION ALL SELECT CONT, CODBUG, COD, substr(DATAINR, 1, 7), "
             "DOC IS NOT NULL AND lower(DOC) = 'redeschidere', -ifnull(DEBIT, 0), "
             "-ifnull(CREDIT, 0), -ifnull(DEVDEBIT, 0), -ifnull(DEVCREDIT, 0), -1, 0 "
             "FROM Vu_LINII) "
             "GROUP BY CONT, CODBUG, COD, LUNA, R "
             "HAVING abs(sum(D)) > 1e-6 OR abs(sum(C)) > 1e-6 OR abs(sum(DD)) > 1e-6 "
             "OR abs(sum(DC)) > 1e-6 OR sum(N) <> 0 OR sum(T) <> 1 OR max(T * N) < 1"));
         !rows.eof(); rows.moveNext())
        groups << rows.value(0).toText();
    return groups;
}

}  // namespace testsupport
