// The purchase and sales VAT journals of one month of a company of a million journal lines, and
// their forms for VAT on collection. The month's lines and documents of each side are counted
// once, before any timing, and reported with the run; the rows a run builds are its counter.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "data/ParametriSocietate.h"
#include "platform/db/Connection.h"
#include "support/BenchRun.h"
#include "support/LoggedIn.h"
#include "support/Repetitions.h"
#include "vat/journals/ColumnAssignment.h"
#include "vat/journals/JournalRun.h"

namespace {

constexpr int kRepetitions = 10;
const QString kFileName = QStringLiteral("JurnaleTVA.mdb");
// May of the fiscal year that starts in January 2026: invoices of the earlier months are still
// open under VAT on collection, and payments follow in June.
const QDate kStart(2026, 5, 1);
const QDate kEnd(2026, 5, 31);

const bench::BenchCompany& company() { return bench::benchCompany(kFileName); }

// The month's lines and documents (DOC, DATAINR, ID_Formula) in the journals whose kind (one
// letter) is among `kinds`: a side's invoice journals and the cash journals.
void reportMonth(platform::db::Connection& db, const char* side, const QString& kinds) {
    const QString journals = QStringLiteral(
        "SELECT %1 FROM Vu_LINII WHERE DATAINR >= ? AND DATAINR < date(?, '+1 day') AND JURNAL "
        "IN (SELECT COD FROM Vu_JUR WHERE length(TIP) = 1 AND instr(?, TIP) > 0)");
    const platform::db::Params params{kStart, kEnd, kinds};
    const QString lines = db.scalar(journals.arg(QStringLiteral("count(*)")), params).toText();
    const QString documents =
        db.scalar(
              QStringLiteral("SELECT count(*) FROM (") +
                  journals.arg(QStringLiteral("DISTINCT DOC, DATAINR, ifnull(ID_Formula, -1)")) +
                  QLatin1Char(')'),
              params)
            .toText();
    benchmark::AddCustomContext(std::string(side) + "_lines", lines.toStdString());
    benchmark::AddCustomContext(std::string(side) + "_documents", documents.toStdString());
}

void prepare() {
    bench::logIn(company());
    data::InitParaSoc();
    platform::db::Connection db(company().path);
    benchmark::AddCustomContext("month", kStart.toString(Qt::ISODate).left(7).toStdString());
    reportMonth(db, "purchases", QStringLiteral("CIR"));
    reportMonth(db, "sales", QStringLiteral("VR"));
}

// Both journals of the side for the month, as "admin" with the company's parameters.
void run(benchmark::State& state, vat::Parte parte, bool laIncasare) {
    vat::CerereJurnal request;
    request.parte = parte;
    request.inceput = kStart;
    request.sfarsit = kEnd;
    request.laIncasare = laIncasare;
    request.utilizator = QStringLiteral("admin");
    request.inceputExercitiu = QDate(2026, 1, 1);
    request.conturi = vat::conturiSocietate();
    request.clasaVenituri = data::ClasaVenituri;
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
