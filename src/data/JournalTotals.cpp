#include "data/JournalTotals.h"

#include <vector>

#include "data/OpenLines.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableDefinition.h"

namespace data {

namespace {

using platform::db::qualifiedName;
using platform::db::quoteIdentifier;

const QString kMain = QStringLiteral("main");
const QString kLines = QStringLiteral("Vu_LINII");

// A table of totals: its key columns, and where its rows come from: the source's rows that
// count, grouped by the same keys read from them, and how they count their lines.
struct Totals {
    QString table;
    QStringList keys;
    QString source;
    QStringList sourceKeys;
    QString condition;  // empty for every row
    QString lineCount;
};

const QString kReopening = reopeningLineSql();
const QString kLineCount = QStringLiteral("count(*)");

// In the order they are filled, each grouped by its keys in their order here. The lines are
// read in one pass and sorted: the columns under a unary plus keep the planner off the
// journal's indexes, whose lookup per line is slower. The day comes first, as the lines mostly
// lie in date order, which makes the sort cheaper. The monthly totals are the day totals
// summed, a fraction of the lines.
const Totals kTotals[] = {
    {QStringLiteral("Vu_RULAJE_ZI"),
     {QStringLiteral("ZI"), QStringLiteral("CONT"), QStringLiteral("CODBUG"), QStringLiteral("COD"),
      QStringLiteral("REDESCHIDERE")},
     kLines,
     {QStringLiteral("substr(DATAINR, 1, 10)"), QStringLiteral("+CONT"), QStringLiteral("+CODBUG"),
      QStringLiteral("+COD"), kReopening},
     QString(),
     kLineCount},
    {QStringLiteral("Vu_RULAJE"),
     {QStringLiteral("CONT"), QStringLiteral("CODBUG"), QStringLiteral("COD"),
      QStringLiteral("LUNA"), QStringLiteral("REDESCHIDERE")},
     QStringLiteral("Vu_RULAJE_ZI"),
     {QStringLiteral("CONT"), QStringLiteral("CODBUG"), QStringLiteral("COD"),
      QStringLiteral("substr(ZI, 1, 7)"), QStringLiteral("REDESCHIDERE")},
     QString(),
     QStringLiteral("sum(NRLINII)")},
    {QStringLiteral("Vu_RULAJE_TERT"),
     {QStringLiteral("TERT"), QStringLiteral("CONT"), QStringLiteral("CODBUG"),
      QStringLiteral("COD"), QStringLiteral("LUNA"), QStringLiteral("REDESCHIDERE")},
     kLines,
     {QStringLiteral("+TERT"), QStringLiteral("+CONT"), QStringLiteral("+CODBUG"),
      QStringLiteral("+COD"), QStringLiteral("substr(DATAINR, 1, 7)"), kReopening},
     QStringLiteral("+TERT IS NOT NULL"),
     kLineCount},
};

// The partner documents, from the lines of the class 4 accounts less the reopening lines; then
// each partner's account row from its documents, and the references other accounts share.
const QString kDocuments = QStringLiteral("Vu_DOCUMENTE_TERT");

QStringList documentsFillSql() {
    const QString table = qualifiedName(kMain, kDocuments);
    return {
        QStringLiteral(
            "INSERT INTO %1 (TERT, CONT, REF, ZI, SEMN, SUMA, ZI_DEBIT, ZI_CREDIT, ZI_PRIMA, "
            "NRLINII, NECONFORME) SELECT T, C, R, CASE WHEN R <> '' THEN '' ELSE D END, "
            "CASE WHEN R <> '' THEN 0 WHEN S > 0 THEN 1 WHEN S < 0 THEN -1 ELSE 0 END, "
            "total(S), min(CASE WHEN S > 0 THEN D END), min(CASE WHEN S < 0 THEN D END), "
            "min(D), count(*), total(N) FROM (SELECT coalesce(+TERT, 0) AS T, +CONT AS C, "
            "coalesce(%4, '') AS R, coalesce(substr(DATAINR, 1, 10), '') AS D, "
            "DEBIT - CREDIT AS S, (typeof(DATAINR) <> 'text' OR round(DEBIT, 2) <> DEBIT OR "
            "round(CREDIT, 2) <> CREDIT) AS N FROM %2 WHERE +CONT LIKE '4%' AND NOT %3) "
            "GROUP BY 1, 2, 3, 4, 5")
            .arg(table, qualifiedName(kMain, kLines), kReopening, referintaPastrata()),
        QStringLiteral("INSERT INTO %1 (TERT, CONT, REF, ZI, SEMN, SUMA, ZI_DEBIT, ZI_CREDIT, "
                       "ZI_PRIMA, NRLINII, NECONFORME) SELECT TERT, CONT, '', '', 2, total(SUMA), "
                       "min(ZI_DEBIT), min(ZI_CREDIT), min(ZI_PRIMA), sum(NRLINII), "
                       "sum(NECONFORME) FROM %1 GROUP BY TERT, CONT")
            .arg(table),
        QStringLiteral("UPDATE %1 SET CONTURI = 1 WHERE REF <> '' AND SEMN = 0 AND EXISTS "
                       "(SELECT 1 FROM %1 d WHERE d.TERT = %1.TERT AND d.REF = %1.REF AND "
                       "d.ZI = '' AND d.SEMN = 0 AND d.CONT <> %1.CONT)")
            .arg(table)};
}

// The notes with VAT lines and what tells those the VAT return reads one by one, from the lines
// in one pass, as the triggers keep them.
const QString kNotesVat = QStringLiteral("Vu_NOTE_TVA");

QString notesVatFillSql() {
    return QStringLiteral(
               "INSERT INTO %1 (NDI, DATAINR, JURNAL, NCOLECTATA, NDEDUCTIBILA, NPARTENER, NVAMA, "
               "NINCHIDERE) SELECT N, min(CASE WHEN K OR D THEN Z END), min(CASE WHEN K OR D "
               "THEN J END), sum(K), sum(D), sum(P), sum(V), sum(I) FROM (SELECT +NDI AS N, "
               "substr(DATAINR, 1, 10) AS Z, JURNAL AS J, "
               "((CONT LIKE '4427%') IS 1) AS K, ((CONT LIKE '4426%') IS 1) AS D, "
               "((TERT IS NOT NULL OR CONT LIKE '4%' AND CONT NOT LIKE '44%') IS 1) AS P, "
               "((CONT LIKE '446%') IS 1) AS V, ((CONT LIKE '4423%' OR CONT LIKE '4424%' OR "
               "CONT LIKE '23233%' OR CONT LIKE '23234%' OR DOC = 'NOTA T.V.A.' OR EXPL = "
               "'INCHIDERE T.V.A') IS 1) AS I FROM %2 WHERE +NDI IS NOT NULL) GROUP BY N "
               "HAVING sum(K) + sum(D) > 0")
        .arg(qualifiedName(kMain, kNotesVat), qualifiedName(kMain, kLines));
}

// The table's rows from its source, one per key.
QString fillSql(const Totals& totals) {
    QStringList groups;
    for (int k = 1; k <= totals.keys.size(); ++k) groups << QString::number(k);
    return QStringLiteral(
               "INSERT INTO %1 (%2, DEBIT, CREDIT, DEVDEBIT, DEVCREDIT, NRLINII) SELECT %3, "
               "total(DEBIT), total(CREDIT), total(DEVDEBIT), total(DEVCREDIT), %4 "
               "FROM %5%6 GROUP BY %7")
        .arg(qualifiedName(kMain, totals.table), totals.keys.join(QStringLiteral(", ")),
             totals.sourceKeys.join(QStringLiteral(", ")), totals.lineCount,
             qualifiedName(kMain, totals.source),
             totals.condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + totals.condition,
             groups.join(QStringLiteral(", ")));
}

struct Definitions {
    std::vector<platform::db::SchemaObject> tables, indexes, triggers;
};

Definitions readDefinitions(platform::db::Connection& db, const QString& schema) {
    Definitions definitions;
    platform::db::Recordset objects = db.query(
        QStringLiteral("SELECT type, name, sql FROM %1.sqlite_schema WHERE sql IS NOT NULL AND "
                       "(type = 'trigger' AND tbl_name = ? COLLATE NOCASE OR "
                       "tbl_name COLLATE NOCASE IN (?, ?, ?, ?, ?)) ORDER BY rowid")
            .arg(quoteIdentifier(schema)),
        {kLines, kTotals[0].table, kTotals[1].table, kTotals[2].table, kDocuments, kNotesVat});
    for (; !objects.eof(); objects.moveNext()) {
        const platform::db::SchemaObject object{
            objects.value(0).toText(), objects.value(1).toText(), objects.value(2).toText()};
        if (object.type == QLatin1String("table"))
            definitions.tables.push_back(object);
        else if (object.type == QLatin1String("index"))
            definitions.indexes.push_back(object);
        else if (object.type == QLatin1String("trigger"))
            definitions.triggers.push_back(object);
    }
    return definitions;
}

}  // namespace

void remakeJournalTotals(platform::db::Connection& db, const QString& schema,
                         const std::function<void()>& write,
                         const std::function<void(const QString&)>& step) {
    const Definitions definitions = readDefinitions(db, schema);
    for (const platform::db::SchemaObject& trigger : definitions.triggers)
        db.execute(QStringLiteral("DROP TRIGGER IF EXISTS ") + qualifiedName(kMain, trigger.name));
    for (const Totals& totals : kTotals)
        db.execute(QStringLiteral("DROP TABLE IF EXISTS ") + qualifiedName(kMain, totals.table));
    for (const QString& table : {kDocuments, kNotesVat})
        db.execute(QStringLiteral("DROP TABLE IF EXISTS ") + qualifiedName(kMain, table));
    if (write) write();
    for (const platform::db::SchemaObject& table : definitions.tables) db.execute(table.sql);
    for (const Totals& totals : kTotals) {
        if (step) step(totals.table);
        db.execute(fillSql(totals));
    }
    if (step) step(kDocuments);
    for (const QString& fill : documentsFillSql()) db.execute(fill);
    if (step) step(kNotesVat);
    db.execute(notesVatFillSql());
    if (step) step(QStringLiteral("indecsi"));
    for (const platform::db::SchemaObject& index : definitions.indexes) db.execute(index.sql);
    for (const platform::db::SchemaObject& trigger : definitions.triggers) db.execute(trigger.sql);
}

}  // namespace data
