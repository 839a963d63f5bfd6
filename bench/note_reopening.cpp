// Reopening a posted voucher note of 20 lines into the voucher work tables ("Transfer" of the
// entries browser) on a company of a million lines, from the BEGIN of its transaction to the
// commit, beside an empty commit and the commit of one small row on the same file. Between two
// repetitions, untimed, the reopened voucher is posted again. Reported: mean, median and the
// 95th percentile of the repetitions.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "journal/NoteTransfer.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "support/BenchRun.h"
#include "support/LoggedIn.h"
#include "support/Repetitions.h"
#include "vouchers/Posting.h"

namespace {

constexpr int kRepetitions = 200;
const QString kUser = QStringLiteral("admin");

const bench::BenchCompany& company() {
    return bench::benchCompany(QStringLiteral("Redeschidere.mdb"));
}

// The user's voucher: ten purchases, an expense with its VAT rate on the debit and the supplier
// on the credit, each on its own reference.
void writeWorkRows(platform::db::Connection& db, const std::vector<platform::Variant>& suppliers) {
    platform::db::Transaction transaction(db);
    const QString insert = QStringLiteral(
        "INSERT INTO vu_Div (NRLINIE, CONT, EXPL, TERT, MARCA, PLATA, INCASARE, COTATVA, "
        "DocExplicatie, LINREF, UserName) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const platform::Variant none = platform::Variant::null();
    for (int i = 0; i < 10; ++i) {
        const QString reference = QStringLiteral("FC%1").arg(i + 1);
        const double amount = 1190.0 + i;
        db.execute(insert, {2 * i + 1, QStringLiteral("628"), QStringLiteral("Servicii"), none,
                            none, amount, 0.0, 19, reference, i + 1, kUser});
        db.execute(insert, {2 * i + 2, QStringLiteral("401.00001"), QStringLiteral("Furnizor"),
                            suppliers[static_cast<std::size_t>(i)], reference, 0.0, amount, none,
                            reference, i + 1, kUser});
    }
    transaction.commit();
}

void BM_ReopenVoucher20Lines(benchmark::State& state) {
    bench::logIn(company());
    platform::db::Connection db(company().path);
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
    db.execute(QStringLiteral("DELETE FROM vu_Div WHERE UserName = ?"), {kUser});
    writeWorkRows(db, suppliers);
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
