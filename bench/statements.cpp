// The balance sheet (form 10) and the profit and loss account (form 20) as the template seeds
// them, on a company of a million journal lines in its fiscal year: "Calcul" of their windows,
// from the click to the commit of the user's rows (the company connection opened as the window
// opens it, the evaluation without constants), and the print's page model made from the stored
// rows (the rows and identity read, the report generated and every page laid out, as the preview
// gets them). The year's lines and each form's account links are counted before any timing; the
// rows written, the notes "Calcul" shows (the same at every click) and the pages are each run's
// counters.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <optional>

#include "data/DataEnv.h"
#include "data/LoginState.h"
#include "data/ParametriSocietate.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "platform/report/PageModel.h"
#include "statements/StatementPrint.h"
#include "statements/ui/frmRapFormular.h"
#include "support/BenchRun.h"
#include "support/LoggedIn.h"
#include "support/Repetitions.h"

namespace {

constexpr int kRepetitions = 10;
constexpr int kBalanceSheet = 10;
constexpr int kProfitAndLoss = 20;

// The million lines in the company's fiscal year, January to December 2026.
const bench::BenchCompany& company() {
    return bench::wholeYearCompany(QStringLiteral("Statements.mdb"));
}

void prepare() {
    bench::logIn(company());
    data::InitParaSoc();
    platform::db::Connection db(company().path);
    const auto context = [&db](const char* name, const QString& sql,
                               const platform::db::Params& p) {
        benchmark::AddCustomContext(name, db.scalar(sql, p).toText().toStdString());
    };
    context("year_lines",
            QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE DATAINR >= ? AND DATAINR < ?"),
            {data::DataInceputExercitiu, data::DataSfarsitExercitiu.addDays(1)});
    const QString links =
        QStringLiteral("SELECT count(*) FROM \"Randuri - Conturi\" WHERE ID_Book = ?");
    context("balance_sheet_account_links", links, {kBalanceSheet});
    context("profit_loss_account_links", links, {kProfitAndLoss});
}

// The messages a request showed, one text each; a preview shows none.
QStringList messages(const platform::ScriptedResponder& responder) {
    QStringList out;
    for (const platform::DialogRequest& request : responder.requests())
        if (request.kind != platform::DialogRequest::Kind::Preview) out << request.text;
    return out;
}

// Fails the run when it showed other messages than `expected`.
bool quiet(benchmark::State& state, const platform::ScriptedResponder& responder,
           const QStringList& expected = {}) {
    const QStringList shown = messages(responder);
    if (shown == expected) return true;
    state.SkipWithError(shown.join(QLatin1Char('\n')).toStdString().c_str());
    return false;
}

// A first "Calcul" before the runs, its messages cleared from `responder`; none, the run
// failed, when it showed an error (critical icon). Besides the rows, "Calcul" tells what it
// finds (the year's result not closed on a company whose year is open): those notes are what
// every later click must show.
std::optional<QStringList> firstCalcul(benchmark::State& state,
                                       statements::ui::frmRapFormular& window,
                                       platform::ScriptedResponder& responder) {
    window.cmdRecalcul->click();
    for (const platform::DialogRequest& request : responder.requests())
        if (request.icon == QLatin1String("critical")) {
            state.SkipWithError(request.text.toStdString().c_str());
            return std::nullopt;
        }
    const QStringList notes = messages(responder);
    responder.clear();
    return notes;
}

void calcul(benchmark::State& state, statements::ui::frmRapFormular& window) {
    platform::ScriptedResponder responder;
    const std::optional<QStringList> notes = firstCalcul(state, window, responder);
    if (!notes) return;
    platform::db::Connection db(company().path);
    for (auto _ : state) {
        window.cmdRecalcul->click();
        state.PauseTiming();
        if (!quiet(state, responder, *notes)) break;
        responder.clear();
        state.counters["rows"] =
            db.scalar(QStringLiteral("SELECT count(*) FROM VU_FORML WHERE CODE = ? AND "
                                     "UserName = ?"),
                      {window.CodFormular, data::NumeUtilizator})
                .toDouble();
        state.counters["notes"] = static_cast<double>(notes->size());
        state.ResumeTiming();
    }
}

void BM_BalanceSheetCalcul(benchmark::State& state) {
    statements::ui::frmRapBilant window;
    calcul(state, window);
}
BENCHMARK(BM_BalanceSheetCalcul)->Apply(bench::repeated<kRepetitions>);

void BM_ProfitAndLossCalcul(benchmark::State& state) {
    statements::ui::frmRapCPP window;
    calcul(state, window);
}
BENCHMARK(BM_ProfitAndLossCalcul)->Apply(bench::repeated<kRepetitions>);

// The form evaluated once for the fiscal year, then its print to the pages laid out; each
// run's document freed with the clock stopped.
void pageModel(benchmark::State& state, statements::ui::frmRapFormular& window,
               const statements::PrintSettings& settings) {
    platform::ScriptedResponder responder;
    if (!firstCalcul(state, window, responder)) return;
    data::DataEnv env;
    env.setConnectionString(data::StrConexiune);
    for (auto _ : state) {
        statements::printStatement(env, data::NumeUtilizator, settings);
        state.PauseTiming();
        if (!quiet(state, responder)) break;
        if (responder.requests().empty()) {
            state.SkipWithError("no preview");
            break;
        }
        state.counters["pages"] = static_cast<double>(responder.last().document->pages.size());
        responder.clear();
        state.ResumeTiming();
    }
}

void BM_BalanceSheetPageModel(benchmark::State& state) {
    statements::ui::frmRapBilant window;
    pageModel(state, window, statements::balanceSheetPrint(data::DataSfarsitExercitiu));
}
BENCHMARK(BM_BalanceSheetPageModel)->Apply(bench::repeated<kRepetitions>);

void BM_ProfitAndLossPageModel(benchmark::State& state) {
    statements::ui::frmRapCPP window;
    pageModel(
        state, window,
        statements::profitAndLossPrint(data::DataInceputExercitiu, data::DataSfarsitExercitiu));
}
BENCHMARK(BM_ProfitAndLossPageModel)->Apply(bench::repeated<kRepetitions>);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::registerCommitBaselines(kRepetitions);
    return bench::runBenchmarks(argc, argv, [] {
        company();
        prepare();
    });
}
