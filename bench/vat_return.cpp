// The VAT return of one month of a company of a million journal lines: "Calcul" from the delete
// of the user's rows to the end of the second pass, on the template's layout, whose detail rows
// of the VAT collected and deducted read the company's analytic accounts of each rate. The
// month's lines and the lines of the accounts the return reads are counted once, before any
// timing.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "data/ParametriSocietate.h"
#include "platform/db/Connection.h"
#include "support/BenchRun.h"
#include "support/LoggedIn.h"
#include "support/Repetitions.h"
#include "vat/declarations/ReturnRun.h"

namespace {

constexpr int kRepetitions = 20;
const QString kFileName = QStringLiteral("DecontTVA.mdb");
// May of the fiscal year that starts in January 2026: the previous period is January to April
// (to November for December).
const QDate kMonth(2026, 5, 1);

const bench::BenchCompany& company() { return bench::benchCompany(kFileName); }

void context(platform::db::Connection& db, const char* name, const QString& sql) {
    benchmark::AddCustomContext(
        name, db.scalar(sql, {kMonth, kMonth.addMonths(1)}).toText().toStdString());
}

void prepare() {
    bench::logIn(company());
    data::InitParaSoc();
    platform::db::Connection db(company().path);
    benchmark::AddCustomContext("month", kMonth.toString(QStringLiteral("yyyy-MM")).toStdString());
    benchmark::AddCustomContext(
        "vat_accounts",
        (data::ContTVAVanzare + QLatin1Char(' ') + data::ContTVACumparare).toStdString());
    context(db, "month_lines",
            QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE DATAINR >= ? AND DATAINR < ?"));
    context(db, "return_account_lines",
            QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE DATAINR >= '2026-01-01' AND "
                           "DATAINR < ?2 AND (EXISTS (SELECT 1 FROM VU_TDES WHERE PERIOADA = "
                           "'P' AND CONT LIKE OPER_NR || '%') OR (DATAINR >= ?1 AND EXISTS "
                           "(SELECT 1 FROM VU_TDES WHERE PERIOADA = 'C' AND CONT LIKE OPER_NR "
                           "|| '%')))"));
}

// "Calcul" of the month of `luna`, its request made as the window makes it from the company's
// parameters; `faraConturiTva`: as for a company without its collected and deductible VAT
// accounts.
void BM_VatReturnMonth(benchmark::State& state, const QDate& luna, bool faraConturiTva) {
    vat::declarations::CerereDecont request =
        vat::declarations::cerereDecont(luna, false, QStringLiteral("100"));
    if (faraConturiTva) {
        request.contTvaVanzare.clear();
        request.contTvaCumparare.clear();
    }
    platform::db::Connection db(company().path);
    for (auto _ : state) {
        const vat::declarations::RezultatDecont result =
            vat::declarations::calculeazaDecont(db, request);
        state.PauseTiming();
        if (result.eroareRulare || result.eroareCalcul || result.actualizare.eroare) {
            state.SkipWithError("the return failed");
            break;
        }
        state.counters["vat_31"] =
            db.scalar(QStringLiteral("SELECT TVA FROM VU_LTVA WHERE USERNAME = 'admin' AND "
                                     "NRow = 31"))
                .toDouble();
        // Every row's amount and VAT, weighted by its row: a figure moved between rows shows.
        state.counters["rows_check"] =
            db.scalar(QStringLiteral("SELECT total(NRow * (VAL + 1000 * TVA)) FROM VU_LTVA "
                                     "WHERE USERNAME = 'admin'"))
                .toDouble();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_VatReturnMonth, May, kMonth, false)->Apply(bench::repeated<kRepetitions>);
BENCHMARK_CAPTURE(BM_VatReturnMonth, December, QDate(2026, 12, 1), false)
    ->Apply(bench::repeated<kRepetitions>);
BENCHMARK_CAPTURE(BM_VatReturnMonth, MayWithoutVatAccounts, kMonth, true)
    ->Apply(bench::repeated<kRepetitions>);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::registerCommitBaselines(kRepetitions);
    return bench::runBenchmarks(argc, argv, prepare);
}
