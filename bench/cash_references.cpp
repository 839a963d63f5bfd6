// A cash line's open references on a company of a million journal lines, for a supplier with
// 10,000 invoices on 401 (one in four in EUR) and their payments by reference (a third paid in
// full and marked, the others in part): the reference list filled in a lei and in an EUR
// document, beside an empty commit and the commit of one small row on the same file.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "data/LoginState.h"
#include "documents/cash/OpenReferences.h"
#include "platform/db/Connection.h"
#include "support/BenchRun.h"
#include "support/Repetitions.h"
#include "support/Supplier.h"

namespace {

constexpr int kRepetitions = 50;
const QString kFileName = QStringLiteral("Casa.mdb");
const QDate kDocumentDate(2026, 6, 30);

const bench::Supplier& supplier() { return bench::supplierCompany(kFileName, kDocumentDate); }

void referenceList(benchmark::State& state, bool lei) {
    platform::db::Connection db(platform::db::pathFromConnectionString(data::StrConexiune));
    const platform::Variant code(static_cast<long long>(supplier().code));
    for (auto _ : state) {
        const cash::ReferinteDeschise list =
            cash::FillListRefSuma(db, QStringLiteral("401"), code, lei,
                                  lei ? QString() : QStringLiteral("EUR"), bench::supplierRoots());
        state.counters["rows"] = static_cast<double>(list.randuri.size());
    }
}

void BM_CashReferenceListLei(benchmark::State& state) { referenceList(state, true); }
BENCHMARK(BM_CashReferenceListLei)->Apply(bench::repeated<kRepetitions>);

void BM_CashReferenceListCurrency(benchmark::State& state) { referenceList(state, false); }
BENCHMARK(BM_CashReferenceListCurrency)->Apply(bench::repeated<kRepetitions>);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::registerCommitBaselines(kRepetitions);
    return bench::runBenchmarks(argc, argv, [] { supplier(); });
}
