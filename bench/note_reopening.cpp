// Reopening a posted voucher note of 20 lines into the voucher work tables ("Transfer" of the
// entries browser) on a company of a million lines, from the BEGIN of its transaction to the
// commit, beside an empty commit and the commit of one small row on the same file. Between two
// repetitions, untimed, the reopened voucher is posted again. Reported: mean, median and the
// 95th percentile of the repetitions.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "journal/NoteTransfer.h"
#include "platform/db/Connection.h"
#include "support/BenchRun.h"
#include "support/LoggedIn.h"
#include "support/Repetitions.h"
#include "support/VoucherRows.h"
#include "vouchers/Posting.h"

namespace {

constexpr int kRepetitions = 200;
const QString kUser = QStringLiteral("admin");

const bench::BenchCompany& company() {
    return bench::benchCompany(QStringLiteral("Redeschidere.mdb"));
}

void BM_ReopenVoucher20Lines(benchmark::State& state) {
    bench::logIn(company());
    platform::db::Connection db(company().path);
    const std::vector<platform::Variant> suppliers = bench::voucherSuppliers(db);
    const vouchers::AntetSalvare antet = bench::voucherHeader();
    db.execute(QStringLiteral("DELETE FROM vu_Div WHERE UserName = ?"), {kUser});
    bench::writeVoucherRows(db, suppliers, kUser);
    const journal::ConturiTransfer conturi{};
    for (auto _ : state) {
        state.PauseTiming();
        const long ndi = vouchers::SalvareDateInInregistrari(db, kUser, antet,
                                                             vouchers::OrdineLinii::LinRefNrLinie);
        state.ResumeTiming();
        if (journal::TransferDocument(db, journal::TransferTarget::Voucher, ndi,
                                      QStringLiteral("LEI"), kUser, conturi)
                .stare != journal::RezultatTransfer::Stare::Mutat)
            state.SkipWithError("not moved");
    }
}
BENCHMARK(BM_ReopenVoucher20Lines)->Apply(bench::repeated<kRepetitions>);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::registerCommitBaselines(kRepetitions);
    return bench::runBenchmarks(argc, argv, [] { company(); });
}
