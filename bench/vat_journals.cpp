// The purchase and sales VAT journals of one month of a company of a million journal lines, and
// their forms for VAT on collection, beside the shapes of the notes with both VAT accounts that
// a purchase run on collection reads (tmp_FormeNote, January to the month's end). The month's
// lines and documents of each side are counted once, before any timing, and reported with the
// run; the rows a run builds are its counter.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <optional>

#include "data/ParametriSocietate.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "support/BenchRun.h"
#include "support/JournalMonth.h"
#include "support/LoggedIn.h"
#include "support/Repetitions.h"
#include "vat/journals/ColumnAssignment.h"
#include "vat/journals/JournalRun.h"
#include "vat/journals/NoteShapes.h"

namespace {

constexpr int kRepetitions = 10;
const QString kFileName = QStringLiteral("JurnaleTVA.mdb");
// May of the fiscal year that starts in January 2026: invoices of the earlier months are still
// open under VAT on collection, and payments follow in June.
const QDate kStart(2026, 5, 1);
const QDate kEnd(2026, 5, 31);

const bench::BenchCompany& company() { return bench::benchCompany(kFileName); }

void prepare() {
    bench::logIn(company());
    data::InitParaSoc();
    platform::db::Connection db(company().path);
    bench::reportVatMonth(db, kStart, kEnd);
}

vat::CerereJurnal cerere(vat::Parte parte, bool laIncasare) {
    vat::CerereJurnal request;
    request.parte = parte;
    request.inceput = kStart;
    request.sfarsit = kEnd;
    request.laIncasare = laIncasare;
    request.utilizator = QStringLiteral("admin");
    request.inceputExercitiu = QDate(2026, 1, 1);
    request.conturi = vat::conturiSocietate();
    request.clasaVenituri = data::ClasaVenituri;
    return request;
}

// Both journals of the side for the month, as "admin" with the company's parameters.
void run(benchmark::State& state, vat::Parte parte, bool laIncasare) {
    const vat::CerereJurnal request = cerere(parte, laIncasare);
    platform::db::Connection db(company().path);
    for (auto _ : state) {
        const vat::RezultatJurnal result = vat::construiesteJurnal(db, request);
        state.PauseTiming();
        if (result.eroare) {
            state.SkipWithError(result.eroare->description().toStdString().c_str());
            break;
        }
        state.counters["rows"] =
            db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE UTILIZATOR = ?")
                          .arg(vat::tabelJurnal(parte)),
                      {request.utilizator})
                .toDouble();
        state.ResumeTiming();
    }
}

void BM_Purchases(benchmark::State& state) { run(state, vat::Parte::Cumparari, false); }
BENCHMARK(BM_Purchases)->Apply(bench::repeated<kRepetitions>);

void BM_PurchasesOnCollection(benchmark::State& state) { run(state, vat::Parte::Cumparari, true); }
BENCHMARK(BM_PurchasesOnCollection)->Apply(bench::repeated<kRepetitions>);

// The notes' shapes alone, in a transaction rolled back with the clock stopped; the entries kept
// are its counter.
void BM_NoteShapes(benchmark::State& state) {
    const vat::CerereJurnal request = cerere(vat::Parte::Cumparari, true);
    platform::db::Connection db(company().path);
    for (auto _ : state) {
        std::optional<platform::db::Transaction> transaction(std::in_place, db);
        vat::formeNoteRulare(db, request, request.inceputExercitiu, request.sfarsit);
        state.PauseTiming();
        state.counters["entries"] =
            db.scalar(QStringLiteral("SELECT count(*) FROM temp.%1").arg(vat::kFormeNote))
                .toDouble();
        transaction.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NoteShapes)->Apply(bench::repeated<kRepetitions>);

void BM_Sales(benchmark::State& state) { run(state, vat::Parte::Vanzari, false); }
BENCHMARK(BM_Sales)->Apply(bench::repeated<kRepetitions>);

void BM_SalesOnCollection(benchmark::State& state) { run(state, vat::Parte::Vanzari, true); }
BENCHMARK(BM_SalesOnCollection)->Apply(bench::repeated<kRepetitions>);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::registerCommitBaselines(kRepetitions);
    return bench::runBenchmarks(argc, argv, prepare);
}
