// Posting a miscellaneous voucher of 20 lines ("Salvare") on a company of a million lines, from
// the BEGIN of its transaction to the commit, with "Direct" and with "Invers", beside an empty
// commit and the commit of one small row on the same file. Reported: mean, median and the 95th
// percentile of the repetitions.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <algorithm>
#include <cmath>

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "support/BenchRun.h"
#include "support/Repetitions.h"
#include "vouchers/Posting.h"

namespace {

constexpr int kRepetitions = 200;
const QString kUser = QStringLiteral("admin");

const QString& companyFile() { return bench::benchCompany(QStringLiteral("Postare.mdb")).path; }

// The user's voucher: ten purchases, each an expense with its VAT rate on the debit and the
// supplier on the credit, in groups of two lines.
void writeWorkRows(platform::db::Connection& db, const std::vector<platform::Variant>& suppliers) {
    platform::db::Transaction transaction(db);
    const QString insert = QStringLiteral(
        "INSERT INTO vu_Div (NRLINIE, CONT, EXPL, TERT, NUMETERT, MARCA, PLATA, INCASARE, "
        "COTATVA, DocExplicatie, LINREF, UserName) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const platform::Variant none = platform::Variant::null();
    for (int i = 0; i < 10; ++i) {
        const QString reference = QStringLiteral("FC%1").arg(i + 1);
        const double amount = 1190.0 + i;
        db.execute(insert, {2 * i + 1, QStringLiteral("628"), QStringLiteral("Servicii"), none,
                            none, none, amount, 0.0, 19, reference, i + 1, kUser});
        db.execute(insert, {2 * i + 2, QStringLiteral("401.00001"), QStringLiteral("Furnizor"),
                            suppliers[static_cast<std::size_t>(i)], QStringLiteral("Furnizor"),
                            reference, 0.0, amount, none, reference, i + 1, kUser});
    }
    transaction.commit();
}

void BM_PostVoucher20Lines(benchmark::State& state) {
    platform::db::Connection db(companyFile());
    std::vector<platform::Variant> suppliers;
    for (auto rows = db.query(QStringLiteral("SELECT COD FROM Vu_TER WHERE TIP = 'F' "
                                             "ORDER BY COD LIMIT 10"));
         !rows.eof(); rows.moveNext())
        suppliers.push_back(rows.value(0));
    vouchers::AntetSalvare antet;
    antet.dataInr = QDate(2026, 6, 30);
    antet.dataScadenta = QDate(2026, 7, 30);
    antet.jurnal = QStringLiteral("JD");
    antet.doc = QStringLiteral("D15");
    antet.curs = QStringLiteral("0");
    antet.invers = state.range(0) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        writeWorkRows(db, suppliers);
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
