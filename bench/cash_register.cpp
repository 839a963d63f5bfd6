// The cash register of the year on a company of a million lines in one year, 50,000 cash
// transfers among them: "Ok" of its window from its checks to the complete page model of the
// preview (the page count known).
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "data/DataEnv.h"
#include "documents/cash/report/CashRegister.h"
#include "documents/cash/report/CashRegisterLayout.h"
#include "platform/db/Connection.h"
#include "platform/report/ReportEngine.h"
#include "support/BenchRun.h"
#include "support/LoggedIn.h"
#include "support/Repetitions.h"

namespace {

constexpr int kRepetitions = 20;
const QString kFileName = QStringLiteral("Casa.mdb");
const QString kCashAccount = QStringLiteral("5311.01");

struct Register {
    cash::report::CashRegisterRequest request;
    std::int64_t lines = 0;
    std::int64_t days = 0;
};

const Register& cashRegister() {
    static const Register made = [] {
        const bench::BenchCompany& c = bench::benchCompany(
            kFileName, [](bench::CompanyOptions& options) { options.cashTransfers = 50'000; });
        bench::logIn(c);
        platform::db::Connection db(c.path);
        Register r;
        r.request.start = c.summary.firstDay;
        r.request.end = c.summary.lastDay;
        r.request.account = kCashAccount + QStringLiteral("-CASA LEI");
        r.request.currency = QStringLiteral("LEI");
        const QString counts = QStringLiteral(
            "SELECT %1 FROM Vu_LINII WHERE CONT = ? AND DATAINR >= ? AND DATAINR < date(?, '+1 "
            "day')");
        const platform::db::Params params = {kCashAccount, r.request.start, r.request.end};
        r.lines = db.scalar(counts.arg(QStringLiteral("count(*)")), params).toInt64();
        r.days = db.scalar(counts.arg(QStringLiteral("count(DISTINCT date(DATAINR))")), params)
                     .toInt64();
        return r;
    }();
    return made;
}

// The steps of "Ok" once its checks have passed, each as the run makes them, to the preview's
// pages laid out (the page count known); what they made is freed after the clock stops (the
// preview keeps it until it closes).
void BM_CashRegisterToPreview(benchmark::State& state) {
    data::DataEnv env;
    env.setConnectionString(data::StrConexiune);
    const cash::report::CashRegisterSettings settings =
        cash::report::prepareCashRegister(cashRegister().request).settings;
    const QString grouping = cash::report::groupingCommand(settings.inCurrency);
    for (auto _ : state) {
        {
            env.run(QStringLiteral("Get_Info"));
            const QString company =
                env.rs(QStringLiteral("Get_Info")).value(QStringLiteral("DENUMIRE")).toText();
            const double opening = cash::report::openingBalance(env, settings);
            env.run(grouping, cash::report::groupingParams(settings));
            platform::report::ReportDefinition report =
                cash::report::DataRep_RC(settings, company, opening);
            const platform::report::ReportData rows(
                env.shaped(grouping), {cash::report::linesChapter(settings.inCurrency)});
            const auto generated = platform::report::generate(report, rows);
            const platform::report::Document document =
                generated->paginate(cash::report::cashRegisterPage());
            state.PauseTiming();
            state.counters["pages"] = static_cast<double>(document.pages.size());
            state.counters["lines"] = static_cast<double>(cashRegister().lines);
            state.counters["days"] = static_cast<double>(cashRegister().days);
            env.rs(QStringLiteral("Get_Info")).close();
            env.shaped(grouping).close();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CashRegisterToPreview)->Apply(bench::repeated<kRepetitions>);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::registerCommitBaselines(kRepetitions);
    return bench::runBenchmarks(argc, argv, [] { cashRegister(); });
}
