#pragma once

#include <QSet>
#include <QStringList>
#include <tuple>

#include "data/JournalTotals.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace testsupport {

// The rows of a query of the partner documents' columns (T, C, R, Z, S, M, D, K, P, N, O, U),
// each "TERT|CONT|REF|ZI|SEMN|SUMA|ZI_DEBIT|ZI_CREDIT|ZI_PRIMA|NRLINII|NECONFORME|CONTURI" in key
// order, the account in capitals, the sum to four decimals (kept line by line, it differs from a
// sum made at once in the last bits), Null as "-".
inline QStringList partnerDocumentRows(platform::db::Connection& db, const QString& columns) {
    QStringList rows;
    for (platform::db::Recordset r = db.query(
             QStringLiteral(
                 "SELECT T || '|' || upper(C) || '|' || R || '|' || Z || '|' || S || '|' || "
                 "(round(M, 4) + 0.0) || '|' || ifnull(D, '-') || '|' || ifnull(K, '-') || '|' || "
                 "P || '|' || N || '|' || (O + 0.0) || '|' || U FROM (%1) ORDER BY T, R, C, Z, S")
                 .arg(columns));
         !r.eof(); r.moveNext())
        rows << r.value(0).toText();
    return rows;
}

// The partner documents Vu_DOCUMENTE_TERT as kept.
inline QStringList keptPartnerDocuments(platform::db::Connection& db) {
    return partnerDocumentRows(
        db, QStringLiteral("SELECT TERT AS T, CONT AS C, REF AS R, ZI AS Z, SEMN AS S, SUMA AS M, "
                           "ZI_DEBIT AS D, ZI_CREDIT AS K, ZI_PRIMA AS P, NRLINII AS N, "
                           "NECONFORME AS O, CONTURI AS U FROM Vu_DOCUMENTE_TERT"));
}

// The partner documents as the rebuild from the lines makes them, the file left as it was.
inline QStringList rebuiltPartnerDocuments(platform::db::Connection& db) {
    platform::db::Transaction rebuild(db);
    data::remakeJournalTotals(db, QStringLiteral("main"));
    return keptPartnerDocuments(db);
}

// The same rows as the class 4 lines (reopening lines left out) give them; a reference is marked
// shared while the partner's lines hold it on more than one account.
inline QStringList partnerDocumentsFromLines(platform::db::Connection& db) {
    const QString reference = QStringLiteral("coalesce(ref_key(MARCA), '')");
    const QString day = QStringLiteral("coalesce(substr(DATAINR, 1, 10), '')");
    const QString odd = QStringLiteral(
        "(typeof(DATAINR) <> 'text' OR round(DEBIT, 2) <> DEBIT OR round(CREDIT, 2) <> CREDIT)");
    const QString lines =
        QStringLiteral(
            "SELECT coalesce(TERT, 0) AS T, CONT AS C, %1 AS R, CASE WHEN %1 <> '' THEN '' ELSE "
            "%2 END AS Z, CASE WHEN %1 <> '' THEN 0 WHEN DEBIT > CREDIT THEN 1 WHEN DEBIT < CREDIT "
            "THEN -1 ELSE 0 END AS S, DEBIT - CREDIT AS A, %2 AS Y, %3 AS O1 FROM Vu_LINII WHERE "
            "CONT LIKE '4%' AND NOT (DOC IS NOT NULL AND lower(DOC) = 'redeschidere')")
            .arg(reference, day, odd);
    return partnerDocumentRows(
        db, QStringLiteral(
                "WITH l AS (%1), g AS (SELECT T, C, R, Z, S, total(A) AS M, min(CASE WHEN A > 0 "
                "THEN Y END) AS D, min(CASE WHEN A < 0 THEN Y END) AS K, min(Y) AS P, count(*) "
                "AS N, total(O1) AS O FROM l GROUP BY T, C, R, Z, S) "
                "SELECT *, (T, R) IN (SELECT T, R FROM g WHERE R <> '' GROUP BY T, R HAVING "
                "count(DISTINCT upper(C)) > 1) AS U FROM g UNION ALL SELECT T, C, '', '', 2, "
                "total(M), min(D), min(K), min(P), sum(N), total(O), 0 FROM g GROUP BY T, C")
                .arg(lines));
}

// The rows of the kept partner documents `kept` that `made` lacks, "Vu_DOCUMENTE_TERT|kept|...",
// then those of `made` that `kept` lacks, "Vu_DOCUMENTE_TERT|<madeBy>|..."; empty when they agree.
inline QStringList partnerDocumentDifferences(const QStringList& kept, const QStringList& made,
                                              const QString& madeBy) {
    const QSet<QString> keptSet(kept.begin(), kept.end()), madeSet(made.begin(), made.end());
    QStringList groups;
    for (const QString& row : kept)
        if (!madeSet.contains(row)) groups << QStringLiteral("Vu_DOCUMENTE_TERT|kept|") + row;
    for (const QString& row : made)
        if (!keptSet.contains(row))
            groups << QStringLiteral("Vu_DOCUMENTE_TERT|%1|").arg(madeBy) + row;
    return groups;
}

// Where the kept partner documents and the lines differ; empty when the documents are right.
inline QStringList partnerDocumentsMismatches(platform::db::Connection& db) {
    return partnerDocumentDifferences(keptPartnerDocuments(db), partnerDocumentsFromLines(db),
                                      QStringLiteral("lines"));
}

// The rows of the notes with VAT lines, kept (Vu_NOTE_TVA) and from the lines, that the other
// lacks, each "Vu_NOTE_TVA|kept|NDI|DATAINR|JURNAL|NCOLECTATA|NDEDUCTIBILA|NPARTENER|NVAMA|
// NINCHIDERE" or with "lines" in place of "kept".
inline QStringList notesVatMismatches(platform::db::Connection& db) {
    const QString kept = QStringLiteral(
        "SELECT NDI || '|' || ifnull(DATAINR, '-') || '|' || ifnull(JURNAL, '-') || '|' || "
        "NCOLECTATA || '|' || NDEDUCTIBILA || '|' || NPARTENER || '|' || NVAMA || '|' || "
        "NINCHIDERE FROM Vu_NOTE_TVA");
    const QString lines = QStringLiteral(
        "SELECT NDI || '|' || ifnull(min(CASE WHEN K OR D THEN Z END), '-') || '|' || "
        "ifnull(min(CASE WHEN K OR D THEN J END), '-') || '|' || sum(K) || '|' || sum(D) || "
        "'|' || sum(P) || '|' || sum(V) || '|' || sum(I) FROM (SELECT NDI, substr(DATAINR, 1, "
        "10) AS Z, JURNAL AS J, (CONT LIKE '4427%') IS 1 AS K, (CONT LIKE '4426%') IS 1 "
        "AS D, (TERT IS NOT NULL OR (CONT LIKE '4%' AND CONT NOT LIKE '44%')) IS 1 AS P, "
        "(CONT LIKE '446%') IS 1 AS V, (CONT LIKE '4423%' OR CONT LIKE '4424%' OR CONT LIKE "
        "'23233%' OR CONT LIKE '23234%' OR DOC = 'NOTA T.V.A.' OR EXPL = 'INCHIDERE T.V.A') IS 1 "
        "AS I FROM Vu_LINII WHERE NDI IS NOT NULL) GROUP BY NDI HAVING sum(K) + sum(D) > 0");
    QStringList rows;
    for (const auto& [a, b, name] : {std::tuple(kept, lines, "kept"), {lines, kept, "lines"}})
        for (platform::db::Recordset r = db.query(QStringLiteral("%1 EXCEPT %2").arg(a, b));
             !r.eof(); r.moveNext())
            rows << QStringLiteral("Vu_NOTE_TVA|%1|").arg(QLatin1String(name)) +
                        r.value(0).toText();
    return rows;
}

// The groups where a table of kept totals and the lines of Vu_LINII disagree, each as
// "table|key|...|REDESCHIDERE", Null as "-": a sum or the count differs, the group has no row or
// more than one, or its row counts no line. The tables: Vu_RULAJE by CONT, CODBUG, COD, LUNA;
// Vu_RULAJE_TERT by TERT, CONT, CODBUG, COD, LUNA for the lines with a partner; Vu_RULAJE_ZI by
// CONT, CODBUG, COD, ZI; the partner documents Vu_DOCUMENTE_TERT and the notes with VAT lines
// Vu_NOTE_TVA row by row. Empty when the totals are right.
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
    return groups + partnerDocumentsMismatches(db) + notesVatMismatches(db);
}

}  // namespace testsupport
