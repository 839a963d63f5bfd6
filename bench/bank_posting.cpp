// Posting a bank statement ("Salvare" of the bank window, bank::SalvareDateInInregistrari) of ten
// rows in lei on the journal BL, each row paying in full an open invoice in lei of a supplier, on a
// company of a million lines, from the BEGIN of its transaction to the commit, beside an empty
// commit and the commit of one small row on the same file. The invoices are chosen before any
// timing, ten new ones a run (the company's groups on 401 of one reference in lei, unmarked, owing
// a credit); a run's work rows are written with the clock stopped. Reported: mean, median and the
// 95th percentile of the repetitions.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <vector>

#include "data/ParametriSocietate.h"
#include "documents/bank/Posting.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "support/BenchRun.h"
#include "support/LoggedIn.h"
#include "support/Repetitions.h"

namespace {

constexpr int kRepetitions = 50;
constexpr int kRows = 10;
const QString kUser = QStringLiteral("admin");

const bench::BenchCompany& company() {
    return bench::benchCompany(QStringLiteral("BancaPostare.mdb"));
}

// An open invoice a row pays in full.
struct Factura {
    platform::Variant tert;
    QString cont;
    QString marca;
    double rest = 0;
};

std::vector<Factura>& invoices() {
    static std::vector<Factura> chosen;
    return chosen;
}

void prepare() {
    bench::logIn(company());
    data::InitParaSoc();
    platform::db::Connection db(company().path);
    for (auto rows = db.query(
             QStringLiteral(
                 "SELECT TERT, CONT, MARCA, round(total(CREDIT - DEBIT), 2) AS REST FROM Vu_LINII "
                 "WHERE CONT LIKE '401%' AND TERT IS NOT NULL AND MARCA <> '' GROUP BY TERT, CONT, "
                 "MARCA HAVING REST > 0 AND max(LITM IS NOT NULL) = 0 AND "
                 "max(coalesce(nullif(COD, ''), 'LEI') <> 'LEI') = 0 AND "
                 "max(MARCA <> trim(MARCA)) = 0 ORDER BY TERT, CONT, MARCA LIMIT ?"),
             {(kRepetitions + 1) * kRows});
         !rows.eof(); rows.moveNext())
        invoices().push_back({rows.value(0), rows.value(1).toText(), rows.value(2).toText(),
                              rows.value(3).toDouble()});
    benchmark::AddCustomContext("open_invoices_chosen", std::to_string(invoices().size()));
}

// The user's statement: the next ten invoices, each paid in full.
bool writeBankRows(platform::db::Connection& db, std::size_t& next) {
    if (next + kRows > invoices().size()) return false;
    platform::db::Transaction transaction(db);
    for (int i = 0; i < kRows; ++i, ++next) {
        const Factura& f = invoices()[next];
        db.execute(QStringLiteral("INSERT INTO vu_Banca (NRLINIE, CONT, EXPL, TERT, MARCA, PLATA, "
                                  "INCASARE, DocExplicatie, UserName) VALUES (?, ?, 'Plata', ?, ?, "
                                  "?, 0, 'OP', ?)"),
                   {i + 1, f.cont, f.tert, f.marca, f.rest, kUser});
    }
    transaction.commit();
    return true;
}

void BM_PostBankStatement10Rows(benchmark::State& state) {
    platform::db::Connection db(company().path);
    bank::AntetPostare antet;
    antet.jurnal = QStringLiteral("BL");
    antet.doc = QStringLiteral("EX1");
    antet.data = company().summary.lastDay;
    const bank::ParametriBanca parametri = bank::ParametriBanca::curente();
    static std::size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!writeBankRows(db, next)) {
            state.SkipWithError("not enough open invoices");
            break;
        }
        state.ResumeTiming();
        const long note = bank::SalvareDateInInregistrari(db, kUser, antet, parametri);
        state.counters["note"] = static_cast<double>(note);
    }
}
BENCHMARK(BM_PostBankStatement10Rows)->Apply(bench::repeated<kRepetitions>);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::registerCommitBaselines(kRepetitions);
    return bench::runBenchmarks(argc, argv, prepare);
}
