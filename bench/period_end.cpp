// The expense and revenue closing of one month of a company of a million journal lines in one
// year: "Ok" of the closing window for June 2026, the earlier months closed once before any
// timing, from the click's checks to the commit of the note (the message after it answered at
// once), "Rulaje" and "Sold", and a closing up to 20 June (a month cut by the closing date, read
// from its lines). After each run the note is deleted with the clock stopped. The company's
// lines, the month's and the month's expense and revenue lines are counted before any timing;
// the note's lines are each run's counter.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "closing/ExpenseClosing.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "support/BenchRun.h"
#include "support/LoggedIn.h"
#include "support/Repetitions.h"

namespace {

constexpr int kRepetitions = 10;
const QDate kPreviousClosing(2026, 5, 31);

const bench::BenchCompany& company() {
    return bench::benchCompany(QStringLiteral("PeriodEnd.mdb"));
}

// The company's lines, June's, and June's on expense and revenue accounts.
void countLines(platform::db::Connection& db) {
    const auto context = [&db](const char* name, const QString& where) {
        benchmark::AddCustomContext(
            name, db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE ") + where,
                            {kPreviousClosing})
                      .toText()
                      .toStdString());
    };
    context("company_lines", QStringLiteral("? IS NOT NULL"));
    context("month_lines", QStringLiteral("DATAINR > ?"));
    context("month_expense_revenue_lines",
            QStringLiteral("DATAINR > ? AND (CONT LIKE '6%' OR CONT LIKE '7%')"));
}

void prepare() {
    bench::logIn(company());
    platform::db::Connection db(company().path);
    countLines(db);
    closing::writeClosingNote(kPreviousClosing, closing::ClosingOption::Rulaje,
                              QStringLiteral("admin"));
}

void deleteNote(platform::db::Connection& db) {
    platform::db::Transaction transaction(db);
    db.execute(QStringLiteral("DELETE FROM Vu_LINII WHERE DOC = 'INCHIDERE' AND DATAINR > ?"),
               {kPreviousClosing});
    transaction.commit();
}

void BM_ExpenseClosingMonth(benchmark::State& state) {
    const auto option = static_cast<closing::ClosingOption>(state.range(0));
    const QDate day(2026, 6, static_cast<int>(state.range(1)));
    platform::ScriptedResponder responder;
    platform::db::Connection db(company().path);
    for (auto _ : state) {
        closing::GenerareNotaInchidere(day, option);
        state.PauseTiming();
        state.counters["note_lines"] =
            db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE DOC = 'INCHIDERE' "
                                     "AND DATAINR > ?"),
                      {kPreviousClosing})
                .toDouble();
        if (responder.requests().size() != 1 || state.counters["note_lines"] == 0) {
            state.SkipWithError(responder.requests().empty()
                                    ? "no message"
                                    : responder.last().text.toStdString().c_str());
            break;
        }
        responder.clear();
        deleteNote(db);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ExpenseClosingMonth)
    ->ArgNames({"sold", "last_day"})
    ->Args({0, 30})
    ->Args({1, 30})
    ->Args({0, 20})
    ->Apply(bench::repeated<kRepetitions>);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::registerCommitBaselines(kRepetitions);
    return bench::runBenchmarks(argc, argv, prepare);
}
