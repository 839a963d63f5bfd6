// A bank line's open references on a company of a million journal lines, for a supplier with
// 10,000 invoices on 401 (one in four in EUR) and their payments by reference (a third paid in
// full and marked, the others in part): the reference list filled in a lei and in an EUR
// document, and the open amount of one reference (pGetFacturi), beside an empty commit and the
// commit of one small row on the same file.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "data/LoginState.h"
#include "documents/bank/OpenReferences.h"
#include "platform/db/Connection.h"
#include "support/BenchRun.h"
#include "support/Repetitions.h"
#include "support/Supplier.h"

namespace {

constexpr int kRepetitions = 50;
const QString kFileName = QStringLiteral("Banca.mdb");
const QDate kDocumentDate(2026, 6, 30);

const bench::Supplier& supplier() { return bench::supplierCompany(kFileName, kDocumentDate); }

void referenceList(benchmark::State& state, const bank::MonedaDocument& money) {
    platform::db::Connection db(platform::db::pathFromConnectionString(data::StrConexiune));
    for (auto _ : state) {
        const bank::ReferinteListate list =
            bank::FillListRefSuma(db, supplier().code, QStringLiteral("401"), money, kDocumentDate,
                                  bench::supplierRoots());
        state.counters["rows"] = static_cast<double>(list.randuri.size());
    }
}

void BM_ReferenceListLei(benchmark::State& state) {
    referenceList(state, {QStringLiteral("LEI"), 1});
}
BENCHMARK(BM_ReferenceListLei)->Apply(bench::repeated<kRepetitions>);

void BM_ReferenceListCurrency(benchmark::State& state) {
    referenceList(state, {QStringLiteral("EUR"), 4.97});
}
BENCHMARK(BM_ReferenceListCurrency)->Apply(bench::repeated<kRepetitions>);

void BM_OneReference(benchmark::State& state) {
    platform::db::Connection db(platform::db::pathFromConnectionString(data::StrConexiune));
    for (auto _ : state) {
        const auto rows =
            bank::pGetFacturi(db, supplier().code, supplier().reference, QStringLiteral("401"),
                              {QStringLiteral("LEI"), 1}, kDocumentDate, bench::supplierRoots());
        state.counters["rows"] = rows ? static_cast<double>(rows->size()) : -1;
    }
}
BENCHMARK(BM_OneReference)->Apply(bench::repeated<kRepetitions>);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::registerCommitBaselines(kRepetitions);
    return bench::runBenchmarks(argc, argv, [] { supplier(); });
}
