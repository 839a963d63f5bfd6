// The automatic marking of partner documents over the whole year of a company of a million
// lines: marking up to the last day and unmarking up to it, each one statement in one write
// transaction from its BEGIN to its commit, beside an empty commit and the commit of one small
// row on the same file. Before each run the marks are put back as the company was made, with
// the clock stopped. Reported: mean, median and the 95th percentile of the repetitions.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "settlement/AutomaticMarking.h"
#include "support/BenchRun.h"
#include "support/Repetitions.h"

namespace {

constexpr int kRepetitions = 10;

const bench::BenchCompany& company() { return bench::benchCompany(QStringLiteral("Marcare.mdb")); }

// The marks as made, kept once in a temporary table of the shared handle.
void keepMarks(platform::db::Connection& db) {
    db.execute(
        QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS marcaje_initiale "
                       "(r INTEGER PRIMARY KEY, LITM TEXT);"
                       "INSERT OR IGNORE INTO marcaje_initiale SELECT rowid, LITM "
                       "FROM Vu_LINII"));
}

void restoreMarks(platform::db::Connection& db) {
    platform::db::Transaction transaction(db);
    db.execute(
        QStringLiteral("UPDATE Vu_LINII SET LITM = (SELECT LITM FROM marcaje_initiale "
                       "WHERE r = Vu_LINII.rowid)"));
    transaction.commit();
}

void BM_AutomaticMarkingYear(benchmark::State& state) {
    const bool demarcare = state.range(0) == 1;
    platform::db::Connection db(company().path);
    keepMarks(db);
    const double lines = db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII")).toDouble();
    for (auto _ : state) {
        state.PauseTiming();
        restoreMarks(db);
        state.ResumeTiming();
        const std::int64_t n = settlement::MarcareToate(db, company().summary.lastDay, demarcare);
        state.counters["written"] = static_cast<double>(n);
        state.counters["lines"] = lines;
    }
}
BENCHMARK(BM_AutomaticMarkingYear)
    ->ArgName("demarcare")
    ->Arg(0)
    ->Arg(1)
    ->Apply(bench::repeated<kRepetitions>);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::registerCommitBaselines(kRepetitions);
    return bench::runBenchmarks(argc, argv, [] { company(); });
}
