/*
 * Creates the dashboard's temporary tables, turns aged amounts and account balances into rows of
 * one pivot table, and reads that table back as category totals with their detail rows. makeTables
 * has to run first on the same connection, since temporary tables belong to it; seedIntervals then
 * supplies the bounds that readIntervals turns into day ranges. fillCrosstab pivots the rows found
 * in tmp_TablouBord, while fillBalances works from the journal. Both only insert into
 * tmp_TablouBord_Pivot, so rows already there count again in the totals of readRows.
 */
#include "management/DashboardQueries.h"

#include <algorithm>
#include <vector>

#include "data/OpenLines.h"
#include "data/PeriodSplit.h"
#include "platform/db/Recordset.h"

namespace management::detail {

namespace {

using platform::db::Params;

// The categories whose lines are aged.
struct Category {
    int tip;
    // Written to the pivot's text column Tip, by which readRows ties details to their category;
    // the integer `tip` stays behind in tmp_TablouBord.
    QString nume;
    bool intrare;  // assets; liabilities are signed -1
    // Place of the category in the result; 3 to 5 are left free here for the rows of fillBalances.
    int ordine;
};

const std::vector<Category> kLedger = {
    {1, QStringLiteral("DEBITORI"), true, 1},
    {2, QStringLiteral("CREDITORI"), false, 6},
    {3, QStringLiteral("ALTI DEBITORI"), true, 2},
    {4, QStringLiteral("ALTI CREDITORI"), false, 7},
    {5, QStringLiteral("SALARII SI ASIGURARI SOCIALE"), false, 8},
    {6, QStringLiteral("DIVIDENTE"), false, 9},
    {7, QStringLiteral("IMPOZIT PE PROFIT"), false, 10},
    {8, QStringLiteral("CREDITE BANCARE"), false, 11},
};

// The accounts that lines use: each has its journal totals.
const QString kAccounts = QStringLiteral("(SELECT DISTINCT CONT FROM Vu_RULAJE)");

// The order must follow the amounts fillCrosstab builds, the intervals of kIntervals and then the
// total, because the INSERT pairs them by position.
const QString kPivotColumns =
    QStringLiteral("\"< 30 Days\", \"31/60 Days\", \"61/90 Days\", \"> 90 Days\", Total");

}  // namespace

// Rows of bound values for a VALUES list: 2 rows of 3 columns give "(?, ?, ?), (?, ?, ?)". Zero
// rows give an empty text, which VALUES does not accept.
QString placeholders(std::size_t rows, int columns) {
    QStringList row, all;
    for (int c = 0; c < columns; ++c) row << QStringLiteral("?");
    const QString one = QLatin1Char('(') + row.join(QStringLiteral(", ")) + QLatin1Char(')');
    for (std::size_t r = 0; r < rows; ++r) all << one;
    return all.join(QStringLiteral(", "));
}

// Names come in `ordine`, not in the order of the set: {2, 3} gives ALTI DEBITORI (2) before
// CREDITORI (6). A tip absent from kLedger is ignored.
QStringList ledgerNames(const std::set<int>& tips) {
    std::vector<const Category*> named;
    for (const Category& c : kLedger)
        if (tips.count(c.tip)) named.push_back(&c);
    std::sort(named.begin(), named.end(),
              [](const Category* a, const Category* b) { return a->ordine < b->ordine; });
    QStringList names;
    for (const Category* c : named) names << c->nume;
    return names;
}

// On a connection that already has the tables, this leaves both them and their rows as they are.
void makeTables(platform::db::Connection& db) {
    db.execute(QStringLiteral(
        "CREATE TEMP TABLE IF NOT EXISTS Intervale_Timp "
        "(Denumire TEXT COLLATE NOCASE, Inceput INTEGER, Sfarsit INTEGER);"
        "CREATE TEMP TABLE IF NOT EXISTS tmp_TablouBord "
        "(Nume TEXT COLLATE RO_NOCASE, Denumire TEXT COLLATE NOCASE, Sold REAL, Tip INTEGER);"
        "CREATE TEMP TABLE IF NOT EXISTS tmp_TablouBord_Pivot (Nume TEXT COLLATE RO_NOCASE, "
        "\"< 30 Days\" REAL, \"31/60 Days\" REAL, \"61/90 Days\" REAL, \"> 90 Days\" REAL, "
        "Total REAL, Tip TEXT COLLATE NOCASE, Intrare BOOLEAN, Ordine INTEGER)"));
}

void seedIntervals(platform::db::Connection& db) {
    // Rows of an earlier run on this connection would otherwise give readIntervals every interval
    // twice.
    db.execute(QStringLiteral("DELETE FROM temp.Intervale_Timp"));
    // Neighbours share a bound without overlapping, since readIntervals makes half-open ranges:
    // {30, 60} holds the days from date - 59 to date - 30. The null end leaves the oldest interval
    // without a lower bound. Labels are paired by position, so the order must be that of
    // kIntervals.
    const std::vector<std::pair<int, platform::Variant>> bounds = {
        {1, 30}, {30, 60}, {60, 90}, {90, platform::Variant::null()}};
    for (std::size_t i = 0; i < bounds.size(); ++i)
        db.execute(QStringLiteral("INSERT INTO temp.Intervale_Timp (Denumire, Inceput, Sfarsit) "
                                  "VALUES (?, ?, ?)"),
                   {kIntervals[static_cast<int>(i)], bounds[i].first, bounds[i].second});
}

void fillCrosstab(platform::db::Connection& db) {
    Params params;
    for (const Category& c : kLedger)
        params.insert(params.end(), {c.tip, c.nume, c.intrare ? 1 : -1, c.intrare, c.ordine});
    QStringList amounts;
    for (const QString& interval : kIntervals) {
        // The sign turns a liability's stored -500 into 500, and coalesce gives 0 where a partner
        // has nothing in the interval.
        amounts << QStringLiteral(
            "c.Semn * coalesce(sum(CASE WHEN b.Denumire = ? THEN b.Sold "
            "END), 0) + 0.0");
        // Parameters are bound by position: the category values first, then one label per CASE in
        // the order of the columns.
        params.push_back(interval);
    }
    // "+ 0.0": a liability's empty cell is 0, not -0.
    amounts << QStringLiteral("c.Semn * coalesce(sum(b.Sold), 0) + 0.0");
    // Names differing only in ASCII letter case share a row within a category. The ORDER BY
    // matters beyond this statement: it sets the rowids by which readRows lists the details.
    db.execute(
        QStringLiteral("WITH categorii (Tip, Nume, Semn, Intrare, Ordine) AS (VALUES %1) "
                       "INSERT INTO temp.tmp_TablouBord_Pivot (Nume, %2, Tip, Intrare, Ordine) "
                       "SELECT b.Nume, %3, c.Nume, c.Intrare, c.Ordine"
                       " FROM temp.tmp_TablouBord b CROSS JOIN categorii c ON c.Tip = b.Tip"
                       " GROUP BY c.Ordine, b.Nume COLLATE NOCASE ORDER BY c.Ordine, b.Nume")
            .arg(placeholders(kLedger.size(), 5), kPivotColumns,
                 amounts.join(QStringLiteral(", "))),
        params);
}

void fillBalances(platform::db::Connection& db, const DashboardRequest& request) {
    // Stocks by their two-character root, cash and bank by account (a null length).
    const struct {
        const char* tip;
        QString root;
        // Length of the account's prefix to sum by: with 2, accounts 301 and 302 both go under
        // "30"; null keeps the whole account.
        platform::Variant length;
        int ordine;
    } balances[] = {{"STOCURI", QStringLiteral("3"), 2, 3},
                    {"CASA", request.roots.casa, platform::Variant::null(), 4},
                    {"BANCA", request.roots.banca, platform::Variant::null(), 5}};
    Params params;
    for (const auto& b : balances)
        params.insert(params.end(),
                      {QString::fromLatin1(b.tip), data::tiparPrefix(b.root), b.length, b.ordine});
    // Whole months from the journal totals, the date's month up to the date from the lines.
    const data::PeriodSplit split = data::splitPeriod(std::nullopt, request.date);
    // Has to follow the twelve category values and precede those of the cut days, as the question
    // marks stand in the SQL.
    params.push_back(split.untilMonth);
    QString cutDays;
    if (!split.cutDays.isEmpty())
        cutDays = QStringLiteral(
                      " UNION ALL SELECT k.Ordine, k.Tip, k.Cheie, l.DEBIT - l.CREDIT"
                      " FROM conturi k JOIN Vu_LINII l ON l.CONT = k.CONT WHERE ") +
                  data::dayRangesSql(split.cutDays, params);
    // Bound twice, for the two amount columns; without a divisor in the request, 1.0 leaves the
    // amounts unchanged.
    const double divisor = request.divisor.value_or(1.0);
    params.insert(params.end(), {divisor, divisor, true});
    // These amounts are not aged: each goes to the first interval and the total, leaving the other
    // intervals null. The accounts are matched once and serve both the monthly totals and the cut
    // days. A key without a row in vu_PC is dropped by the join, so a two-character stock root
    // needs its own title there.
    db.execute(
        QStringLiteral(
            "WITH categorii (Tip, Tipar, Lungime, Ordine) AS (VALUES %1), "
            "conturi AS MATERIALIZED ("
            " SELECT r.CONT AS CONT, c.Tip AS Tip, c.Ordine AS Ordine,"
            "  substr(r.CONT, 1, coalesce(c.Lungime, length(r.CONT))) AS Cheie"
            " FROM %2 r JOIN categorii c ON r.CONT LIKE c.Tipar ESCAPE '\\'), "
            "solduri (Ordine, Tip, Cheie, Sold) AS ("
            " SELECT k.Ordine, k.Tip, k.Cheie, u.DEBIT - u.CREDIT"
            " FROM conturi k JOIN Vu_RULAJE u ON u.CONT = k.CONT"
            " WHERE u.LUNA IS NOT NULL AND u.LUNA < ?%3), "
            "sume AS ("
            " SELECT Ordine, Tip, Cheie COLLATE NOCASE AS Cont, sum(Sold) AS Sold FROM solduri"
            " GROUP BY Ordine, Tip, Cheie COLLATE NOCASE) "
            "INSERT INTO temp.tmp_TablouBord_Pivot "
            "(Nume, \"< 30 Days\", Total, Tip, Intrare, Ordine) "
            "SELECT p.TITLU, a.Sold / ?, a.Sold / ?, a.Tip, ?, a.Ordine"
            " FROM sume a JOIN vu_PC p ON p.CONT = a.Cont ORDER BY a.Ordine, a.Cont")
            .arg(placeholders(3, 4), kAccounts, cutDays),
        params);
}

// The parent has one row per category, and its details are matched by the category's name in Tip,
// so that name must be unique across kLedger and the balances.
platform::db::ShapedRecordset readRows(platform::db::Connection& db) {
    QStringList sums;
    // Interval labels double as column names here, so kIntervals must spell them as makeTables
    // does.
    for (const QString& column : kIntervals + QStringList{QStringLiteral("Total")})
        sums << QStringLiteral("sum(\"%1\") AS \"%1\"").arg(column);
    const platform::db::ShapeStatement parent{
        QStringLiteral("SELECT Ordine, Tip, %1, Intrare FROM temp.tmp_TablouBord_Pivot"
                       " GROUP BY Ordine, Tip, Intrare ORDER BY Ordine")
            .arg(sums.join(QStringLiteral(", "))),
        {}};
    // Within a category, the rows as written: partners by name, accounts by code.
    platform::db::Relate detalii{
        QStringLiteral("Detalii"),
        {QStringLiteral("SELECT Nume, %1, Tip FROM temp.tmp_TablouBord_Pivot"
                        " ORDER BY Ordine, rowid")
             .arg(kPivotColumns),
         {}},
        {{QStringLiteral("Tip"), QStringLiteral("Tip")}},
        {}};
    return platform::db::ShapedRecordset::open(db, parent,
                                               std::vector<platform::db::Relate>{detalii});
}

}  // namespace management::detail
