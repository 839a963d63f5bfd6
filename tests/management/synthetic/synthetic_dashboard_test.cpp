/*
 * Dashboard rows of a generated company are compared with sums taken straight from its journal
 * lines. The fixture builds the company from a seed and computes one result at kDate, which the
 * tests of a run then read in three ways: category totals against account balances, client
 * intervals against open references, and the detail rows of the account roots against their own
 * totals. Amounts are turned into whole bani first, so that sums can be compared exactly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SettledYear.h"
#include "management/Dashboard.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/TempCompany.h"

namespace {

const QDate kDate(2026, 12, 18);

// Rounding, not truncating, matters: 0.29 * 100 falls just below 29 in a double and would be cut
// to 28.
std::int64_t baniTablou(double amount) { return std::llround(amount * 100); }

// A year of a bench company with three clients whose every account is settled.
class SyntheticDashboard : public ::testing::TestWithParam<std::uint64_t> {
protected:
    void SetUp() override {
        dashboardtest::makeSettledYear(company.path(), 3000, kDate, GetParam());
        db.open(company.path());
        result = management::pShowData(
            db, {kDate,
                 std::nullopt,
                 {QStringLiteral("4111"), QStringLiteral("401"), QStringLiteral("461"),
                  QStringLiteral("462"), QStringLiteral("5311"), QStringLiteral("5121")}});
        // A fatal failure in SetUp keeps the test body from running on an empty result.
        ASSERT_FALSE(result.empty);
    }

    // The category's row: its four intervals and total, in bani.
    std::vector<std::int64_t> category(const QString& tip) {
        // Each search starts from the first row, so categories can be asked for in any order,
        // though the cursor of the shared result moves. A category without a row gives an empty
        // vector, which callers must check before indexing.
        for (result.rows.moveFirst(); !result.rows.eof(); result.rows.moveNext()) {
            if (result.rows.value(QStringLiteral("Tip")).toText() != tip) continue;
            std::vector<std::int64_t> amounts;
            for (int i = 2; i < 7; ++i)
                amounts.push_back(baniTablou(result.rows.value(i).toDouble()));
            return amounts;
        }
        return {};
    }

    testsupport::TempCompany company;
    platform::db::Connection db;
    management::DashboardResult result;
};

// Each ledger category's intervals add up to its balance at the date.
TEST_P(SyntheticDashboard, IntervalsAddUpToTheBalances) {
    // The sign turns credit balances positive, as the dashboard shows them: debits of 100 and
    // credits of 250 on 401 make -150, times -1 is 150. A category with several roots sums them
    // before the sign is applied.
    const struct {
        const char* tip;
        const char* roots;
        int sign;
    } categories[] = {{"DEBITORI", "4111", 1},
                      {"CREDITORI", "401", -1},
                      {"ALTI DEBITORI", "461", 1},
                      {"ALTI CREDITORI", "462", -1},
                      {"SALARII SI ASIGURARI SOCIALE", "421 431 437 444 447", -1},
                      {"DIVIDENTE", "457", -1},
                      {"IMPOZIT PE PROFIT", "441", -1},
                      {"CREDITE BANCARE", "519", -1}};
    for (const auto& c : categories) {
        SCOPED_TRACE(c.tip);
        const std::vector<std::int64_t> row = category(QString::fromLatin1(c.tip));
        std::int64_t balance = 0;
        for (const QString& root : QString::fromLatin1(c.roots).split(QLatin1Char(' ')))
            balance +=
                baniTablou(db.scalar(QStringLiteral("SELECT coalesce(sum(DEBIT - CREDIT), 0) "
                                                    "FROM Vu_LINII WHERE CONT LIKE ? AND "
                                                    "DATAINR < ?"),
                                     {root + QLatin1Char('%'), kDate.addDays(1)})
                               .toDouble());
        // A category may be absent only when its accounts balance to zero. Skipping it also keeps
        // the sums below from indexing an empty vector.
        if (row.empty()) {
            EXPECT_EQ(balance, 0);
            continue;
        }
        EXPECT_EQ(row[0] + row[1] + row[2] + row[3], row[4]);
        EXPECT_EQ(row[4], c.sign * balance);
    }
}

// The clients' intervals hold their open references, each by the day of its invoice; the
// settled clients come under no name.
TEST_P(SyntheticDashboard, ClientIntervalsAreTheOpenItemsAgeing) {
    // Client lines without a reference would fall into one group per partner in the query below
    // and be aged as a single item, so the data must hold none.
    ASSERT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE CONT LIKE '4111%' "
                                       "AND ifnull(trim(MARCA), '') = ''"))
                  .toInt(),
              0);
    std::vector<std::int64_t> expected(5, 0);
    // One group is one partner's reference, letter case ignored, dated by its earliest debit line.
    // The time part is cut off to count whole days, and the bound on the next day keeps lines of
    // kDate itself that carry a time.
    for (platform::db::Recordset r = db.query(
             QStringLiteral("SELECT julianday(?) - julianday(min(CASE WHEN DEBIT > 0 THEN "
                            "substr(DATAINR, 1, 10) END)), sum(DEBIT - CREDIT) FROM Vu_LINII "
                            "WHERE CONT LIKE '4111%' AND DATAINR < ? "
                            "GROUP BY TERT, trim(MARCA) COLLATE NOCASE"),
             {kDate, kDate.addDays(1)});
         !r.eof(); r.moveNext()) {
        const double age = r.value(0).toDouble();
        const std::int64_t open = baniTablou(r.value(1).toDouble());
        // Each limit belongs to the older interval: an invoice of 18 November is 30 days old at
        // kDate and goes to the second. A settled reference adds 0 wherever it falls.
        expected[age < 30 ? 0 : age < 60 ? 1 : age < 90 ? 2 : 3] += open;
        expected[4] += open;
    }
    EXPECT_EQ(category(QStringLiteral("DEBITORI")), expected);

    platform::db::ShapedRecordset rows = result.rows;
    QStringList names;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        if (rows.value(QStringLiteral("Tip")).toText() != QStringLiteral("DEBITORI")) continue;
        for (auto d = rows.chapter(QStringLiteral("Detalii")); !d.eof(); d.moveNext())
            names << (d.value(QStringLiteral("Nume")).isNull()
                          ? QStringLiteral("(none)")
                          : d.value(QStringLiteral("Nume")).toText());
    }
    // The unnamed detail row has to be there, while a settled client must not appear.
    EXPECT_TRUE(names.contains(QStringLiteral("(none)")));
    EXPECT_FALSE(names.contains(QStringLiteral("Client achitat 1")));
}

// Salaries, dividends, profit tax and loans age what each root still owes: no interval of a root
// has the sign opposite to its total, and the intervals add up to it.
TEST_P(SyntheticDashboard, AccountRootsAgeWhatTheyStillOwe) {
    const QStringList tips = {"SALARII SI ASIGURARI SOCIALE", "DIVIDENTE", "IMPOZIT PE PROFIT",
                              "CREDITE BANCARE"};
    int roots = 0;
    platform::db::ShapedRecordset rows = result.rows;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        if (!tips.contains(rows.value(QStringLiteral("Tip")).toText())) continue;
        for (auto d = rows.chapter(QStringLiteral("Detalii")); !d.eof(); d.moveNext()) {
            SCOPED_TRACE(d.value(QStringLiteral("Nume")).toText().toStdString());
            ++roots;
            const std::int64_t total = baniTablou(d.value(QStringLiteral("Total")).toDouble());
            std::int64_t sum = 0;
            for (int i = 1; i < 5; ++i) {
                const std::int64_t interval = baniTablou(d.value(i).toDouble());
                // Multiplying by the total's sign lets one check serve both directions: with a
                // total of -500, an interval of -200 passes as 200 and one of 50 fails as -50.
                // With a total of 0, this and the sum check together force every interval to 0.
                EXPECT_GE(interval * (total < 0 ? -1 : 1), 0) << i;
                sum += interval;
            }
            EXPECT_EQ(sum, total);
        }
    }
    // Without a minimum count, the test would pass when no detail row was found.
    EXPECT_GE(roots, 4);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SyntheticDashboard, ::testing::Values(1, 7));

}  // namespace
