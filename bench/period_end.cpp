// The period-end operations on a company of a million journal lines in one year. The expense and
// revenue closing: "Ok" of the closing window for June 2026, the earlier months closed once before
// any timing, from the click's checks to the commit of the note (the message after it answered at
// once), "Rulaje" and "Sold", and a closing up to 20 June (a month cut by the closing date, read
// from its lines); after each run the note is deleted with the clock stopped. The VAT closing of
// June (the company's own closing of June deleted once before) and the EUR and USD revaluations of
// the year, checks to commit, their staged note deleted after each run. The year reopening, checks,
// backup copy, opening note, deletion and dates, by partner balances and by open lines, each run on
// a fresh copy of the company whose year is closed. The company's lines, the month's and the
// month's expense and revenue lines are counted before any timing; the note's lines are each run's
// counter.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include "closing/ExpenseClosing.h"
#include "closing/ReopeningRun.h"
#include "closing/Revaluation.h"
#include "closing/VatClosing.h"
#include "data/Backup.h"
#include "data/BackupFolder.h"
#include "data/KeyAccounts.h"
#include "data/LoginState.h"
#include "data/ParametriSocietate.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "support/BenchRun.h"
#include "support/LoggedIn.h"
#include "support/Repetitions.h"

namespace {

constexpr int kRepetitions = 10;
const QDate kPreviousClosing(2026, 5, 31);
const QDate kYearEnd(2026, 6, 30);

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
    context("month_vat_lines",
            QStringLiteral("DATAINR > ? AND (CONT LIKE '4426%' OR CONT LIKE '4427%')"));
    context("month_expense_revenue_lines",
            QStringLiteral("DATAINR > ? AND (CONT LIKE '6%' OR CONT LIKE '7%')"));
}

void prepare() {
    bench::logIn(company());
    platform::db::Connection db(company().path);
    countLines(db);
    // June's VAT is left to close: the company's own closing of it (a note that brings the
    // collected VAT to VAT payable or receivable) goes.
    db.execute(QStringLiteral(
                   "DELETE FROM Vu_LINII WHERE NDI IN (SELECT NDI FROM Vu_LINII WHERE DATAINR > ? "
                   "AND CONT LIKE '4427%' AND DEBIT <> 0 INTERSECT SELECT NDI FROM Vu_LINII "
                   "WHERE DATAINR > ? AND (CONT LIKE '4423%' OR CONT LIKE '4424%'))"),
               {kPreviousClosing, kPreviousClosing});
    closing::writeClosingNote(kPreviousClosing, closing::ClosingOption::Rulaje,
                              QStringLiteral("admin"));
    data::InitParaSoc();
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

// The staged note of the user, dropped with the clock stopped.
void deleteStaged(benchmark::State& state, platform::db::Connection& db) {
    state.counters["staged_lines"] =
        db.scalar(QStringLiteral("SELECT count(*) FROM vu_Div")).toDouble();
    db.execute(QStringLiteral("DELETE FROM vu_Div; DELETE FROM vu_Div2"));
}

void BM_VatClosingMonth(benchmark::State& state) {
    const closing::VatClosingRequest request{QDate(2026, 6, 30), data::ContTVAVanzare,
                                             data::ContTVACumparare, data::TipPlanConturi,
                                             QStringLiteral("admin")};
    platform::db::Connection db(company().path);
    for (auto _ : state) {
        const closing::VatClosingRefusal refusal = closing::stageVatClosing(db, request);
        state.PauseTiming();
        if (!refusal.mesaj.isEmpty()) {
            state.SkipWithError(refusal.mesaj.toStdString().c_str());
            break;
        }
        deleteStaged(state, db);
        if (state.counters["staged_lines"] == 0) {
            state.SkipWithError("nothing staged");
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_VatClosingMonth)->Apply(bench::repeated<kRepetitions>);

void revaluation(benchmark::State& state, const QString& cod) {
    platform::ScriptedResponder responder;
    platform::db::Connection db(company().path);
    const QDate day(2026, 6, 30);
    for (auto _ : state) {
        const closing::RevaluationCheck check =
            closing::checkRevaluation(db, cod, day, QDate(2026, 12, 31));
        const QString refusal =
            check.refuz.isEmpty()
                ? closing::SoldPeMarca(
                      db, QStringLiteral("admin"),
                      {check.cod, check.curs, data::ContCDifConv, data::ContVDifConv},
                      data::RadaciniConturi::curente(), QDate(2026, 1, 1), QDate(2026, 12, 31))
                : check.refuz;
        state.PauseTiming();
        if (!refusal.isEmpty()) {
            state.SkipWithError(refusal.toStdString().c_str());
            break;
        }
        deleteStaged(state, db);
        state.ResumeTiming();
    }
}

void BM_RevaluationEur(benchmark::State& state) { revaluation(state, QStringLiteral("EUR")); }
BENCHMARK(BM_RevaluationEur)->Apply(bench::repeated<kRepetitions>);

void BM_RevaluationUsd(benchmark::State& state) { revaluation(state, QStringLiteral("USD")); }
BENCHMARK(BM_RevaluationUsd)->Apply(bench::repeated<kRepetitions>);

// The copy the reopening runs on, the login pointed at it; the company's own login back after.
QString copyForReopening() {
    const QString path = company().folder + QStringLiteral("Reopening.mdb");
    QFile::remove(path);
    data::CopiazaBazaDate(path);
    data::StrConexiune = QStringLiteral("Data Source=") + path;
    data::NumeBazaDate = QStringLiteral("Reopening.mdb");
    return path;
}

void backToCompany(const QString& copy) {
    data::StrConexiune = QStringLiteral("Data Source=") + company().path;
    data::NumeBazaDate = QFileInfo(company().path).fileName();
    QFile::remove(copy);
    QDir(data::backupFolder()).removeRecursively();
}

// The company's fiscal year made the year of its lines, July 2025 to June 2026, and closed.
void closeTheYear() {
    platform::db::Connection db(company().path);
    db.execute(QStringLiteral(
        "DELETE FROM Vu_LINII WHERE DOC = 'INCHIDERE';"
        "UPDATE vu_PAR SET DATAIN = '2025-07-01', DATASN = '2026-06-30', DATAIN1 = '2026-07-01', "
        "DATASN1 = '2027-06-30', DATAIC = '2025-07-01', DATASC = '2026-06-30'"));
    closing::writeClosingNote(kYearEnd, closing::ClosingOption::Rulaje, QStringLiteral("admin"));
}

// The reopening by open lines takes the marked lines of the closed year only when they balance:
// the groups marked by a payment after the year's end lose their marks.
void unmarkGroupsSettledLater() {
    platform::db::Connection db(company().path);
    platform::db::Transaction transaction(db);
    db.execute(QStringLiteral(
                   "CREATE TEMP TABLE LaterGroups AS SELECT DISTINCT TERT, CONT, "
                   "lower(trim(MARCA)) AS CHEIE FROM Vu_LINII WHERE LITM = 'A' AND DATAINR >= ?"),
               {kYearEnd.addDays(1)});
    db.execute(QStringLiteral(
        "UPDATE Vu_LINII SET LITM = NULL WHERE LITM = 'A' AND (TERT, CONT, lower(trim(MARCA))) IN "
        "(SELECT TERT, CONT, CHEIE FROM LaterGroups); DROP TABLE LaterGroups"));
    transaction.commit();
}

void BM_YearReopening(benchmark::State& state) {
    static const bool closed = (closeTheYear(), true);
    (void)closed;
    if (state.range(0) != 0) {
        static const bool unmarked = (unmarkGroupsSettledLater(), true);
        (void)unmarked;
    }
    platform::ScriptedResponder responder;
    closing::ReopeningRequest request;
    request.closingDate = kYearEnd;
    request.roots = data::RadaciniConturi::curente();
    request.componentaSold = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString copy = copyForReopening();
        {
            platform::db::Connection db(copy);
            state.counters["year_lines"] =
                db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII")).toDouble();
        }
        responder.clear();
        responder.answer(platform::kAnswerYes);  // the confirmation
        state.ResumeTiming();
        const bool reopened =
            closing::redeschideExercitiul(request, {data::ClasaCheltuieli, data::ClasaVenituri});
        state.PauseTiming();
        {
            platform::db::Connection db(copy);
            state.counters["note_lines"] =
                db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII")).toDouble();
        }
        backToCompany(copy);
        if (!reopened) {
            state.SkipWithError(responder.requests().empty()
                                    ? "not reopened"
                                    : responder.last().text.toStdString().c_str());
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_YearReopening)->ArgName("open_lines")->Arg(0)->Arg(1)->Apply(bench::repeated<3>);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::registerCommitBaselines(kRepetitions);
    return bench::runBenchmarks(argc, argv, prepare);
}
