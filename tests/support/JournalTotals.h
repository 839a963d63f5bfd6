#pragma once

#include <QStringList>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace testsupport {

// The groups where a table of kept totals and the lines of Vu_LINII disagree, each as
// "table|key|...|REDESCHIDERE", Null as "-": a sum or the count differs, the group has no row or
// more than one, or its row counts no line. The tables: Vu_RULAJE by CONT, CODBUG, COD, LUNA;
// Vu_RULAJE_TERT by TERT, CONT, CODBUG, COD, LUNA for the lines with a partner; Vu_RULAJE_ZI by
// CONT, CODBUG, COD, ZI; the partner documents Vu_DOCUMENTE_TERT row by row. Empty when the
// totals are right.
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
    // The partner documents: each row as the class 4 lines (reopening lines left out) give it,
    // "Vu_DOCUMENTE_TERT|kept|..." or "|lines|..." where they differ. A reference shared by
    // accounts stays marked once its lines go.
    const QString reference = QStringLiteral("coalesce(lower(ltrim(MARCA)), '')");
    const QString day = QStringLiteral("coalesce(substr(DATAINR, 1, 10), '')");
    const QString odd = QStringLiteral(
        "(typeof(DATAINR) <> 'text' OR round(DEBIT, 2) <> DEBIT OR round(CREDIT, 2) <> CREDIT "
        "OR coalesce(ltrim(MARCA), '') = '' AND DEBIT = CREDIT)");
    const QString row = QStringLiteral(
        "T || '|' || upper(C) || '|' || R || '|' || Z || '|' || S || '|' || "
        "(round(M, 4) + 0.0) || '|' || ifnull(D, '-') || '|' || ifnull(K, '-') || '|' || P || "
        "'|' || N || '|' || O");
    const QString lines =
        QStringLiteral(
            "SELECT coalesce(TERT, 0) AS T, CONT AS C, %1 AS R, CASE WHEN %1 <> '' THEN '' ELSE "
            "%2 END AS Z, CASE WHEN %1 <> '' THEN 0 WHEN DEBIT > CREDIT THEN 1 WHEN DEBIT < CREDIT "
            "THEN -1 ELSE 0 END AS S, DEBIT - CREDIT AS A, %2 AS Y, %3 AS O1 FROM Vu_LINII WHERE "
            "CONT LIKE '4%' AND NOT (DOC IS NOT NULL AND lower(DOC) = 'redeschidere')")
            .arg(reference, day, odd);
    const QString fromLines =
        QStringLiteral(
            "WITH l AS (%1) SELECT T, C, R, Z, S, total(A) AS M, min(CASE WHEN A > 0 THEN Y END) "
            "AS D, min(CASE WHEN A < 0 THEN Y END) AS K, min(Y) AS P, count(*) AS N, total(O1) "
            "AS O FROM l GROUP BY T, C, R, Z, S UNION ALL SELECT T, C, '', '', 2, total(A), "
            "min(CASE WHEN A > 0 THEN Y END), min(CASE WHEN A < 0 THEN Y END), min(Y), count(*), "
            "total(O1) FROM l GROUP BY T, C")
            .arg(lines);
    const QString keptRows = QStringLiteral(
        "SELECT TERT AS T, CONT AS C, REF AS R, ZI AS Z, SEMN AS S, SUMA AS M, ZI_DEBIT AS D, "
        "ZI_CREDIT AS K, ZI_PRIMA AS P, NRLINII AS N, NECONFORME + 0.0 AS O FROM "
        "Vu_DOCUMENTE_TERT");
    for (platform::db::Recordset rows = db.query(
             QStringLiteral("SELECT 'Vu_DOCUMENTE_TERT|kept|' || x FROM (SELECT %1 AS x FROM (%2) "
                            "EXCEPT SELECT %1 FROM (%3)) UNION ALL "
                            "SELECT 'Vu_DOCUMENTE_TERT|lines|' || x FROM (SELECT %1 AS x FROM "
                            "(%3) EXCEPT SELECT %1 FROM (%2))")
                 .arg(row, keptRows, fromLines));
         !rows.eof(); rows.moveNext())
        groups << rows.value(0).toText();
    // Every reference the lines put on two accounts is marked.
    for (platform::db::Recordset rows = db.query(
             QStringLiteral("SELECT 'Vu_DOCUMENTE_TERT|shared|' || TERT || '|' || REF || '|' || "
                            "CONT FROM Vu_DOCUMENTE_TERT d WHERE REF <> '' AND CONTURI = 0 AND "
                            "(SELECT count(DISTINCT upper(CONT)) FROM Vu_DOCUMENTE_TERT e WHERE "
                            "e.TERT = d.TERT AND e.REF = d.REF AND e.SEMN = 0) > 1"));
         !rows.eof(); rows.moveNext())
        groups << rows.value(0).toText();
    return groups;
}

}  // namespace testsupport
