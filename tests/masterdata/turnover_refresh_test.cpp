#include "ChartFixture.h"
#include "masterdata/TurnoverRefresh.h"
#include "platform/Error.h"
#include "shell/OtherInstance.h"

using charttest::ChartTest;
using masterdata::refreshTurnovers;

namespace {

const QDate kDay(2024, 5, 31);

// Accounts 4 and 40 over 4011 (no 401), 5 and 512 over 5121 and 5124, 6 without lines; lines on
// 4099, which the chart lacks, on the next day and long before.
class TurnoverRefresh : public ChartTest {
protected:
    TurnoverRefresh() {
        addAccounts({"4", "40", "4011", "5", "512", "5121", "5124", "6"});
        db.execute(QStringLiteral("UPDATE vu_PC SET DEBITN = 7, CREDITN = 7, SOLDN = 7"));
        addLine(QStringLiteral("4011"), "2024-05-31", 100, 0);
        addLine(QStringLiteral("4011"), "2019-01-01", 0, 30);
        addLine(QStringLiteral("4099"), "2024-05-01", 1000, 0);
        addLine(QStringLiteral("5121"), "2024-05-10", 0.1, 0);
        addLine(QStringLiteral("5121"), "2024-05-11", 0.2, 0.3);
        addLine(QStringLiteral("5124"), "2024-05-11", 20, 5);
        addLine(QStringLiteral("5121"), "2024-06-01", 500, 0);
    }
};

}  // namespace

// Each account takes the lines of the chart accounts below it; 0.1 + 0.2 - 0.3 balances to 0.
TEST_F(TurnoverRefresh, EveryAccountSumsTheChartAccountsBelowIt) {
    refreshTurnovers(kDay.addDays(1));  // the next refresh replaces all of it
    refreshTurnovers(kDay);
    EXPECT_EQ(turnovers(),
              (QStringList{"4|100|30|70", "40|100|30|70", "4011|100|30|70", "5|20,3|5,3|15",
                           "512|20,3|5,3|15", "5121|0,3|0,3|0", "5124|20|5|15", "6|0|0|0"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM Vu_LINII")), QStringList{"7"});
}

TEST_F(TurnoverRefresh, AnEmptyChartStaysEmpty) {
    db.execute(QStringLiteral("DELETE FROM vu_PC"));
    refreshTurnovers(kDay);
    EXPECT_TRUE(turnovers().isEmpty());
}

// A file of an older version holds a table tmp_SoldConturi, and another instance has filled its
// own: neither is read or written by this instance's refresh.
TEST_F(TurnoverRefresh, EachInstanceGroupsIntoItsOwnTable) {
    db.execute(QStringLiteral(
        "CREATE TABLE tmp_SoldConturi (CONT TEXT, SumOfDEBIT REAL, SumOfCREDIT REAL);"
        "INSERT INTO tmp_SoldConturi VALUES ('4011', 9000, 0)"));
    testsupport::OtherInstance other(login.company.path(), false);
    other.run(
        "CREATE TEMP TABLE tmp_SoldConturi (CONT TEXT, SumOfDEBIT REAL, SumOfCREDIT REAL);"
        "INSERT INTO temp.tmp_SoldConturi VALUES ('5121', 8000, 0)");

    refreshTurnovers(kDay);
    EXPECT_EQ(rows(QStringLiteral("SELECT CONT, DEBITN FROM vu_PC WHERE CONT IN ('4', '5')")),
              (QStringList{"4|100", "5|20,3"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM main.tmp_SoldConturi")),
              QStringList{"4011|9000|0"});

    // What the other instance finds in its table.
    other.run("CREATE TABLE seen AS SELECT * FROM tmp_SoldConturi");
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM seen")), QStringList{"5121|8000|0"});
}

TEST_F(TurnoverRefresh, AFailureKeepsTheOldTurnovers) {
    db.execute(
        QStringLiteral("CREATE TRIGGER refuz BEFORE UPDATE OF SOLDN ON vu_PC WHEN "
                       "NEW.SOLDN <> 0 BEGIN SELECT RAISE(ABORT, 'scriere refuzata'); END"));
    EXPECT_THROW(refreshTurnovers(kDay), platform::Error);
    for (const QString& account : turnovers())
        EXPECT_TRUE(account.endsWith("|7|7|7")) << account.toStdString();
}
