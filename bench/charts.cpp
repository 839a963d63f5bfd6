// The charts over a company of a million journal lines in its fiscal year (2026): "Evolutie
// Cheltuieli / Venituri" and "Repartitie Clienti" (minimum 0) over the year, from the request
// to the chart description, the rows read as the window reads them. The lines of the year are
// counted before any timing; the categories (months, partner slices) are each run's counters.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "data/DatabaseAccess.h"
#include "data/LoginState.h"
#include "data/ParametriSocietate.h"
#include "management/ChartQueries.h"
#include "platform/db/Connection.h"
#include "support/BenchRun.h"
#include "support/LoggedIn.h"
#include "support/Repetitions.h"

namespace {

constexpr int kRepetitions = 10;

const bench::BenchCompany& company() {
    return bench::wholeYearCompany(QStringLiteral("Charts.mdb"));
}

void prepare() {
    bench::logIn(company());
    data::InitParaSoc();
    platform::db::Connection db(company().path);
    benchmark::AddCustomContext(
        "lines_of_year",
        db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE DATAINR >= ? AND "
                                 "DATAINR < ?"),
                  {data::DataInceputExercitiu, data::DataSfarsitExercitiu.addDays(1)})
            .toText()
            .toStdString());
}

void chartOfYear(benchmark::State& state, management::ChartKind kind) {
    const management::ChartRequest request{kind,
                                           QStringLiteral("5121"),
                                           QStringLiteral("5121"),
                                           data::DataInceputExercitiu,
                                           data::DataSfarsitExercitiu,
                                           0};
    const management::ChartAccounts accounts{data::ContFurnizori, data::ContClienti,
                                             data::ClasaCheltuieli, data::ClasaVenituri};
    for (auto _ : state) {
        const management::ChartStatement statement = management::chartStatement(request, accounts);
        const data::RecordsetPtr rows =
            data::getDisconectedRecordset(statement.sql, false, statement.params);
        if (!rows) {
            state.SkipWithError("getDisconectedRecordset");
            break;
        }
        const management::ChartDescription chart = management::chartFromRows(statement, *rows);
        benchmark::DoNotOptimize(chart.series);
        if (chart.categories.isEmpty()) {
            state.SkipWithError("Nu exista date pentru trasare grafic! ");
            break;
        }
        state.counters["categories"] = static_cast<double>(chart.categories.size());
    }
}

void BM_ExpensesRevenuesOfYear(benchmark::State& state) {
    chartOfYear(state, management::ChartKind::CheltuieliVenituri);
}
BENCHMARK(BM_ExpensesRevenuesOfYear)->Apply(bench::repeated<kRepetitions>);

void BM_ClientSpreadOfYear(benchmark::State& state) {
    chartOfYear(state, management::ChartKind::RepartitieClienti);
}
BENCHMARK(BM_ClientSpreadOfYear)->Apply(bench::repeated<kRepetitions>);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::registerCommitBaselines(kRepetitions);
    return bench::runBenchmarks(argc, argv, [] {
        company();
        prepare();
    });
}
