#include "support/BenchRun.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace bench {

const BenchCompany& benchCompany(const QString& fileName,
                                 const std::function<void(CompanyOptions&)>& adjust) {
    static QTemporaryDir dir;
    static const BenchCompany made = [&] {
        if (!dir.isValid()) throw std::runtime_error("no temporary folder");
        CompanyOptions options;
        options.output = dir.filePath(fileName);
        options.templateFile = QStringLiteral(DURESKA_TEMPLATE_DB);
        options.lines = 1'000'000;
        options.partners = 20'000;
        options.until = QDate(2026, 6, 30);
        if (adjust) adjust(options);
        return BenchCompany{dir.path() + QLatin1Char('/'), options.output, makeCompany(options)};
    }();
    return made;
}

const BenchCompany& wholeYearCompany(const QString& fileName) {
    return benchCompany(fileName,
                        [](CompanyOptions& options) { options.until = QDate(2026, 12, 31); });
}

namespace {

void commitBaseline(benchmark::State& state, bool writes) {
    platform::db::Connection db(benchCompany(QString()).path);
    db.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS bench_commit (x INTEGER)"));
    for (auto _ : state) {
        platform::db::Transaction transaction(db);
        if (writes) db.execute(QStringLiteral("INSERT INTO bench_commit (x) VALUES (1)"));
        transaction.commit();
    }
}

}  // namespace

void registerCommitBaselines(int repetitions) {
    for (const bool writes : {false, true})
        benchmark::RegisterBenchmark(
            writes ? "BM_CommitOfOneRow" : "BM_EmptyCommit",
            [writes](benchmark::State& state) { commitBaseline(state, writes); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(repetitions)
            ->ReportAggregatesOnly(true);
}

long statusKilobytes(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    const QByteArray name(field);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').value(0).toLong();
    return 0;
}

int runBenchmarks(int argc, char** argv, const std::function<void()>& prepare) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    prepare();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
