#pragma once

#include <QStringList>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace testsupport {

// The groups where a table of kept totals and the lines of Vu_LINII disagree, each as
// "table|key|...|REDESCHIDERE", Null as "-": a sum or the count differs, the group has no row or
// more than one, or its row counts no line. The tables: Vu_RULAJE by CONT, CODBUG, COD, LUNA;
// Vu_RULAJE_TERT by TERT, CONT, CODBUG, COD, LUNA for the lines with a partner; Vu_RULAJE_ZI by
// CONT, CODBUG, COD, ZI. Empty when the totals are right.
inline QStringList journalTotalsMismatches(platform::db::Connection& db) {
    const struct {
        const char* table;
        QStringList keys;
        QStringList lineKeys;
        const char* lines;
    } kept[] = {
        {"Vu_RULAJE",
         {"CONT", "CODBUG", "COD", "LUNA"},
         {"CONT", "CODBUG", "COD", "substr(DATAINR, 1, 7)"},
         "1"},
        {"Vu_RULAJE_TERT",
         {"TERT", "CONT", "CODBUG", "COD", "LUNA"},
         {"TERT", "CONT", "CODBUG", "COD", "substr(DATAINR, 1, 7)"},
         "TERT IS NOT NULL"},
        {"Vu_RULAJE_ZI",
         {"CONT", "CODBUG", "COD", "ZI"},
         {"CONT", "CODBUG", "COD", "substr(DATAINR, 1, 10)"},
         "1"},
    };
    QStringList groups;
    for (const auto& k : kept) {
        QStringList keys, names, shown;
        for (qsizetype i = 0; i < k.keys.size(); ++i) {
            names << QStringLiteral("K%1").arg(i);
            keys << k.keys[i] + QStringLiteral(" AS ") + names.back();
            shown << QStringLiteral("ifnull(%1, '-')").arg(names.back());
        }
        for (platform::db::Recordset rows = db.query(
                 QStringLiteral(
                     "SELECT ? || '|' || %1 || '|' || R FROM ("
                     "SELECT %2, REDESCHIDERE AS R, DEBIT AS D, CREDIT AS C, DEVDEBIT AS DD, "
                     "DEVCREDIT AS DC, NRLINII AS N, 1 AS T FROM %3 "
                     "UNION ALL SELECT %4, DOC IS NOT NULL AND lower(DOC) = 'redeschidere', "
                     "-ifnull(DEBIT, 0), -ifnull(CREDIT, 0), -ifnull(DEVDEBIT, 0), "
                     "-ifnull(DEVCREDIT, 0), -1, 0 FROM Vu_LINII WHERE %5) "
                     "GROUP BY %6, R "
                     "HAVING abs(sum(D)) > 1e-6 OR abs(sum(C)) > 1e-6 OR abs(sum(DD)) > 1e-6 "
                     "OR abs(sum(DC)) > 1e-6 OR sum(N) <> 0 OR sum(T) <> 1 OR max(T * N) < 1")
                     .arg(shown.join(QStringLiteral(" || '|' || ")),
                          keys.join(QStringLiteral(", ")), QLatin1String(k.table),
                          k.lineKeys.join(QStringLiteral(", ")), QLatin1String(k.lines),
                          names.join(QStringLiteral(", "))),
                 {QString::fromLatin1(k.table)});
             !rows.eof(); rows.moveNext())
            groups << rows.value(0).toText();
    }
    return groups;
}

}  // namespace testsupport
