// Posting a miscellaneous voucher of 20 lines ("Salvare") on a company of a million lines, from
// the BEGIN of its transaction to the commit, with "Direct" and with "Invers", beside an empty
// commit and the commit of one small row on the same file. Reported: mean, median and the 95th
// percentile of the repetitions.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <algorithm>
#include <cmath>

#include "platform/db/Connection.h"
#include "support/BenchRun.h"
#include "support/Repetitions.h"
#include "support/VoucherRows.h"
#include "vouchers/Posting.h"

namespace {

constexpr int kRepetitions = 200;
const QString kUser = QStringLiteral("admin");

const QString& companyFile() { return bench::benchCompany(QStringLiteral("Postare.mdb")).path; }

void BM_PostVoucher20Lines(benchmark::State& state) {
    platform::db::Connection db(companyFile());
    const std::vector<platform::Variant> suppliers = bench::voucherSuppliers(db);
    vouchers::AntetSalvare antet = bench::voucherHeader();
    antet.invers = state.range(0) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        bench::writeVoucherRows(db, suppliers, kUser);
        state.ResumeTiming();
        vouchers::SalvareDateInInregistrari(db, kUser, antet, vouchers::OrdineLinii::LinRefNrLinie);
    }
}
BENCHMARK(BM_PostVoucher20Lines)
    ->ArgName("invers")
    ->Arg(0)
    ->Arg(1)
    ->Apply(bench::repeated<kRepetitions>);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::registerCommitBaselines(kRepetitions);
    return bench::runBenchmarks(argc, argv, [] { companyFile(); });
}
