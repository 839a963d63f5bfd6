/*
 * Builds the SQL of the ledger and reads it. windowLines is the common base: it gives the FROM and
 * WHERE for one window of dates, and the statements put their own select list, grouping and order
 * around it. Parameters are positional, so each piece of SQL must add its values in the order in
 * which its question marks appear in the final text. The cost centre and grand totals share
 * totalLines, which keeps them equal to the sums of the accounts printed. readCostCentreLedger
 * runs the statements inside one read transaction.
 */
#include "ledger/CostCentreLedgerQueries.h"

#include "data/JournalTotals.h"
#include "data/LoginState.h"
#include "data/OpenLines.h"
#include "platform/db/Transaction.h"

namespace ledger {

namespace {

using platform::db::Params;
using platform::db::ShapeStatement;

// Before and Period do not overlap and together make up Cumulative. For 1 to 31 March, Before ends
// with the opening note of 1 March, Period holds the other lines of March, and Cumulative takes
// everything up to the end of 31 March. Opening sums plus period lines therefore give the
// cumulative totals.
enum class Window { Period, Before, Cumulative };

// The lines of a window: FROM, WHERE and their parameters. A bound is a code or a group's code:
// the last one takes every code that begins with it, both compared without letter case as the
// columns compare. The opening note of the period's first day counts before the period, not in
// it.
ShapeStatement windowLines(const CostCentreLedgerSettings& settings, Window window) {
    ShapeStatement s;
    // With a last account of "401", "401.02" is cut to "401" and passes, while "402" does not. The
    // collation is spelled out because the result of substr does not inherit the column's own. The
    // test for a null TIP is needed since NULL <> 'T' is not true in SQL and would drop those
    // centres.
    s.sql = QStringLiteral(
        " FROM Vu_LINII L INNER JOIN vu_cc C ON L.CODBUG = C.COD WHERE L.CONT >= ? AND "
        "substr(L.CONT, 1, length(?)) <= ? COLLATE NOCASE AND L.CODBUG >= ? AND "
        "substr(L.CODBUG, 1, length(?)) <= ? COLLATE NOCASE AND (C.TIP IS NULL OR C.TIP <> 'T')");
    // Each last bound is given twice, once for the length of the prefix and once for the
    // comparison.
    s.params = {settings.firstAccount, settings.lastAccount, settings.lastAccount,
                settings.firstCentre,  settings.lastCentre,  settings.lastCentre};
    const QString openingNote = data::openingNoteSql(QStringLiteral("L."), QStringLiteral("?"));
    switch (window) {
        case Window::Period:
            // The end is tested as before the next day, so a line at 18:30 on the last day still
            // counts. The third value, the start again, fills the placeholder inside the opening
            // note condition.
            s.sql +=
                QStringLiteral(" AND L.DATAINR >= ? AND L.DATAINR < date(?, '+1 day') AND NOT ") +
                openingNote;
            s.params.emplace_back(settings.start);
            s.params.emplace_back(settings.end);
            s.params.emplace_back(settings.start);
            break;
        case Window::Before:
            // The brackets keep the OR to the dates; without them an opening note would pass
            // whatever its account or cost centre.
            s.sql += QStringLiteral(" AND (L.DATAINR < ? OR ") + openingNote + QLatin1Char(')');
            s.params.emplace_back(settings.start);
            s.params.emplace_back(settings.start);
            break;
        case Window::Cumulative:
            s.sql += QStringLiteral(" AND L.DATAINR < date(?, '+1 day')");
            s.params.emplace_back(settings.end);
            break;
    }
    if (!settings.currencyCode.isEmpty()) {
        s.sql += QStringLiteral(" AND L.COD = ?");
        s.params.emplace_back(settings.currencyCode);
    }
    // This condition brings no parameter of its own, so nothing is added to the list.
    if (!settings.markedLines)
        s.sql += QStringLiteral(" AND ") + data::conditieLinieDeschisa(QStringLiteral("L"));
    return s;
}

Window total(const CostCentreLedgerSettings& settings) {
    return settings.cumulative ? Window::Cumulative : Window::Period;
}

// The lines of the total window under the cost centres' and the report's totals: those of the
// cost centres and accounts listed (an account of the chart that moved in the period), so that
// a cost centre's totals are the sums of its accounts'.
ShapeStatement totalLines(const CostCentreLedgerSettings& settings) {
    ShapeStatement s = windowLines(settings, total(settings));
    const ShapeStatement moved = windowLines(settings, Window::Period);
    // The inner select has its own L and is evaluated apart from the outer one. With cumulative
    // totals it drops accounts that have earlier lines but none in the period; without them both
    // windows are the same and it only drops accounts missing from the chart.
    s.sql += QStringLiteral(" AND (L.CODBUG, L.CONT) IN (SELECT L.CODBUG, L.CONT") + moved.sql +
             QStringLiteral(" AND L.CONT IN (SELECT CONT FROM vu_PC))");
    // The inner select stands last in the text, so its values follow those of the outer window.
    s.params.insert(s.params.end(), moved.params.begin(), moved.params.end());
    return s;
}

QString debit(const CostCentreLedgerSettings& settings) {
    return settings.currencyCode.isEmpty() ? QStringLiteral("L.DEBIT")
                                           : QStringLiteral("L.DEVDEBIT");
}

QString credit(const CostCentreLedgerSettings& settings) {
    return settings.currencyCode.isEmpty() ? QStringLiteral("L.CREDIT")
                                           : QStringLiteral("L.DEVCREDIT");
}

// "sum(debit) AS <d>, sum(credit) AS <c>, sum(debit - credit) AS <b>"
QString sums(const CostCentreLedgerSettings& settings, const char* d, const char* c,
             const char* b) {
    // All five arguments go into one arg call, which fills each repeated %1 and %2 in a single
    // pass.
    return QStringLiteral("sum(%1) AS %3, sum(%2) AS %4, sum(%1 - %2) AS %5")
        .arg(debit(settings), credit(settings), QLatin1String(d), QLatin1String(c),
             QLatin1String(b));
}

// "(<select><from and where> GROUP BY L.CODBUG, L.CONT) <alias>", its parameters appended.
QString accountSums(const CostCentreLedgerSettings& settings, Window window, const QString& select,
                    const QString& alias, Params& params) {
    const ShapeStatement from = windowLines(settings, window);
    // Appends to the caller's list, so the calls must be made in the order in which their
    // subqueries appear in the statement.
    params.insert(params.end(), from.params.begin(), from.params.end());
    return QStringLiteral("(SELECT L.CODBUG, L.CONT") + select + from.sql +
           QStringLiteral(" GROUP BY L.CODBUG, L.CONT) ") + alias;
}

}  // namespace

// Uses the same choice of accounts as costCentreRelations, so a cost centre is listed only when it
// has an account to show.
ShapeStatement costCentresStatement(const CostCentreLedgerSettings& settings) {
    ShapeStatement s = totalLines(settings);
    s.sql = QStringLiteral("SELECT L.CODBUG, C.TITLU AS Titlu, ") +
            sums(settings, "Debitu", "Creditu", "Soldu") + s.sql +
            QStringLiteral(" GROUP BY L.CODBUG, C.TITLU ORDER BY C.TITLU, L.CODBUG");
    return s;
}

std::vector<platform::db::Relate> costCentreRelations(const CostCentreLedgerSettings& settings) {
    ShapeStatement accounts;
    // M lists the accounts that moved: with no sums selected, its GROUP BY just removes
    // duplicates. The three subqueries are built as separate statements because C++ does not fix
    // the order in which the operands of + are evaluated, and that would leave the parameter order
    // open.
    const QString moved =
        accountSums(settings, Window::Period, QString(), QStringLiteral("M"), accounts.params);
    const QString totals =
        accountSums(settings, total(settings),
                    QStringLiteral(", ") + sums(settings, "DEBITu", "CREDITu", "Sold"),
                    QStringLiteral("T"), accounts.params);
    const QString before =
        accountSums(settings, Window::Before,
                    QStringLiteral(", ") + sums(settings, "DEBITSI", "CREDITSI", "SoldSI"),
                    QStringLiteral("S"), accounts.params);
    // M leads and the sums are joined to it from the left, so an account with no earlier lines
    // stays, with Null opening sums. The inner join on vu_PC drops accounts outside the chart, the
    // same condition that totalLines applies.
    accounts.sql = QStringLiteral(
                       "SELECT M.CODBUG, M.CONT, T.DEBITu, T.CREDITu, T.Sold, S.DEBITSI, "
                       "S.CREDITSI, S.SoldSI, P.TITLU AS Titlu FROM ") +
                   moved + QStringLiteral(" LEFT JOIN ") + totals +
                   QStringLiteral(" ON T.CODBUG = M.CODBUG AND T.CONT = M.CONT LEFT JOIN ") +
                   before +
                   QStringLiteral(
                       " ON S.CODBUG = M.CODBUG AND S.CONT = M.CONT INNER JOIN vu_PC P ON "
                       "P.CONT = M.CONT ORDER BY M.CODBUG, M.CONT");

    ShapeStatement detail = windowLines(settings, Window::Period);
    // The arg call applies to the select list alone, before the FROM and WHERE are added. Note
    // number and line number settle the order of lines with the same date.
    detail.sql = QStringLiteral(
                     "SELECT L.CODBUG, L.CONT, L.JURNAL, L.DATAINR, L.DOC, L.EXPL, %1 AS DEBIT, "
                     "%2 AS CREDIT, L.LITM, %1 - %2 AS Sold, L.NDI")
                     .arg(debit(settings), credit(settings)) +
                 detail.sql +
                 QStringLiteral(" ORDER BY L.CODBUG, L.CONT, L.DATAINR, L.NDI, L.NRLINIE");

    // Both keys are needed: one account can occur under several cost centres, and matching on CONT
    // alone would show each of them the others' lines.
    platform::db::Relate lineLevel{kLinesChapter,
                                   detail,
                                   {{QStringLiteral("CODBUG"), QStringLiteral("CODBUG")},
                                    {QStringLiteral("CONT"), QStringLiteral("CONT")}},
                                   {}};
    return {platform::db::Relate{kAccountsChapter,
                                 accounts,
                                 {{QStringLiteral("CODBUG"), QStringLiteral("CODBUG")}},
                                 {lineLevel}}};
}

ShapeStatement grandTotalsStatement(const CostCentreLedgerSettings& settings) {
    ShapeStatement s = totalLines(settings);
    // Without a GROUP BY the statement gives one row even when no line matches; its sums are then
    // Null, which is why the reader passes them through Nz.
    s.sql = QStringLiteral("SELECT ") + sums(settings, "Debitu", "Creditu", "Soldu") + s.sql;
    return s;
}

std::optional<CostCentreLedgerRows> readCostCentreLedger(
    const CostCentreLedgerSettings& settings, const std::function<void()>& betweenStatements) {
    platform::db::Connection connection;
    data::DeschideConexiune(connection);
    platform::db::Transaction snapshot(connection, platform::db::Transaction::Mode::Read);
    CostCentreLedgerRows rows;
    if (settings.periodTotals) {
        const ShapeStatement totals = grandTotalsStatement(settings);
        const data::RecordsetPtr sumsRow =
            data::getDisconectedRecordset(totals.sql, false, totals.params);
        if (!sumsRow) return std::nullopt;
        rows.totals = GrandTotals{data::Nz(sumsRow->value(0)).toDouble(),
                                  data::Nz(sumsRow->value(1)).toDouble(),
                                  data::Nz(sumsRow->value(2)).toDouble()};
    }
    // An empty function may not be called, hence the test. The call is made even when no grand
    // totals were read.
    if (betweenStatements) betweenStatements();
    rows.centres = data::getDisconectedRecordset(costCentresStatement(settings),
                                                 costCentreRelations(settings));
    if (!rows.centres) return std::nullopt;
    // Reached only when every read succeeded; an earlier return leaves the transaction to its
    // destructor, which runs before the connection's because locals are destroyed in reverse
    // order.
    snapshot.commit();
    return rows;
}

}  // namespace ledger
