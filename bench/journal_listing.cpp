// The journal listing of 50,000 lines on a company of a million lines in one year: from the query
// to the complete page model of the preview (the page count known).
// The journal is the one with the most lines, from the first day of the year to the day of its
// 50,000th line (its last in a smaller company).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <algorithm>
#include <cmath>

#include "data/DatabaseAccess.h"
#include "data/LoginState.h"
#include "data/Lookups.h"
#include "platform/db/Connection.h"
#include "platform/report/ReportEngine.h"
#include "reports/JournalListing.h"
#include "reports/JournalListingLayout.h"
#include "support/BenchRun.h"
#include "support/LoggedIn.h"
#include "support/Repetitions.h"

namespace {

constexpr int kRepetitions = 20;
const QString kFileName = QStringLiteral("Jurnal.mdb");

struct Listing {
    reports::JournalListingRequest request;
    std::int64_t lines = 0;
};

const Listing& listing() {
    static const Listing made = [] {
        const bench::BenchCompany& c = bench::benchCompany(kFileName);
        bench::logIn(c);
        platform::db::Connection db(c.path);
        const QString journal = db.scalar(QStringLiteral("SELECT JURNAL FROM Vu_LINII GROUP BY "
                                                         "JURNAL ORDER BY count(*) DESC LIMIT 1"))
                                    .toText();
        const QDate last = db.scalar(QStringLiteral("SELECT date(max(DATAINR)) FROM (SELECT "
                                                    "DATAINR FROM Vu_LINII WHERE JURNAL = ? "
                                                    "ORDER BY DATAINR LIMIT 50000) AS first"),
                                     {journal})
                               .toDate();
        Listing l;
        l.request.journal = journal + QStringLiteral("-Jurnal");
        l.request.start = c.summary.firstDay;
        l.request.end = last;
        l.request.fontSize = QStringLiteral("9");
        l.lines = db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE JURNAL = ? AND "
                                           "DATAINR >= ? AND DATAINR < date(?, '+1 day')"),
                            {journal, l.request.start, l.request.end})
                      .toInt64();
        return l;
    }();
    return made;
}

// The steps of "Ok" once its checks have passed, each as the listing runs it; what they made is
// freed after the clock stops (the preview keeps it until it closes).
void BM_JournalListingToPageModel(benchmark::State& state) {
    const reports::JournalListingSettings settings =
        reports::journalListingSettings(listing().request);
    for (auto _ : state) {
        {
            const data::ShapedRecordsetPtr notes = data::getDisconectedRecordset(
                reports::journalListingStatement(settings), reports::journalListingGrouping());
            platform::report::ReportDefinition report =
                reports::DataRep_Jurnale(settings, data::GetNumeFirma());
            const platform::report::ReportData rows(*notes, {reports::kJournalLinesChapter});
            const auto generated = platform::report::generate(report, rows);
            const platform::report::Document document =
                generated->paginate(reports::journalListingPage());
            state.PauseTiming();
            state.counters["pages"] = static_cast<double>(document.pages.size());
            state.counters["lines"] = static_cast<double>(listing().lines);
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_JournalListingToPageModel)->Apply(bench::repeated<kRepetitions>);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::registerCommitBaselines(kRepetitions);
    return bench::runBenchmarks(argc, argv, [] { listing(); });
}
