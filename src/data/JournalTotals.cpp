#include "data/JournalTotals.h"

#include <QRegularExpression>
#include <vector>

#include "data/OpenLines.h"
#include "data/TotalsGrouping.h"
#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableDefinition.h"

namespace data {

namespace {

using platform::db::qualifiedName;
using platform::db::quoteIdentifier;

const QString kMain = QStringLiteral("main");
const QString kLines = QStringLiteral("Vu_LINII");

const QString kReopening = reopeningLineSql();
const QString kDays = QStringLiteral("Vu_RULAJE_ZI");
const QString kMonths = QStringLiteral("Vu_RULAJE");
const QString kPartners = QStringLiteral("Vu_RULAJE_TERT");

QString insertSql(const QString& table, const QString& columns, int count) {
    QStringList marks;
    for (int i = 0; i < count; ++i) marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(qualifiedName(kMain, table), columns, marks.join(QStringLiteral(", ")));
}

const std::vector<Gather> kAmounts = {Gather::Total, Gather::Total, Gather::Total, Gather::Total};
const QString kAmountColumns = QStringLiteral("DEBIT, CREDIT, DEVDEBIT, DEVCREDIT");

std::vector<Gather> amountsAnd(Gather last) {
    std::vector<Gather> gathers = kAmounts;
    gathers.push_back(last);
    return gathers;
}

// How far a read is when it reaches the row whose `column` is the largest of `table` this
// share of it (0 to 1).
QString shareRead(const QString& column, const QString& table) {
    return QStringLiteral("%1 / (SELECT max(%1) + 0.0 FROM %2)").arg(column, table);
}

// The tables of totals in the order they are filled, each from one read of its source in rowid
// order: the columns under a unary plus keep the planner off the journal's indexes, whose lookup
// per line is slower. The monthly totals are the day totals summed, a fraction of the lines.
std::vector<std::pair<QString, Grouping>> totalsGroupings() {
    const QString lines = qualifiedName(kMain, kLines);
    const QString days = qualifiedName(kMain, kDays);
    return {
        {kDays,
         {QStringLiteral("SELECT substr(DATAINR, 1, 10), +CONT, +CODBUG, +COD, %1, %2, NULL, "
                         "%4 FROM %3")
              .arg(kReopening, kAmountColumns, lines, shareRead(QStringLiteral("rowid"), lines)),
          {false, true, true, true, false},
          amountsAnd(Gather::Count),
          insertSql(kDays,
                    QStringLiteral("ZI, CONT, CODBUG, COD, REDESCHIDERE, %1, NRLINII")
                        .arg(kAmountColumns),
                    10),
          {},
          false}},
        {kMonths,
         {QStringLiteral("SELECT CONT, CODBUG, COD, substr(ZI, 1, 7), REDESCHIDERE, %1, NRLINII, "
                         "%3 FROM %2")
              .arg(kAmountColumns, days, shareRead(QStringLiteral("rowid"), days)),
          {true, true, true, false, false},
          amountsAnd(Gather::Sum),
          insertSql(kMonths,
                    QStringLiteral("CONT, CODBUG, COD, LUNA, REDESCHIDERE, %1, NRLINII")
                        .arg(kAmountColumns),
                    10),
          {},
          false}},
        {kPartners,
         {QStringLiteral("SELECT +TERT, +CONT, +CODBUG, +COD, substr(DATAINR, 1, 7), %1, %2, "
                         "NULL, %4 FROM %3 WHERE +TERT IS NOT NULL")
              .arg(kReopening, kAmountColumns, lines, shareRead(QStringLiteral("rowid"), lines)),
          {false, true, true, true, false, false},
          amountsAnd(Gather::Count),
          insertSql(kPartners,
                    QStringLiteral("TERT, CONT, CODBUG, COD, LUNA, REDESCHIDERE, %1, NRLINII")
                        .arg(kAmountColumns),
                    11),
          {},
          false}},
    };
}

// The partner documents, from the lines of the class 4 accounts less the reopening lines; then
// each partner's account row from its documents, and the references other accounts share.
const QString kDocuments = QStringLiteral("Vu_DOCUMENTE_TERT");

// The inner selects of the documents and the notes end in OFFSET 0, which keeps them from being
// merged into the outer one: each value the outer one reads several times is computed once.
// The documents are read partner by partner, each written when the next begins: first the lines
// of partner 0 or of none in one pass over the lines, then the others by partner, through its
// index where the journal has it.
Grouping documentsGrouping() {
    const QString lines = qualifiedName(kMain, kLines);
    const auto partnerLines = [&](const QString& partner, const QString& share,
                                  const QString& which) {
        return QStringLiteral(
                   "SELECT %1 AS T, +CONT AS C, coalesce(%2, '') AS R, "
                   "coalesce(substr(DATAINR, 1, 10), '') AS D, DEBIT - CREDIT AS S, "
                   "(typeof(DATAINR) <> 'text' OR round(DEBIT, 2) <> DEBIT OR round(CREDIT, 2) <> "
                   "CREDIT) AS N, %3 AS P FROM %4 WHERE %5 AND +CONT LIKE '4%' AND NOT %6")
            .arg(partner, referintaGrup(), share, lines, which, kReopening);
    };
    return {
        QStringLiteral(
            "SELECT T, C, R, CASE WHEN R <> '' THEN '' ELSE D END, CASE WHEN R <> '' THEN 0 "
            "WHEN S > 0 THEN 1 WHEN S < 0 THEN -1 ELSE 0 END, S, CASE WHEN S > 0 THEN D END, "
            "CASE WHEN S < 0 THEN D END, D, NULL, N, P FROM (%1 UNION ALL SELECT * FROM (%2 "
            "ORDER BY TERT LIMIT -1 OFFSET 0) LIMIT -1 OFFSET 0)")
            .arg(partnerLines(QStringLiteral("0"),
                              shareRead(QStringLiteral("rowid"), lines) + QStringLiteral(" / 2"),
                              QStringLiteral("(+TERT IS NULL OR +TERT = 0)")),
                 partnerLines(QStringLiteral("TERT"),
                              QStringLiteral("0.5 + ") + shareRead(QStringLiteral("TERT"), lines) +
                                  QStringLiteral(" / 2"),
                              QStringLiteral("TERT IS NOT NULL AND TERT <> 0"))),
        {false, true, false, false, false},
        {Gather::Total, Gather::Min, Gather::Min, Gather::Min, Gather::Count, Gather::Total},
        insertSql(kDocuments,
                  QStringLiteral("TERT, CONT, REF, ZI, SEMN, SUMA, ZI_DEBIT, ZI_CREDIT, "
                                 "ZI_PRIMA, NRLINII, NECONFORME"),
                  11),
        {},
        true};
}

QStringList documentsFillSql() {
    const QString table = qualifiedName(kMain, kDocuments);
    return {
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
// as the triggers keep them: the notes with a line on either VAT account. The lines are read by
// note, through its index where the journal has it, each note written as its lines end.
const QString kNotesVat = QStringLiteral("Vu_NOTE_TVA");

Grouping notesVatGrouping() {
    const QString lines = qualifiedName(kMain, kLines);
    return {
        QStringLiteral(
            "SELECT N, CASE WHEN K OR D THEN Z END, CASE WHEN K OR D THEN J END, K, D, P, V, "
            "I, Q FROM (SELECT NDI AS N, substr(DATAINR, 1, 10) AS Z, JURNAL AS J, "
            "((CONT LIKE '4427%') IS 1) AS K, ((CONT LIKE '4426%') IS 1) AS D, "
            "((TERT IS NOT NULL OR CONT LIKE '4%' AND CONT NOT LIKE '44%') IS 1) AS P, "
            "((CONT LIKE '446%') IS 1) AS V, ((CONT LIKE '4423%' OR CONT LIKE '4424%' OR "
            "CONT LIKE '23233%' OR CONT LIKE '23234%' OR DOC = 'NOTA T.V.A.' OR EXPL = "
            "'INCHIDERE T.V.A') IS 1) AS I, %2 AS Q FROM %1 WHERE NDI IS NOT NULL ORDER BY NDI "
            "LIMIT -1 OFFSET 0)")
            .arg(lines, shareRead(QStringLiteral("NDI"), lines)),
        {false},
        {Gather::Min, Gather::Min, Gather::Sum, Gather::Sum, Gather::Sum, Gather::Sum, Gather::Sum},
        insertSql(kNotesVat,
                  QStringLiteral("NDI, DATAINR, JURNAL, NCOLECTATA, NDEDUCTIBILA, NPARTENER, "
                                 "NVAMA, NINCHIDERE"),
                  8),
        {2, 3},
        true};
}

// The main file's pages freed without overwriting their content, for the object's lifetime.
class SecureDeleteOff {
public:
    explicit SecureDeleteOff(platform::db::Connection& db)
        : db_(db), before_(db.scalar(QStringLiteral("PRAGMA main.secure_delete")).toInt()) {
        db_.execute(QStringLiteral("PRAGMA main.secure_delete = 0"));
    }
    ~SecureDeleteOff() {
        try {
            db_.execute(QStringLiteral("PRAGMA main.secure_delete = %1").arg(before_));
        } catch (const platform::Error&) {
            // The handle keeps the setting until it closes.
        }
    }
    SecureDeleteOff(const SecureDeleteOff&) = delete;
    SecureDeleteOff& operator=(const SecureDeleteOff&) = delete;

private:
    platform::db::Connection& db_;
    int before_;
};

// A definition of `schema` with the table it belongs to.
struct Definition {
    platform::db::SchemaObject object;
    QString table;
};

struct Definitions {
    std::vector<Definition> tables, indexes, triggers;
};

// The kept tables, in the order they are filled, each with the revision that last changed what
// it holds or how its triggers keep it.
const std::pair<QString, int> kKeptTables[] = {
    {kDays, 22}, {kMonths, 22}, {kPartners, 22}, {kDocuments, 31}, {kNotesVat, 30},
};

Definitions readDefinitions(platform::db::Connection& db, const QString& schema) {
    Definitions definitions;
    platform::db::Recordset objects = db.query(
        QStringLiteral("SELECT type, name, sql, tbl_name FROM %1.sqlite_schema WHERE sql IS NOT "
                       "NULL AND (type = 'trigger' AND tbl_name = ? COLLATE NOCASE OR "
                       "tbl_name COLLATE NOCASE IN (?, ?, ?, ?, ?)) ORDER BY rowid")
            .arg(quoteIdentifier(schema)),
        {kLines, kDays, kMonths, kPartners, kDocuments, kNotesVat});
    for (; !objects.eof(); objects.moveNext()) {
        const Definition definition{
            {objects.value(0).toText(), objects.value(1).toText(), objects.value(2).toText()},
            objects.value(3).toText()};
        if (definition.object.type == QLatin1String("table"))
            definitions.tables.push_back(definition);
        else if (definition.object.type == QLatin1String("index"))
            definitions.indexes.push_back(definition);
        else if (definition.object.type == QLatin1String("trigger"))
            definitions.triggers.push_back(definition);
    }
    return definitions;
}

bool among(const QStringList& tables, const QString& table) {
    return tables.contains(table, Qt::CaseInsensitive);
}

}  // namespace

QStringList journalTotalsTables() {
    QStringList tables;
    for (const auto& [table, revision] : kKeptTables) tables << table;
    return tables;
}

QStringList staleJournalTotals(platform::db::Connection& db, const QString& schema,
                               double revision) {
    const Definitions definitions = readDefinitions(db, schema);
    const Definitions kept = readDefinitions(db, kMain);
    const auto keptAlike = [&kept](const Definition& definition) {
        for (const std::vector<Definition>* objects : {&kept.tables, &kept.indexes, &kept.triggers})
            for (const Definition& object : *objects)
                if (object.object.type == definition.object.type &&
                    object.object.name.compare(definition.object.name, Qt::CaseInsensitive) == 0)
                    return object.object.sql == definition.object.sql;
        return false;
    };
    QStringList stale;
    for (const auto& [table, changed] : kKeptTables) {
        // A trigger keeps the table its statements name.
        const QRegularExpression named(QStringLiteral("\\b%1\\b").arg(table),
                                       QRegularExpression::CaseInsensitiveOption);
        bool alike = revision >= changed && !(table == kMonths && among(stale, kDays));
        for (const Definition& object : definitions.tables)
            if (object.table.compare(table, Qt::CaseInsensitive) == 0)
                alike = alike && keptAlike(object);
        for (const Definition& index : definitions.indexes)
            if (index.table.compare(table, Qt::CaseInsensitive) == 0)
                alike = alike && keptAlike(index);
        for (const Definition& trigger : definitions.triggers)
            if (named.match(trigger.object.sql).hasMatch()) alike = alike && keptAlike(trigger);
        if (!alike) stale << table;
    }
    return stale;
}

void remakeJournalTotals(platform::db::Connection& db, const QString& schema,
                         const std::function<void()>& write,
                         const std::function<void(const QString&)>& step,
                         const std::function<void(int, int)>& advance, const QStringList& tables) {
    const Definitions definitions = readDefinitions(db, schema);
    for (const Definition& trigger : definitions.triggers)
        db.execute(QStringLiteral("DROP TRIGGER IF EXISTS ") +
                   qualifiedName(kMain, trigger.object.name));
    {
        // What the totals held is made again from the lines: their pages go free without being
        // overwritten, which would write each of them once more.
        const SecureDeleteOff fast(db);
        for (const QString& table : tables)
            db.execute(QStringLiteral("DROP TABLE IF EXISTS ") + qualifiedName(kMain, table));
    }
    if (write) write();
    for (const Definition& table : definitions.tables)
        if (among(tables, table.table)) db.execute(table.object.sql);
    const auto fill = [&](const QString& table, const Grouping& grouping) {
        if (step) step(table);
        if (among(tables, table)) groupRows(db, grouping, advance);
    };
    for (const auto& [table, grouping] : totalsGroupings()) fill(table, grouping);
    fill(kDocuments, documentsGrouping());
    if (among(tables, kDocuments))
        for (const QString& sql : documentsFillSql()) db.execute(sql);
    fill(kNotesVat, notesVatGrouping());
    if (step) step(QStringLiteral("indecsi"));
    std::vector<const Definition*> indexes;
    for (const Definition& index : definitions.indexes)
        if (among(tables, index.table)) indexes.push_back(&index);
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        if (advance) advance(int(i), int(indexes.size()));
        db.execute(indexes[i]->object.sql);
    }
    for (const Definition& trigger : definitions.triggers) db.execute(trigger.object.sql);
}

}  // namespace data
