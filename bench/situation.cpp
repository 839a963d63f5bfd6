// The partner situation of all partners ("Toti", lei, by issue date) over the fiscal year of a
// company of a million lines, from "Ok" to the first preview page: the query, the report's
// generation and its pagination; with all lines, and with the unsettled lines only. The lines
// covered are counted once, before any timing. What they made is freed after the clock stops.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "data/ParametriSocietate.h"
#include "platform/db/Connection.h"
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

// "Ok" to the first page: the run's inputs, the query, the report generated and paginated.
void run(benchmark::State& state, bool openOnly) {
    settlement::SituationChoices choices = situation().choices;
    choices.openOnly = openOnly;
    for (auto _ : state) {
        {
            const settlement::SituationRun prepared =
                settlement::prepareSituation(choices, situation().accounts, choices.end);
            const data::ShapedRecordsetPtr partners = settlement::runSituationQuery(prepared.query);
            const platform::report::Document document =
                settlement::generateSituationReport(*partners, prepared.report)
                    ->paginate(settlement::situationReportPage());
            state.PauseTiming();
            std::int64_t shown = 0;
            for (partners->moveFirst(); !partners->eof(); partners->moveNext())
                shown += partners->chapter(settlement::kSituationChapter).recordCount();
            state.counters["partners"] = static_cast<double>(partners->recordCount());
            state.counters["shown"] = static_cast<double>(shown);
            state.counters["pages"] = static_cast<double>(document.pages.size());
            state.counters["lines"] = static_cast<double>(situation().lines);
        }
        state.ResumeTiming();
    }
}

// The query alone, its rows read back whole.
void BM_SituationQuery(benchmark::State& state) {
    const settlement::SituationRun prepared = settlement::prepareSituation(
        situation().choices, situation().accounts, situation().choices.end);
    for (auto _ : state) {
        {
            const data::ShapedRecordsetPtr partners = settlement::runSituationQuery(prepared.query);
            state.PauseTiming();
            state.counters["partners"] = static_cast<double>(partners->recordCount());
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SituationQuery)->Apply(bench::repeated<kRepetitions>);

void BM_SituationAllPartners(benchmark::State& state) { run(state, false); }
BENCHMARK(BM_SituationAllPartners)->Apply(bench::repeated<kRepetitions>);

void BM_SituationAllPartnersUnsettled(benchmark::State& state) { run(state, true); }
BENCHMARK(BM_SituationAllPartnersUnsettled)->Apply(bench::repeated<kRepetitions>);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::registerCommitBaselines(kRepetitions);
    return bench::runBenchmarks(argc, argv, [] { situation(); });
}
