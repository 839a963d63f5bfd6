// The cash flow of the fiscal year (2026) on a company of a million journal lines in that year:
// "Ok" of its window from the company and both balances to the complete page model of the
// preview (the page count known). The year's bank and cash lines (5121, 5124, 5311, 5314) are
// counted before any timing; the detail rows and pages are each run's counters.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "data/DataEnv.h"
#include "data/ParametriSocietate.h"
#include "management/ui/CashFlowRun.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "support/BenchRun.h"
#include "support/LoggedIn.h"
#include "support/Repetitions.h"

namespace {

constexpr int kRepetitions = 10;

const bench::BenchCompany& company() {
    return bench::wholeYearCompany(QStringLiteral("CashFlow.mdb"));
}

void prepare() {
    bench::logIn(company());
    data::InitParaSoc();
    platform::db::Connection db(company().path);
    const QString treasury = QStringLiteral(
        "SELECT count(*) FROM Vu_LINII WHERE DATAINR >= ? AND DATAINR < date(?, '+1 day') AND "
        "(CONT LIKE '5121%' OR CONT LIKE '5124%' OR CONT LIKE '5311%' OR CONT LIKE '5314%')%1");
    const platform::db::Params year = {data::DataInceputExercitiu, data::DataSfarsitExercitiu};
    benchmark::AddCustomContext("treasury_lines",
                                db.scalar(treasury.arg(QString()), year).toText().toStdString());
    benchmark::AddCustomContext(
        "treasury_lines_without_a_known_code",
        db.scalar(treasury.arg(QStringLiteral(
                      " AND NOT EXISTS (SELECT 1 FROM vu_cc WHERE COD = Vu_LINII.CODTREZO)")),
                  year)
            .toText()
            .toStdString());
}

void BM_CashFlowOfTheYear(benchmark::State& state) {
    data::DataEnv env;
    env.setConnectionString(data::StrConexiune);
    platform::ScriptedResponder responder;
    for (auto _ : state) {
        const auto balances = management::ui::showCashFlow(env, data::DataInceputExercitiu,
                                                           data::DataSfarsitExercitiu);
        state.PauseTiming();
        const platform::DialogRequest& shown = responder.last();
        if (!balances || shown.kind != platform::DialogRequest::Kind::Preview) {
            state.SkipWithError(shown.text.toStdString().c_str());
            break;
        }
        double rows = 0;
        for (const platform::report::Page& page : shown.document->pages)
            for (const platform::report::TextItem& text : page.texts)
                if (text.source.control == QLatin1String("txtIncasari")) ++rows;
        state.counters["detail_rows"] = rows;
        state.counters["pages"] = static_cast<double>(shown.document->pages.size());
        responder.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CashFlowOfTheYear)->Apply(bench::repeated<kRepetitions>);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::registerCommitBaselines(kRepetitions);
    return bench::runBenchmarks(argc, argv, prepare);
}
