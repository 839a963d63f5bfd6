// The general ledger over a company of a million lines in one year: a range of accounts in lei
// with all lines and the opening row shown, from the first account of class 4 to the account of
// the range's 50,000th line of the year (its last in a smaller company); its query alone (the
// groups with their sums and lines read to the last), and from the query to the report's first
// page and to its complete page model (the page count known), as the preview lays it out. What
// they made is freed after the clock stops.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <algorithm>
#include <cmath>

#include "data/DatabaseAccess.h"
#include "data/LoginState.h"
#include "ledger/LedgerQuery.h"
#include "ledger/LedgerReport.h"
#include "ledger/LedgerReportLayout.h"
#include "platform/Format.h"
#include "platform/db/Connection.h"
#include "support/BenchRun.h"
#include "support/LoggedIn.h"
#include "support/Repetitions.h"

namespace {

constexpr int kRepetitions = 20;
const QString kFileName = QStringLiteral("CarteMare.mdb");

struct Range {
    ledger::LedgerQueryRequest request;
    std::int64_t lines = 0;
};

const Range& range() {
    static const Range made = [] {
        const bench::BenchCompany& c = bench::benchCompany(kFileName);
        bench::logIn(c);
        platform::db::Connection db(c.path);
        Range r;
        r.request.family = ledger::LedgerFamily::Accounts;
        r.request.currency = QStringLiteral("LEI");
        r.request.start = c.summary.firstDay;
        r.request.end = c.summary.lastDay;
        r.request.lower = QStringLiteral("4");
        const QString period = QStringLiteral(
            "DATAINR >= ? AND DATAINR < date(?, '+1 day') AND CONT >= ? AND CONT IN (SELECT CONT "
            "FROM vu_PC)");
        const platform::db::Params bounds = {r.request.start, r.request.end, r.request.lower};
        r.request.upper =
            db.scalar(QStringLiteral("SELECT max(CONT) FROM (SELECT CONT FROM "
                                     "Vu_LINII WHERE ") +
                          period + QStringLiteral(" ORDER BY CONT LIMIT 50000) AS first"),
                      bounds)
                .toText();
        r.lines = db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE ") + period +
                                QStringLiteral(" AND CONT <= ?"),
                            {r.request.start, r.request.end, r.request.lower, r.request.upper})
                      .toInt64();
        return r;
    }();
    return made;
}

// The ledger read from "Ok" to its last group.
void BM_LedgerAccountRange(benchmark::State& state) {
    for (auto _ : state) {
        {
            data::ShapedStart opened = ledger::openLedger(range().request);
            std::int64_t groups = opened.first.recordCount();
            while (const std::int64_t part =
                       opened.reader->next(ledger::kLedgerPartLines).recordCount())
                groups += part;
            state.PauseTiming();
            state.counters["groups"] = static_cast<double>(groups);
            state.counters["lines"] = static_cast<double>(range().lines);
        }
        state.ResumeTiming();
    }
    state.SetLabel(
        (range().request.lower + QStringLiteral("..") + range().request.upper).toStdString());
}
BENCHMARK(BM_LedgerAccountRange)->Apply(bench::repeated<kRepetitions>);

// From "Ok" to the first page of the preview, or to the last: the query opened and its first
// groups read, then the report laid out as the preview asks for it.
void toPages(benchmark::State& state, bool allPages) {
    ledger::LedgerReportSettings settings;
    settings.company = QStringLiteral("SOCIETATE");
    settings.issued = range().request.end;
    settings.title = QStringLiteral("CARTE MARE PARTIALA \r\nDe la contul ") +
                     range().request.lower + QStringLiteral(" la contul ") + range().request.upper;
    settings.context = QStringLiteral("De la: ") + platform::formatDate(range().request.start) +
                       QStringLiteral("   la: ") + platform::formatDate(range().request.end) +
                       QStringLiteral("  Cu inregistrari marcate ");
    settings.fontSize = QStringLiteral("8");
    const QString chapter = ledger::ledgerChapter(range().request);
    for (auto _ : state) {
        {
            data::ShapedStart opened = ledger::openLedger(range().request);
            const std::unique_ptr<platform::report::PageStream> stream =
                ledger::ledgerStream(settings, chapter, opened.first, std::move(opened.reader),
                                     ledger::ledgerReportPage());
            while ((allPages || stream->document().pages.empty()) && stream->layOutMore()) {
            }
            state.PauseTiming();
            state.counters["pages"] = static_cast<double>(stream->document().pages.size());
            state.counters["lines"] = static_cast<double>(range().lines);
        }
        state.ResumeTiming();
    }
}

void BM_LedgerFirstPage(benchmark::State& state) { toPages(state, false); }
BENCHMARK(BM_LedgerFirstPage)->Apply(bench::repeated<kRepetitions>);

void BM_LedgerToPageModel(benchmark::State& state) { toPages(state, true); }
BENCHMARK(BM_LedgerToPageModel)->Apply(bench::repeated<kRepetitions>);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::registerCommitBaselines(kRepetitions);
    return bench::runBenchmarks(argc, argv, [] { range(); });
}
