/*
 * Builds the SQL and the column layout of the entries browser. One joined select, entriesSql,
 * feeds both the current month's view and the search, and its field names are those entryFields
 * returns for conditions. Each query hands the paged model a statement, its parameters, the row
 * key and the order; when no search condition narrows the rows, it also carries a statement that
 * takes count and sums from kept totals. Footers and listing keys refer to the grid columns by
 * position.
 */
#include "journal/EntriesQuery.h"

#include "controls/PagedQuerySql.h"
#include "data/PeriodSplit.h"
#include "platform/db/Recordset.h"

namespace journal {

namespace {

// The cost centre's title looked up for each line, so that a line is one row even in a file
// whose cost-centre codes repeat (older files may lack their unique index).
const QString kSelect = QStringLiteral(
    "SELECT vu_LINII.*, vu_ter.NUME, (SELECT vu_CC.TITLU FROM vu_CC WHERE vu_CC.COD = "
    "vu_LINII.CODCC ORDER BY vu_CC.rowid LIMIT 1) AS TITLU, vu_ter.CodTert, "
    "VU_TER_1.NUME AS Angajator, vu_ter.ID_Angajator, vu_LINII.rowid AS IdLinie");
// vu_ter is joined twice, for the partner and, as VU_TER_1, for the partner's employer. Each join
// must find at most one row per COD: a second match would repeat the line, and the rows would no
// longer agree with the kept totals.
const QString kJoins = QStringLiteral(
    " FROM (vu_LINII LEFT JOIN vu_ter ON vu_LINII.TERT = vu_ter.COD) LEFT JOIN VU_TER AS "
    "VU_TER_1 ON vu_ter.ID_Angajator = VU_TER_1.COD");
// Notes 7 and 8 of the same day come as 8/1, 8/2, 7/1: dates and note numbers fall, line numbers
// rise within a note.
const QString kOrder = QStringLiteral("[DATAINR] DESC, [NDI] DESC, [NRLINIE]");
const QString kKey = QStringLiteral("IdLinie");

// The count and amounts of the lines from kept totals, `from` naming the table and the rows of
// it (Vu_RULAJE by month, the fewest rows for all lines; Vu_RULAJE_ZI by day, reached through
// its index from a day on): the joins keep every line once, so they are the rows' too.
QString keptTotals(const QString& from) {
    // SUM over no rows is Null; COALESCE makes a period without lines count and sum to 0.
    return QStringLiteral(
               "SELECT COALESCE(SUM(NRLINII), 0) AS LINII, COALESCE(SUM(DEBIT), 0) AS DEBIT, "
               "COALESCE(SUM(CREDIT), 0) AS CREDIT, COALESCE(SUM(DEVDEBIT), 0) AS DEVDEBIT, "
               "COALESCE(SUM(DEVCREDIT), 0) AS DEVCREDIT FROM ") +
           from;
}

}  // namespace

QString entriesSql() { return kSelect + kJoins; }

controls::PagedQueryModel::Query recentEntries(const QString& path, const QDate& today) {
    // For 17 March the view starts on 1 March. Neither statement has an upper bound, so lines
    // dated after today are shown and counted too.
    const QDate first(today.year(), today.month(), 1);
    return {path,
            entriesSql() + QStringLiteral(" WHERE vu_LINII.DATAINR >= ?"),
            {first},
            {kKey},
            kOrder,
            keptTotals(QStringLiteral("Vu_RULAJE_ZI WHERE ZI >= ?")),
            {data::isoDay(first)}};
}

controls::PagedQueryModel::Query searchedEntries(const QString& path, const QString& condition,
                                                 const platform::db::Params& params) {
    // The select is wrapped so that the condition works on its result columns: inside it, a bare
    // NUME would be ambiguous between vu_ter and VU_TER_1.
    QString sql = QStringLiteral("SELECT * FROM (") + entriesSql() + QStringLiteral(") ");
    if (condition.isEmpty())
        return {path, sql, params, {kKey}, kOrder, keptTotals(QStringLiteral("Vu_RULAJE"))};
    // Totals kept by month or day cannot follow a condition that picks single lines, so this query
    // goes out without them.
    sql += QStringLiteral(" Where ") + condition;
    return {path, sql, params, {kKey}, kOrder};
}

// Positions matter: kAmountColumns (10, 11, 18, 19) and kListingKeyColumns (0, 1, 3, 6) index this
// list from 0. With a column inserted after Jurnal, 10 would mean Angajator instead of Debit, so
// both lists must change along with this one.
std::vector<controls::GridColumn> entryColumns() {
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const QString standard = QStringLiteral("Standard");
    return {
        {QStringLiteral("NDI"), QStringLiteral("Ndi"), {}, {}, right},
        {QStringLiteral("NRLINIE"), QStringLiteral("Nr. crt."), {}, {}, right},
        {QStringLiteral("JURNAL"), QStringLiteral("Jurnal")},
        {QStringLiteral("DATAINR"), QStringLiteral("Data document"), QStringLiteral("Short Date")},
        {QStringLiteral("DOC"), QStringLiteral("Document")},
        {QStringLiteral("DocExplicatie"), QStringLiteral("Fel si Nr. Document")},
        {QStringLiteral("CONT"), QStringLiteral("Cont")},
        {QStringLiteral("NUME"), QStringLiteral("Tert")},
        {QStringLiteral("CodTert"), QStringLiteral("Cod Tert")},
        {QStringLiteral("Angajator"), QStringLiteral("Angajator")},
        {QStringLiteral("DEBIT"), QStringLiteral("Debit"), standard, {}, right},
        {QStringLiteral("CREDIT"), QStringLiteral("Credit"), standard, {}, right},
        {QStringLiteral("EXPL"), QStringLiteral("Explicatie")},
        {QStringLiteral("MARCA"), QStringLiteral("Marca")},
        {QStringLiteral("LITM"), QStringLiteral("M")},
        {QStringLiteral("CODBUG"), QStringLiteral("Centru cost")},
        {QStringLiteral("COD"), QStringLiteral("Cod")},
        {QStringLiteral("CURS"),
         QStringLiteral("Curs"),
         QStringLiteral("General Number"),
         {},
         right},
        {QStringLiteral("DEVDEBIT"), QStringLiteral("Debit valuta"), standard, {}, right},
        {QStringLiteral("DEVCREDIT"), QStringLiteral("Credit valuta"), standard, {}, right},
        {QStringLiteral("CANTIT"), QStringLiteral("Cantitate"), {}, {}, right},
        {QStringLiteral("COTATVA"), QStringLiteral("Cota TVA"), QStringLiteral("Fixed"), {}, right},
        {QStringLiteral("TVA_LINREF"), QStringLiteral("Linia cu baza pentru TVA"), {}, {}, right},
        {QStringLiteral("PROV"), QStringLiteral("Provenienta")},
        {QStringLiteral("DATASCAD"), QStringLiteral("Data Scadenta")},
        {QStringLiteral("UTILIZATOR"), QStringLiteral("Utilizator")},
        {QStringLiteral("TIMP"), QStringLiteral("Data validarii")},
        {QStringLiteral("CodSucursala"), QStringLiteral("CodSucursala")},
        {QStringLiteral("CODTREZO"), QStringLiteral("CODTREZO")},
        {QStringLiteral("TIPDOC"), QStringLiteral("Tip Doc")},
        {QStringLiteral("TVAINC"), QStringLiteral("TVA INCASARE"), QStringLiteral("Yes/No")},
    };
}

std::vector<controls::PagedQueryModel::Footer> entryFooters() {
    std::vector<controls::PagedQueryModel::Footer> footers;
    for (const int column : kAmountColumns) footers.push_back({column});
    return footers;
}

QStringList entryFields(platform::db::Connection& db) {
    // The names are read from the statement itself, so a column added to Vu_LINII or to the select
    // appears here without a second list to maintain.
    const platform::db::Recordset shape = db.query(controls::pagedsql::shapeSql(entriesSql()));
    QStringList fields;
    for (int f = 0; f < shape.fieldCount(); ++f) fields << shape.field(f).name;
    return fields;
}

}  // namespace journal
