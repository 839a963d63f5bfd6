// The turnover refresh of the chart of accounts over a company of a million journal lines, and
// beside it the time of an empty commit on the same disk, which every write transaction pays.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <stdexcept>

#include "company/SyntheticCompany.h"
#include "data/LoginState.h"
#include "masterdata/TurnoverRefresh.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace {

const QDate kLastDay(2026, 6, 30);

// The company, made once per run outside the timed loops.
const QString& companyFile() {
    static QTemporaryDir dir;
    static const QString path = [] {
        if (!dir.isValid()) throw std::runtime_error("no temporary folder");
        bench::CompanyOptions options;
        options.output = dir.filePath(QStringLiteral("Rulaje.mdb"));
        options.templateFile = QStringLiteral(DURESKA_TEMPLATE_DB);
        options.lines = 1'000'000;
        options.partners = 20'000;
        options.until = kLastDay;
        bench::makeCompany(options);
        data::StrConexiune = QStringLiteral("Data Source=") + options.output;
        return options.output;
    }();
    return path;
}

// Every line of the year counts.
void BM_TurnoverRefresh(benchmark::State& state) {
    for (auto _ : state) masterdata::refreshTurnovers(kLastDay);
}
BENCHMARK(BM_TurnoverRefresh)->Unit(benchmark::kMillisecond);

void BM_EmptyCommit(benchmark::State& state) {
    platform::db::Connection company(companyFile());
    for (auto _ : state) {
        platform::db::Transaction transaction(company);
        transaction.commit();
    }
}
BENCHMARK(BM_EmptyCommit)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    companyFile();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
