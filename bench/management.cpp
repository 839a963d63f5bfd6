// The management reports on a company of a million journal lines in its fiscal year (2026): the
// dashboard at the year's last day, from "Calculeaza" to its rows and net sums (the window's
// load seeding the intervals once, before any timing), and the budget execution window's
// opening, the list of budget codes, the load pass over the fiscal year with the rows it shows
// and the screen's footer totals and texts. The lines up to the date and the budget codes are
// counted before any timing; the dashboard's category and detail rows are each run's counters.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "data/LoginState.h"
#include "data/ParametriSocietate.h"
#include "management/BudgetExecution.h"
#include "management/BudgetTotals.h"
#include "management/Dashboard.h"
#include "platform/db/Connection.h"
#include "support/BenchRun.h"
#include "support/LoggedIn.h"
#include "support/Repetitions.h"

namespace {

constexpr int kRepetitions = 10;

// The million lines in the company's fiscal year, January to December 2026.
const bench::BenchCompany& company() {
    return bench::wholeYearCompany(QStringLiteral("Management.mdb"));
}

void prepare() {
    bench::logIn(company());
    data::InitParaSoc();
    platform::db::Connection db(company().path);
    benchmark::AddCustomContext(
        "lines_to_date",
        db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE DATAINR < ?"),
                  {data::DataSfarsitExercitiu.addDays(1)})
            .toText()
            .toStdString());
    benchmark::AddCustomContext("budget_codes", std::to_string(management::budgetCodes(db).size()));
}

void BM_DashboardAtYearEnd(benchmark::State& state) {
    const management::DashboardRequest request{
        data::DataSfarsitExercitiu,
        std::nullopt,
        {data::ContClienti, data::ContFurnizori, data::ContDebitori, data::ContCreditori,
         data::ContCasa, data::ContBanca}};
    platform::db::Connection db(company().path);
    management::pFillIntervale(db);
    for (auto _ : state) {
        management::DashboardResult result = management::pShowData(db, request);
        benchmark::DoNotOptimize(result.net);
        state.PauseTiming();
        if (result.empty) {
            state.SkipWithError("Nu exista inregistrari");
            break;
        }
        double details = 0;
        for (result.rows.moveFirst(); !result.rows.eof(); result.rows.moveNext())
            details +=
                static_cast<double>(result.rows.chapter(QStringLiteral("Detalii")).recordCount());
        state.counters["categories"] = static_cast<double>(result.rows.recordCount());
        state.counters["detail_rows"] = details;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DashboardAtYearEnd)->Apply(bench::repeated<kRepetitions>);

void BM_BudgetWindowOpening(benchmark::State& state) {
    const management::BudgetPeriod year{data::DataInceputExercitiu, data::DataSfarsitExercitiu};
    platform::db::Connection db(company().path);
    for (auto _ : state) {
        if (management::budgetCodes(db).isEmpty()) {
            state.SkipWithError("Nu exista centre de cost definite");
            break;
        }
        const platform::db::Recordset rows =
            management::budgetPass(db, year, data::ClasaCheltuieli, data::ClasaVenituri);
        const management::BudgetTotals totals = management::screenTotals(rows, std::nullopt);
        QStringList footers;
        for (const double total : totals) footers << management::budgetFooterText(total);
        benchmark::DoNotOptimize(footers);
    }
}
BENCHMARK(BM_BudgetWindowOpening)->Apply(bench::repeated<kRepetitions>);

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
