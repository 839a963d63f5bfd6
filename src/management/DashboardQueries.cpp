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
    QString nume;
    bool intrare;  // assets; liabilities are signed -1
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

// The account roots of the categories 5 to 8.
const std::vector<std::pair<int, QString>> kAccountRoots = {
    {5, QStringLiteral("421")}, {5, QStringLiteral("431")}, {5, QStringLiteral("437")},
    {5, QStringLiteral("444")}, {5, QStringLiteral("447")}, {6, QStringLiteral("457")},
    {7, QStringLiteral("441")}, {8, QStringLiteral("519")},
};

// "(?, ?), (?, ?)" for a VALUES list of `rows` rows of `columns` values.
QString placeholders(std::size_t rows, int columns) {
    QStringList row, all;
    for (int c = 0; c < columns; ++c) row << QStringLiteral("?");
    const QString one = QLatin1Char('(') + row.join(QStringLiteral(", ")) + QLatin1Char(')');
    for (std::size_t r = 0; r < rows; ++r) all << one;
    return all.join(QStringLiteral(", "));
}

// The accounts that lines use: each has its journal totals.
const QString kAccounts = QStringLiteral("(SELECT DISTINCT CONT FROM Vu_RULAJE)");

const QString kPivotColumns =
    QStringLiteral("\"< 30 Days\", \"31/60 Days\", \"61/90 Days\", \"> 90 Days\", Total");

// "CASE WHEN l.DATAINR < ? AND l.DATAINR >= ? THEN <its rowid> ... END": the interval of
// Intervale_Timp that holds a line's age in whole days at the date, as a range of days (a time
// of day belongs to its day). The oldest first: most lines are old.
QString intervalCase(platform::db::Connection& db, const QDate& date, Params& params) {
    QString sql = QStringLiteral("CASE");
    for (platform::db::Recordset r =
             db.query(QStringLiteral("SELECT rowid, Inceput, Sfarsit FROM temp.Intervale_Timp "
                                     "WHERE Inceput IS NOT NULL ORDER BY Inceput DESC"));
         !r.eof(); r.moveNext()) {
        sql += QStringLiteral(" WHEN l.DATAINR < ?");
        params.push_back(date.addDays(1 - std::max<qint64>(r.value(1).toInt64(), 0)));
        if (!r.value(2).isNull()) {
            sql += QStringLiteral(" AND l.DATAINR >= ?");
            params.push_back(date.addDays(1 - r.value(2).toInt64()));
        }
        sql += QStringLiteral(" THEN ?");
        params.push_back(r.value(0));
    }
    return sql + QStringLiteral(" END");
}

}  // namespace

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
    db.execute(QStringLiteral("DELETE FROM temp.Intervale_Timp"));
    const std::vector<std::pair<int, platform::Variant>> bounds = {
        {1, 30}, {30, 60}, {60, 90}, {90, platform::Variant::null()}};
    for (std::size_t i = 0; i < bounds.size(); ++i)
        db.execute(QStringLiteral("INSERT INTO temp.Intervale_Timp (Denumire, Inceput, Sfarsit) "
                                  "VALUES (?, ?, ?)"),
                   {kIntervals[static_cast<int>(i)], bounds[i].first, bounds[i].second});
}

void fillAgeing(platform::db::Connection& db, const DashboardRequest& request) {
    const DashboardRoots& roots = request.roots;
    Params params;
    for (const auto& [tip, root] : std::vector<std::pair<int, QString>>{
             {1, roots.clienti}, {2, roots.furnizori}, {3, roots.debitori}, {4, roots.creditori}})
        params.insert(params.end(), {tip, data::tiparPrefix(root), true});
    for (const auto& [tip, root] : kAccountRoots)
        params.insert(params.end(), {tip, data::tiparPrefix(root), false});
    const QString categories = placeholders(4 + kAccountRoots.size(), 3);
    const QString interval = intervalCase(db, request.date, params);
    const double divisor = request.divisor.value_or(1.0);
    params.insert(params.end(), {request.date.addDays(1), divisor, divisor});

    // One pass over the lines up to the date, summed by partner and, on the accounts of the
    // categories, by account and category ("Id") and age interval. An account under two
    // categories gives each line twice, so the partners' balances over every account take each
    // line once, from its first category ("Primul"). Names are unique, so partners are grouped
    // by code.
    db.execute(
        QStringLiteral(
            "WITH categorii (Tip, Tipar, Partener) AS (VALUES %1), "
            "conturi AS MATERIALIZED ("
            " SELECT row_number() OVER () AS Id, r.CONT AS CONT, c.Tip AS Tip,"
            "  c.Partener AS Partener, c.Tip = min(c.Tip) OVER (PARTITION BY r.CONT) AS Primul"
            " FROM %3 r JOIN categorii c ON r.CONT LIKE c.Tipar ESCAPE '\\'), "
            "linii AS MATERIALIZED ("
            " SELECT l.TERT AS TERT, k.Id AS Id, CASE WHEN k.Id IS NOT NULL THEN %2 END AS "
            "Interval,"
            "  sum(l.DEBIT - l.CREDIT) AS Sold"
            " FROM Vu_LINII l NOT INDEXED LEFT JOIN conturi k ON k.CONT = l.CONT"
            " WHERE l.DATAINR < ? AND (l.TERT IS NOT NULL OR k.Id IS NOT NULL)"
            " GROUP BY 1, 2, 3), "
            "neinchisi AS MATERIALIZED ("
            " SELECT g.TERT FROM linii g LEFT JOIN conturi k ON k.Id = g.Id"
            " WHERE g.TERT IS NOT NULL AND (k.Id IS NULL OR k.Primul)"
            " GROUP BY g.TERT HAVING round_half_even(sum(g.Sold), 2) <> 0), "
            "varste AS ("
            " SELECT k.Tip, k.Partener, k.CONT, g.TERT, i.Denumire, g.Sold"
            " FROM linii g JOIN conturi k ON k.Id = g.Id"
            " JOIN temp.Intervale_Timp i ON i.rowid = g.Interval) "
            "INSERT INTO temp.tmp_TablouBord (Nume, Denumire, Sold, Tip) "
            "SELECT min(t.NUME), v.Denumire, sum(v.Sold) / ?, v.Tip"
            " FROM varste v LEFT JOIN neinchisi n ON n.TERT = v.TERT"
            " LEFT JOIN Vu_TER t ON t.COD = n.TERT"
            " WHERE v.Partener GROUP BY v.Tip, t.COD, v.Denumire "
            "UNION ALL "
            "SELECT substr(v.CONT, 1, 3), v.Denumire, sum(v.Sold) / ?, v.Tip FROM varste v"
            " WHERE NOT v.Partener GROUP BY v.Tip, substr(v.CONT, 1, 3) COLLATE NOCASE, v.Denumire")
            .arg(categories, interval, kAccounts),
        params);
}

void fillCrosstab(platform::db::Connection& db) {
    Params params;
    for (const Category& c : kLedger)
        params.insert(params.end(), {c.tip, c.nume, c.intrare ? 1 : -1, c.intrare, c.ordine});
    QStringList amounts;
    for (const QString& interval : kIntervals) {
        amounts << QStringLiteral(
            "c.Semn * coalesce(sum(CASE WHEN b.Denumire = ? THEN b.Sold "
            "END), 0) + 0.0");
        params.push_back(interval);
    }
    // "+ 0.0": a liability's empty cell is 0, not -0.
    amounts << QStringLiteral("c.Semn * coalesce(sum(b.Sold), 0) + 0.0");
    db.execute(
        QStringLiteral("WITH categorii (Tip, Nume, Semn, Intrare, Ordine) AS (VALUES %1) "
                       "INSERT INTO temp.tmp_TablouBord_Pivot (Nume, %2, Tip, Intrare, Ordine) "
                       "SELECT b.Nume, %3, c.Nume, c.Intrare, c.Ordine"
                       " FROM temp.tmp_TablouBord b JOIN categorii c ON c.Tip = b.Tip"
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
    params.push_back(split.untilMonth);
    QString cutDays;
    if (!split.cutDays.isEmpty())
        cutDays = QStringLiteral(
                      " UNION ALL SELECT k.Ordine, k.Tip, k.Cheie, l.DEBIT - l.CREDIT"
                      " FROM conturi k JOIN Vu_LINII l ON l.CONT = k.CONT WHERE ") +
                  data::dayRangesSql(split.cutDays, params);
    const double divisor = request.divisor.value_or(1.0);
    params.insert(params.end(), {divisor, divisor, true});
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

platform::db::ShapedRecordset readRows(platform::db::Connection& db) {
    QStringList sums;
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
