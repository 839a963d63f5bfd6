// The save of one invoice ("Salvare" after the checks) on a company of a million lines: the
// repeated-reference check of the partner's document and the posting as one note, from the check
// to the commit, for a purchase with VAT in lei and a sale with VAT in a currency, each with a
// new reference and with one the partner already has; the reference check alone beside them, and
// an empty commit and the commit of one small row on the same file. Reported: mean, median and
// the 95th percentile of the repetitions.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "data/PartnerDocuments.h"
#include "documents/invoices/Posting.h"
#include "platform/db/Connection.h"
#include "support/BenchRun.h"
#include "support/LoggedIn.h"
#include "support/Repetitions.h"

namespace {

constexpr int kRepetitions = 200;
const QString kUser = QStringLiteral("admin");

struct Partner {
    long code = 0;
    QString reference;  // one of its documents
};

// The company, made once per run outside the timed loops, logged into; the partner with the most
// lines and its busiest reference.
const Partner& busyPartner() {
    static const Partner partner = [] {
        const bench::BenchCompany& c = bench::benchCompany(QStringLiteral("Facturi.mdb"));
        bench::logIn(c);
        platform::db::Connection db(c.path);
        Partner busy{c.summary.busyPartner, {}};
        busy.reference = db.scalar(QStringLiteral("SELECT MARCA FROM Vu_LINII WHERE TERT = ? "
                                                  "AND MARCA IS NOT NULL GROUP BY MARCA "
                                                  "ORDER BY count(*) DESC LIMIT 1"),
                                   {busy.code})
                             .toText();
        return busy;
    }();
    return partner;
}

invoices::FacturaPostare invoice(invoices::TipFactura tip, const QString& reference) {
    const bool sale = tip == invoices::TipFactura::Vanzare;
    invoices::FacturaPostare f;
    f.tip = tip;
    f.jurnal = sale ? QStringLiteral("JV") : QStringLiteral("JC");
    f.cont = sale ? QStringLiteral("707") : QStringLiteral("371");
    f.tert = busyPartner().code;
    f.doc = reference;
    f.marca = reference;
    f.expl = QStringLiteral("Marfa");
    f.contTva = sale ? QStringLiteral("4427.19") : QStringLiteral("4426.19");
    f.codValuta = sale ? QStringLiteral("EUR") : QStringLiteral("LEI");
    f.curs = sale ? 4.9731 : 0;
    f.faraTva = 1234.57;
    f.tva = 234.57;
    f.total = 1469.14;
    f.dataInr = QDate(2026, 6, 30);
    f.dataScadenta = QDate(2026, 7, 30);
    f.procentTva = 19;
    return f;
}

// The user's pending row, as the window leaves it before "Salvare".
void pendingRow(platform::db::Connection& db, invoices::TipFactura tip) {
    db.execute(QStringLiteral("INSERT INTO %1 (Utilizator, JURNAL, DOC, TOTAL) VALUES (?, 'JC', "
                              "'F', 1469.14)")
                   .arg(invoices::varianta(tip).tabel),
               {kUser});
}

void save(benchmark::State& state, invoices::TipFactura tip) {
    platform::db::Connection db(platform::db::pathFromConnectionString(data::StrConexiune));
    const bool repeated = state.range(0) == 1;
    const invoices::ConturiCheie accounts{QStringLiteral("4111"), QStringLiteral("404"), true};
    static int number = 0;  // references new to every benchmark of the run
    for (auto _ : state) {
        state.PauseTiming();
        pendingRow(db, tip);
        const QString reference =
            repeated ? busyPartner().reference : QStringLiteral("BF%1").arg(++number);
        const invoices::FacturaPostare f = invoice(tip, reference);
        state.ResumeTiming();
        const bool found = data::ExistaDocumentTert(QString::number(busyPartner().code), reference);
        if (found != repeated) state.SkipWithError("reference check");
        invoices::SalvareDateInInregistrari(db, kUser, f, accounts);
    }
}

void BM_SavePurchaseLei(benchmark::State& state) { save(state, invoices::TipFactura::Cumparare); }
BENCHMARK(BM_SavePurchaseLei)
    ->ArgName("repeated")
    ->Arg(0)
    ->Arg(1)
    ->Apply(bench::repeated<kRepetitions>);

void BM_SaveSaleCurrency(benchmark::State& state) { save(state, invoices::TipFactura::Vanzare); }
BENCHMARK(BM_SaveSaleCurrency)
    ->ArgName("repeated")
    ->Arg(0)
    ->Arg(1)
    ->Apply(bench::repeated<kRepetitions>);

void BM_ReferenceCheck(benchmark::State& state) {
    // The window's connection keeps the file open, as during the save.
    const platform::db::Connection db(platform::db::pathFromConnectionString(data::StrConexiune));
    const QString partner = QString::number(busyPartner().code);
    const QString reference =
        state.range(0) == 1 ? busyPartner().reference : QStringLiteral("NU-EXISTA");
    for (auto _ : state) benchmark::DoNotOptimize(data::ExistaDocumentTert(partner, reference));
}
BENCHMARK(BM_ReferenceCheck)
    ->ArgName("repeated")
    ->Arg(0)
    ->Arg(1)
    ->Apply(bench::repeated<kRepetitions>);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::registerCommitBaselines(kRepetitions);
    return bench::runBenchmarks(argc, argv, [] { busyPartner(); });
}
