// Declaration 394 of one month of a company of a million journal lines, from the user's purchase
// and sales VAT journals of May 2026, built once before any timing (OMF 1372 layout): the run of
// "OK" from the folder and the checks to both files written (the messages answered at once), and
// the partner records alone. The journals' rows and the partners that have VAT rows are counted
// once and reported with the runs; the records each run yields are its counter.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "data/ParametriSocietate.h"
#include "platform/db/Connection.h"
#include "support/BenchRun.h"
#include "support/LoggedIn.h"
#include "support/Repetitions.h"
#include "vat/declarations/D394Files.h"
#include "vat/declarations/D394Partners.h"
#include "vat/declarations/D394Period.h"
#include "vat/journals/JournalRun.h"

namespace {

constexpr int kRepetitions = 10;
const QString kFileName = QStringLiteral("Declaratie394.mdb");
const QString kUser = QStringLiteral("admin");
const QDate kStart(2026, 5, 1);
const QDate kEnd(2026, 5, 31);

const bench::BenchCompany& company() { return bench::benchCompany(kFileName); }

void buildJournal(platform::db::Connection& db, vat::Parte parte) {
    vat::CerereJurnal request;
    request.parte = parte;
    request.inceput = kStart;
    request.sfarsit = kEnd;
    request.utilizator = kUser;
    request.inceputExercitiu = QDate(2026, 1, 1);
    request.conturi = vat::conturiSocietate();
    request.clasaVenituri = data::ClasaVenituri;
    const vat::RezultatJurnal result = vat::construiesteJurnal(db, request);
    if (result.eroare) throw *result.eroare;
}

// The user's rows of the month that carry VAT in both journals, and their distinct partners
// (name and code).
void reportRows(platform::db::Connection& db) {
    const QString rows = QStringLiteral(
        "SELECT NUME, CODF FROM vu_jct_UE WHERE UTILIZATOR = ?1 AND DATA >= ?2 AND DATA <= ?3 AND "
        "(COL7 <> 0 OR COL9 <> 0 OR COL11 <> 0 OR COL13 <> 0 OR COL15 <> 0 OR COL17 <> 0) "
        "UNION ALL SELECT NUME, CODF FROM vu_jvt_UE WHERE UTILIZATOR = ?1 AND DATA >= ?2 AND "
        "DATA <= ?3 AND (COL7 <> 0 OR COL9 <> 0 OR COL10 <> 0)");
    const platform::db::Params params{kUser, kStart, kEnd};
    benchmark::AddCustomContext("month", kStart.toString(QStringLiteral("yyyy-MM")).toStdString());
    benchmark::AddCustomContext(
        "vat_rows", db.scalar(QStringLiteral("SELECT count(*) FROM (%1)").arg(rows), params)
                        .toText()
                        .toStdString());
    benchmark::AddCustomContext(
        "partners_with_vat_rows",
        db.scalar(QStringLiteral("SELECT count(*) FROM (SELECT DISTINCT NUME, CODF FROM (%1))")
                      .arg(rows),
                  params)
            .toText()
            .toStdString());
}

void prepare() {
    qputenv("DURESKA_PROGRAM_DIR", company().folder.toUtf8());
    bench::logIn(company());
    data::InitParaSoc();
    platform::db::Connection db(company().path);
    buildJournal(db, vat::Parte::Cumparari);
    buildJournal(db, vat::Parte::Vanzari);
    reportRows(db);
}

void BM_D394Files(benchmark::State& state) {
    vat::declarations::CerereD394 request;
    request.dela = kStart;
    request.panaLa = kEnd;
    request.nume = QStringLiteral("Popescu");
    request.prenume = QStringLiteral("Ion");
    request.functie = QStringLiteral("Administrator");
    request.utilizator = kUser;
    request.inceputExercitiu = QDate(2026, 1, 1);
    request.sfarsitExercitiu = QDate(2026, 12, 31);
    platform::db::Connection db(company().path);
    int messages = 0;
    for (auto _ : state) {
        vat::declarations::asiguraFolderD394();
        if (!vat::declarations::refuzD394(request).isEmpty()) {
            state.SkipWithError("the request was refused");
            break;
        }
        vat::declarations::scrieD394(
            db, request, [&messages](const vat::declarations::AnuntD394&) { ++messages; });
    }
    state.counters["messages"] = messages;
}
BENCHMARK(BM_D394Files)->Apply(bench::repeated<kRepetitions>);

void BM_D394Records(benchmark::State& state) {
    platform::db::Connection db(company().path);
    for (auto _ : state) {
        const vat::declarations::InregistrariD394 records =
            vat::declarations::inregistrariD394(db, kUser, kStart, kEnd);
        state.counters["records"] = static_cast<double>(records.inregistrari.size());
        state.counters["refused"] = static_cast<double>(records.respinsi.size());
    }
}
BENCHMARK(BM_D394Records)->Apply(bench::repeated<kRepetitions>);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::registerCommitBaselines(kRepetitions);
    return bench::runBenchmarks(argc, argv, prepare);
}
