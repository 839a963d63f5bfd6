#include "masterdata/TurnoverRefresh.h"

#include "data/LoginState.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace masterdata {

void refreshTurnovers(const QDate& day) {
    platform::db::Connection company(platform::db::pathFromConnectionString(data::StrConexiune));
    platform::db::Transaction transaction(company);
    company.execute(
        QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS tmp_SoldConturi "
                       "(CONT TEXT COLLATE NOCASE, SumOfDEBIT REAL, SumOfCREDIT REAL)"));
    company.execute(QStringLiteral("DELETE FROM temp.tmp_SoldConturi"));
    // One pass over the table, grouped by sorting: through the index on CONT each line would be
    // fetched by itself, twice as slow. Before the next day: a date with a time of day counts.
    company.execute(
        QStringLiteral("INSERT INTO temp.tmp_SoldConturi (CONT, SumOfDEBIT, SumOfCREDIT) "
                       "SELECT CONT, sum(DEBIT), sum(CREDIT) FROM Vu_LINII NOT INDEXED "
                       "WHERE DATAINR < ? GROUP BY CONT"),
        {day.addDays(1)});
    company.execute(QStringLiteral("UPDATE vu_PC SET DEBITN = 0, CREDITN = 0, SOLDN = 0"));
    // Each grouped account of the chart hands its sums to itself and to each shorter prefix of
    // its code; the prefixes that are accounts of the chart take their totals.
    company.execute(QStringLiteral(
        "WITH RECURSIVE prefixes (CONT, D, C) AS ("
        "  SELECT p.CONT, t.SumOfDEBIT, t.SumOfCREDIT"
        "  FROM temp.tmp_SoldConturi t JOIN vu_PC p ON p.CONT = t.CONT"
        "  UNION ALL"
        "  SELECT substr(CONT, 1, length(CONT) - 1), D, C FROM prefixes WHERE length(CONT) > 1),"
        " totals (CONT, D, C) AS ("
        "  SELECT CONT, round_half_even(sum(D), 2), round_half_even(sum(C), 2) FROM prefixes"
        "  GROUP BY CONT COLLATE NOCASE) "
        "UPDATE vu_PC SET DEBITN = totals.D, CREDITN = totals.C, "
        " SOLDN = round_half_even(totals.D - totals.C, 2) "
        "FROM totals WHERE vu_PC.CONT = totals.CONT"));
    transaction.commit();
}

}  // namespace masterdata
