// The turnover refresh of the chart of accounts over a company of a million journal lines, and
// beside it the time of an empty commit on the same disk, which every write transaction pays.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "data/LoginState.h"
#include "masterdata/TurnoverRefresh.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "support/BenchRun.h"

namespace {

const QDate kLastDay(2026, 6, 30);

// The company, with the connection text the refresh reads.
const QString& companyFile() {
    const QString& path = bench::benchCompany(QStringLiteral("Rulaje.mdb")).path;
    data::StrConexiune = QStringLiteral("Data Source=") + path;
    return path;
}

// Every line of the year counts.
void BM_TurnoverRefresh(benchmark::State& state) {
    for (auto _ : state) masterdata::refreshTurnovers(kLastDay);
}
BENCHMARK(BM_TurnoverRefresh)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::registerCommitBaselines(20);
    return bench::runBenchmarks(argc, argv, [] { companyFile(); });
}
