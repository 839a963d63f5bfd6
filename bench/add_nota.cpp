// Posting through the journal-line class on a company of a million lines over four years: a
// note of 20 lines, commit included, beside an empty commit and the commit of one small row on the
// same file.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "journal/cBLLNoteContabile.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "support/BenchRun.h"
#include "support/Repetitions.h"

namespace {

constexpr int kRepetitions = 100;

const QString& companyFile() {
    return bench::benchCompany(QStringLiteral("Posting.mdb"),
                               [](bench::CompanyOptions& options) { options.years = 4; })
        .path;
}

// A bank note of 20 lines: ten payments to partners, each with its line on the bank account.
void BM_AddNota20Lines(benchmark::State& state) {
    platform::db::Connection db(companyFile());
    for (auto _ : state) {
        platform::db::Transaction transaction(db);
        journal::cBLLNoteContabile line;
        line.setJurnal(QStringLiteral("B01"));
        line.setDataInr(QDate(2026, 6, 30));
        line.setDoc(QStringLiteral("OP15"));
        line.setUtilizator(QStringLiteral("admin"));
        line.setCantit(1);
        for (int i = 0; i < 20; ++i) {
            const bool partner = i % 2 == 0;
            line.setCont(partner ? QStringLiteral("401") : QStringLiteral("5121"));
            line.setTert(partner ? std::optional<long>(100 + i) : std::nullopt);
            line.setMarca(QStringLiteral("F%1").arg(i / 2));
            line.setDebit(partner ? 1234.56 : 0);
            line.setCredit(partner ? QStringLiteral("0") : QStringLiteral("1234,56"));
            line.AddNota(db, i > 0);
        }
        transaction.commit();
    }
}
BENCHMARK(BM_AddNota20Lines)->Apply(bench::repeated<kRepetitions>);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::registerCommitBaselines(kRepetitions);
    return bench::runBenchmarks(argc, argv, [] { companyFile(); });
}
