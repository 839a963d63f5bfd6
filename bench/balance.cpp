// The trial balances of a year over a company of a million journal lines: the synthetic balance
// with its class totals written and read back for the grid, the analytic balance on the longest
// account code, the synthetic and analytic balances of a period cut inside its months, and the
// clients' balance.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "reports/BalanceQuery.h"
#include "reports/ClassTotals.h"
#include "support/BenchRun.h"
#include "support/Repetitions.h"

namespace {

constexpr int kRepetitions = 10;
const QString kFileName = QStringLiteral("Balanta.mdb");

const bench::BenchCompany& company() { return bench::benchCompany(kFileName); }

reports::BalanceQuery yearBalance(int groupingLength) {
    reports::BalanceQuery q;
    q.openingBalances = true;
    q.groupingLength = groupingLength;
    q.lowerAccount = QStringLiteral("0");
    q.upperAccount = QStringLiteral("9ZZZZZZZZZZZZZZZ");
    q.start = company().summary.firstDay;
    q.end = company().summary.lastDay;
    return q;
}

void setCounters(benchmark::State& state, const platform::db::Recordset& rows) {
    state.counters["rows"] = rows.recordCount();
    state.counters["year_lines"] = static_cast<double>(company().summary.lines);
}

void BM_SyntheticYearWithClassTotals(benchmark::State& state) {
    platform::db::Connection db(company().path);
    reports::BalanceQuery q = yearBalance(3);
    q.upperAccount = QStringLiteral("7ZZZZZZZZZZZZZ");
    for (auto _ : state) {
        platform::db::Recordset balance = reports::balanceRows(db, q);
        const platform::db::Recordset rows = reports::writeClassTotals(
            db, QStringLiteral("ADMIN"), balance, reports::ClassTotalsOrder::Written);
        setCounters(state, rows);
    }
}

void BM_AnalyticYearLongestCode(benchmark::State& state) {
    platform::db::Connection db(company().path);
    const int longest = db.scalar(QStringLiteral("SELECT max(length(CONT)) FROM Vu_PC")).toInt();
    const reports::BalanceQuery q = yearBalance(longest);
    for (auto _ : state) setCounters(state, reports::balanceRows(db, q));
}

// The year less its first and last 14 days: two months cut, read by day.
void cutPeriod(benchmark::State& state, int groupingLength) {
    platform::db::Connection db(company().path);
    reports::BalanceQuery q = yearBalance(groupingLength);
    q.start = q.start.addDays(14);
    q.end = q.end.addDays(-14);
    for (auto _ : state) setCounters(state, reports::balanceRows(db, q));
}

void BM_SyntheticCutPeriod(benchmark::State& state) { cutPeriod(state, 3); }

void BM_AnalyticCutPeriod(benchmark::State& state) { cutPeriod(state, 16); }

void BM_ClientsYear(benchmark::State& state) {
    platform::db::Connection db(company().path);
    reports::BalanceQuery q = yearBalance(3);
    q.partners = true;
    q.root = QStringLiteral("4111");
    for (auto _ : state) setCounters(state, reports::balanceRows(db, q));
}

BENCHMARK(BM_SyntheticYearWithClassTotals)->Apply(bench::repeated<kRepetitions>);
BENCHMARK(BM_AnalyticYearLongestCode)->Apply(bench::repeated<kRepetitions>);
BENCHMARK(BM_SyntheticCutPeriod)->Apply(bench::repeated<kRepetitions>);
BENCHMARK(BM_AnalyticCutPeriod)->Apply(bench::repeated<kRepetitions>);
BENCHMARK(BM_ClientsYear)->Apply(bench::repeated<kRepetitions>);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::registerCommitBaselines(kRepetitions);
    return bench::runBenchmarks(argc, argv, [] { company(); });
}
