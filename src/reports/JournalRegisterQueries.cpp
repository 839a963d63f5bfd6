/*
 * Builds the SQL of the detailed register and reads it into report levels. Both queries narrow the
 * month and journal through one shared filter and one shared list of values, and describe their
 * levels either as a grouping of a single statement or as a chain of related statements. The
 * reading step follows that description alone, so it does not need to know which query it was
 * given.
 */
#include "reports/JournalRegisterQueries.h"

#include <memory>
#include <stdexcept>

#include "platform/db/Transaction.h"
#include "reports/JournalRegister.h"

namespace reports {

using platform::db::Params;
using platform::db::Recordset;

namespace {

// The lines of the month (a line dated with a time of day belongs to its day), of one journal
// when `journal` is not empty; `lines` names the lines' table.
QString monthFilter(const QString& lines, const QString& journal) {
    // For March 2024 the range runs from 1 March up to, but not including, 1 April, so a line of
    // 31 March at 17:30 counts.
    QString filter =
        QStringLiteral("%1.DATAINR >= ? AND %1.DATAINR < date(?, '+1 day')").arg(lines);
    if (!journal.isEmpty()) filter += QStringLiteral(" AND %1.JURNAL = ?").arg(lines);
    return filter;
}

// The order and the test for an empty journal mirror monthFilter: first day, last day, then the
// code if there is one. A difference would bind values to the wrong placeholders.
Params monthParams(const QDate& month, const QString& journal) {
    Params params{firstDay(month), lastDay(month)};
    if (!journal.isEmpty()) params.emplace_back(journal);
    return params;
}

std::shared_ptr<Recordset> rowsOf(platform::db::Connection& connection,
                                  const platform::db::ShapeStatement& statement) {
    return std::make_shared<Recordset>(
        Recordset::open(connection, statement.sql, statement.params));
}

}  // namespace

DetailQuery accountsQuery(const QDate& month, const QString& journal, int prefixLength) {
    // The prefix length goes first because the placeholder in substr stands before the filter's in
    // the SQL text. With length 3, accounts 4111 and 4118 add up under 411.
    Params params{prefixLength};
    for (platform::Variant& value : monthParams(month, journal)) params.push_back(std::move(value));
    // The report groups by title, so two journals with the same title share a group; COD comes
    // last in the order to fix the sequence of their rows.
    return {{QStringLiteral(
                 "SELECT J.TITLU AS Jurnal, S.Contul, S.Debitul, S.Creditul, J.COD FROM (SELECT "
                 "JURNAL, Contul, TOTAL(DEBIT) AS Debitul, TOTAL(CREDIT) AS Creditul FROM (SELECT "
                 "L.JURNAL, substr(L.CONT, 1, ?) AS Contul, L.DEBIT, L.CREDIT FROM vu_LINII L "
                 "WHERE %1) GROUP BY JURNAL, Contul) S INNER JOIN vu_JUR J ON S.JURNAL = J.COD "
                 "ORDER BY J.TITLU, S.Contul, J.COD")
                 .arg(monthFilter(QStringLiteral("L"), journal)),
             std::move(params)},
            platform::db::Compute{QStringLiteral("CentralizatorJurnaleDetaliiCont"),
                                  {QStringLiteral("Jurnal")},
                                  {{QStringLiteral("Debitul"), QStringLiteral("TDebit")},
                                   {QStringLiteral("Creditul"), QStringLiteral("TCredit")}},
                                  {}}};
}

DetailQuery correspondingQuery(const QDate& month, const QString& journal, int prefixLength) {
    const QString filter = monthFilter(QStringLiteral("L"), journal);
    Params childParams{prefixLength};
    for (platform::Variant& value : monthParams(month, journal))
        childParams.push_back(std::move(value));
    // TOTAL gives 0 where SUM would give NULL, so a prefix without debit values still meets the
    // test for 0 and gets an empty Debit. The own account is compared over its own length: 5311
    // shuts out 5311.01 as well.
    const platform::db::ShapeStatement child{
        QStringLiteral(
            "SELECT JURNAL, CASE WHEN SumOfDEBIT = 0 THEN '' ELSE Cont END AS Debit, CASE WHEN "
            "SumOfCREDIT = 0 THEN '' ELSE Cont END AS Credit, SumOfDEBIT AS Debitu, SumOfCREDIT "
            "AS Creditu FROM (SELECT JURNAL, Cont, TOTAL(DEBIT) AS SumOfDEBIT, TOTAL(CREDIT) AS "
            "SumOfCREDIT FROM (SELECT J.COD AS JURNAL, substr(L.CONT, 1, ?) AS Cont, L.DEBIT, "
            "L.CREDIT FROM vu_JUR J INNER JOIN vu_LINII L ON J.COD = L.JURNAL WHERE "
            "substr(L.CONT, 1, length(J.CONT)) <> J.CONT AND %1) GROUP BY JURNAL, Cont) Step1 "
            "ORDER BY JURNAL, Cont")
            .arg(filter),
        std::move(childParams)};
    // The parent matches the own account whole and has no prefix length to bind, so it takes the
    // filter's values alone.
    return {
        {QStringLiteral("SELECT J.COD AS JURNAL, J.TITLU AS Titlu, L.CONT, TOTAL(L.DEBIT) AS "
                        "Debit, TOTAL(L.CREDIT) AS Credit FROM vu_JUR J INNER JOIN vu_LINII L "
                        "ON L.CONT = J.CONT AND L.JURNAL = J.COD WHERE %1 GROUP BY J.COD, "
                        "L.CONT, J.TITLU ORDER BY J.COD, L.CONT")
             .arg(filter),
         monthParams(month, journal)},
        std::vector<platform::db::Relate>{{QStringLiteral("JurnaleConturi"),
                                           child,
                                           {{QStringLiteral("JURNAL"), QStringLiteral("JURNAL")}},
                                           {}}}};
}

platform::report::ReportData reportRows(platform::db::Connection& connection,
                                        const DetailQuery& query,
                                        const std::function<void()>& betweenLevels) {
    platform::db::Transaction snapshot(connection, platform::db::Transaction::Mode::Read);
    const auto rows = rowsOf(connection, query.statement);
    // Just the grouping's keys are used; its named sums are not read here, as the layout adds up
    // the rows itself.
    if (const auto* compute = std::get_if<platform::db::Compute>(&query.grouping))
        return platform::report::ReportData(rows, {compute->by});
    platform::report::ReportData levels(rows);
    const auto* relates = &std::get<std::vector<platform::db::Relate>>(query.grouping);
    while (!relates->empty()) {
        // The walk ends at an empty list, for correspondingQuery after one pass. Siblings raise an
        // error, so that none is silently left out of the report.
        if (relates->size() > 1) throw std::logic_error("a report level relates one statement");
        const platform::db::Relate& relate = relates->front();
        QStringList parentKeys;
        QStringList childKeys;
        for (const auto& [parent, child] : relate.keys) {
            parentKeys << parent;
            childKeys << child;
        }
        if (betweenLevels) betweenLevels();
        // The child statement runs once for the whole level, not once per parent row, which is why
        // it carries the month and journal filter itself.
        levels.relate(rowsOf(connection, relate.child), parentKeys, childKeys);
        relates = &relate.nested;
    }
    snapshot.commit();
    return levels;
}

}  // namespace reports
