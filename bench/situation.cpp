// The partner situation of all partners ("Toti", lei, by issue date) over the fiscal year of a
// company of a million lines, from "Ok" to the first preview page and to the last: the query,
// the report's generation and its pagination as the preview asks for them; with all lines, and
// with the unsettled lines only. The lines covered are counted once, before any timing.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "data/ParametriSocietate.h"
#include "platform/db/Connection.h"
#include "settlement/SituationQuery.h"
#include "settlement/SituationReport.h"
#include "support/BenchRun.h"
#include "support/LoggedIn.h"
#include "support/Repetitions.h"

namespace {

constexpr int kRepetitions = 10;
const QString kFileName = QStringLiteral("Situatie.mdb");

struct Situation {
    settlement::SituationChoices choices;
    settlement::SituationAccounts accounts;
    std::int64_t lines = 0;  // of the partners, in the year, not on the exchange accounts
};

const Situation& situation() {
    static const Situation made = [] {
        const bench::BenchCompany& c = bench::benchCompany(kFileName);
        bench::logIn(c);
        data::InitParaSoc();
        platform::db::Connection db(c.path);
        Situation s;
        s.choices.start = c.summary.firstDay;
        s.choices.end = c.summary.lastDay;
        s.choices.firstName =
            db.scalar(QStringLiteral("SELECT NUME FROM Vu_TER ORDER BY NUME LIMIT 1")).toText();
        s.choices.lastName =
            db.scalar(QStringLiteral("SELECT NUME FROM Vu_TER ORDER BY NUME DESC LIMIT 1"))
                .toText();
        s.accounts = {data::ContClienti,  data::ContFurnizori, data::ContFurnizoriImobilizari,
                      data::ContDebitori, data::ContCreditori, data::ContAvansTrezorerie,
                      data::ContCDifConv, data::ContVDifConv};
        s.lines = db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII A JOIN Vu_TER B ON "
                                           "A.TERT = B.COD WHERE A.DATAINR >= ? AND A.DATAINR < "
                                           "date(?, '+1 day') AND A.CONT NOT LIKE ? AND A.CONT "
                                           "NOT LIKE ?"),
                            {s.choices.start, s.choices.end, data::ContCDifConv + QLatin1Char('%'),
                             data::ContVDifConv + QLatin1Char('%')})
                      .toInt64();
        return s;
    }();
    return made;
}

// "Ok" to the first page, or to the last: the run's inputs, the query opened and its first
// partners read, the report generated and laid out as the preview asks for it. The window ends
// at the year's end, or at 30 June with midYear.
void run(benchmark::State& state, bool openOnly, bool allPages, bool midYear = false) {
    settlement::SituationChoices choices = situation().choices;
    choices.openOnly = openOnly;
    if (midYear) choices.end = QDate(choices.start.year(), 6, 30);
    for (auto _ : state) {
        {
            const settlement::SituationRun prepared =
                settlement::prepareSituation(choices, situation().accounts, choices.end);
            data::ShapedStart opened = settlement::openSituation(prepared.query);
            const std::unique_ptr<platform::report::PageStream> stream =
                settlement::situationStream(prepared.report, opened.first, std::move(opened.reader),
                                            settlement::situationReportPage());
            while ((allPages || stream->document().pages.empty()) && stream->layOutMore()) {
            }
            state.PauseTiming();
            state.counters["pages"] = static_cast<double>(stream->document().pages.size());
            state.counters["lines"] = static_cast<double>(situation().lines);
        }
        state.ResumeTiming();
    }
}

void BM_SituationFirstPage(benchmark::State& state) { run(state, false, false); }
BENCHMARK(BM_SituationFirstPage)->Apply(bench::repeated<kRepetitions>);

void BM_SituationFirstPageUnsettled(benchmark::State& state) { run(state, true, false); }
BENCHMARK(BM_SituationFirstPageUnsettled)->Apply(bench::repeated<kRepetitions>);

void BM_SituationFirstPageUnsettledMidYear(benchmark::State& state) {
    run(state, true, false, true);
}
BENCHMARK(BM_SituationFirstPageUnsettledMidYear)->Apply(bench::repeated<kRepetitions>);

void BM_SituationAllPages(benchmark::State& state) { run(state, false, true); }
BENCHMARK(BM_SituationAllPages)->Apply(bench::repeated<kRepetitions>);

void BM_SituationAllPagesUnsettled(benchmark::State& state) { run(state, true, true); }
BENCHMARK(BM_SituationAllPagesUnsettled)->Apply(bench::repeated<kRepetitions>);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::registerCommitBaselines(kRepetitions);
    return bench::runBenchmarks(argc, argv, [] { situation(); });
}
