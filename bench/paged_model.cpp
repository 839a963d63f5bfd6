// The paged grid model over the journal of a company of a million lines, sorted by date: the
// first screen (its rows counted only as far as it needs), a jump to the last screen, and the
// rows held while the user scrolls.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "controls/PagedQueryModel.h"
#include "support/BenchRun.h"

using controls::PagedQueryModel;

namespace {

constexpr int kScreenRows = 40;

const QString& companyFile() {
    return bench::benchCompany(QStringLiteral("Paged.mdb"), {}, bench::FileUse::Reads).path;
}

PagedQueryModel::Query journalByDate() {
    PagedQueryModel::Query q;
    q.path = companyFile();
    q.sql = QStringLiteral("SELECT rowid AS ID, * FROM Vu_LINII");
    q.key = {QStringLiteral("ID")};
    q.sort = QStringLiteral("[DATAINR]");
    return q;
}

// Reads every cell of the screen that starts at `first`, as a grid paints it.
void readScreen(const PagedQueryModel& model, int first) {
    for (int row = first; row < first + kScreenRows && row < model.rowCount(); ++row)
        for (int column = 0; column < model.columnCount(); ++column)
            benchmark::DoNotOptimize(model.data(model.index(row, column)));
}

// The model on the journal sorted by date and its first screen read.
void showFirstScreen(PagedQueryModel& model) {
    model.setQuery(journalByDate());
    readScreen(model, 0);
}

// The first screen, then the rest of the rows counted, as after the first paint.
void showAllRows(PagedQueryModel& model) {
    showFirstScreen(model);
    model.countRest();
}

void BM_FirstScreen(benchmark::State& state) {
    for (auto _ : state) {
        PagedQueryModel model;
        showFirstScreen(model);
        state.counters["rows"] = model.rowCount();
    }
}
BENCHMARK(BM_FirstScreen)->Unit(benchmark::kMillisecond);

// From the first screen shown, the last screen read.
void BM_JumpToLast(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        PagedQueryModel model;
        showAllRows(model);
        state.ResumeTiming();
        readScreen(model, model.rowCount() - kScreenRows);
        state.counters["cached_rows"] = model.cachedRows();
    }
}
BENCHMARK(BM_JumpToLast)->Unit(benchmark::kMillisecond);

// A screen read at 100 places spread over the rows: the rows held stay bounded by the cache.
void BM_ScrollAcross(benchmark::State& state) {
    for (auto _ : state) {
        PagedQueryModel model;
        showAllRows(model);
        const long before = bench::statusKilobytes("VmRSS:");
        const int rows = model.rowCount();
        for (int step = 1; step <= 100; ++step)
            readScreen(model,
                       static_cast<int>(static_cast<long long>(rows - kScreenRows) * step / 100));
        state.counters["cached_rows"] = model.cachedRows();
        state.counters["rss_growth_kb"] =
            static_cast<double>(bench::statusKilobytes("VmRSS:") - before);
    }
}
BENCHMARK(BM_ScrollAcross)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return bench::runBenchmarks(argc, argv, [] { companyFile(); });
}
