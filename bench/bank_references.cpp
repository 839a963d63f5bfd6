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
#include "platform/db/Transaction.h"
#include "support/BenchRun.h"
#include "support/LoggedIn.h"
#include "support/Repetitions.h"

namespace {

constexpr int kRepetitions = 50;
constexpr int kInvoices = 10000;
constexpr int kLinesAdded = kInvoices * 4;  // invoice and payment, two lines each
const QString kFileName = QStringLiteral("Banca.mdb");
const QDate kDocumentDate(2026, 6, 30);

const data::RadaciniConturi kRoots{QStringLiteral("4111"), QStringLiteral("401"),
                                   QStringLiteral("404"),  QStringLiteral("461"),
                                   QStringLiteral("462"),  QStringLiteral("542")};

struct Supplier {
    long code = 0;
    QString reference;  // an open one, paid in part
};

// Adds the supplier, its invoices and payments as notes after the company's own.
Supplier addSupplier(platform::db::Connection& db) {
    Supplier s;
    s.code =
        static_cast<long>(db.scalar(QStringLiteral("SELECT max(COD) + 1 FROM Vu_TER")).toInt64());
    long ndi =
        static_cast<long>(db.scalar(QStringLiteral("SELECT max(NDI) FROM Vu_LINII")).toInt64());
    platform::db::Transaction t(db);
    db.execute(
        QStringLiteral("INSERT INTO Vu_TER (COD, NUME, TIP) VALUES (?, 'Furnizor banca', 'F')"),
        {static_cast<long long>(s.code)});
    db.execute(
        QStringLiteral("INSERT OR IGNORE INTO vu_VAL2 (COD, DATA, CURS) VALUES ('EUR', ?, 4.97)"),
        {kDocumentDate});
    const QString insert = QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, DEBIT, CREDIT, DEVDEBIT, "
        "DEVCREDIT, COD, CURS, DOC, MARCA, TERT, LITM) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?)");
    for (int i = 0; i < kInvoices; ++i) {
        const QString marca = QStringLiteral("BK%1").arg(i, 5, 10, QLatin1Char('0'));
        const QDate day = QDate(2025, 7, 1).addDays(i % 360);
        const bool eur = i % 4 == 0;
        const double rate = eur ? 4.9 + (i % 10) / 100.0 : 0;
        const double amount = 100 + i % 900;  // in the invoice's money
        const double lei = eur ? amount * rate : amount;
        const bool full = i % 3 == 0;
        const double paid = full ? lei : lei / 2;
        const platform::Variant mark =
            full ? platform::Variant(QStringLiteral("A")) : platform::Variant::null();
        const QString cod = eur ? QStringLiteral("EUR") : QStringLiteral("LEI");
        const long long tert = s.code;
        ++ndi;
        db.execute(insert, {static_cast<long long>(ndi), 1, "JC", day, "401", 0.0, lei, 0.0,
                            eur ? amount : 0.0, cod, rate, marca, marca, tert, mark});
        db.execute(insert, {static_cast<long long>(ndi), 2, "JC", day, "371", lei, 0.0,
                            eur ? amount : 0.0, 0.0, cod, rate, marca, platform::Variant::null(),
                            platform::Variant::null(), platform::Variant::null()});
        ++ndi;
        const QDate payday = day.addDays(20);
        db.execute(insert, {static_cast<long long>(ndi), 1, "JB", payday, "401", paid, 0.0, 0.0,
                            0.0, "LEI", 0.0, marca, marca, tert, mark});
        db.execute(insert, {static_cast<long long>(ndi), 2, "JB", payday, "5121", 0.0, paid, 0.0,
                            0.0, "LEI", 0.0, marca, platform::Variant::null(),
                            platform::Variant::null(), platform::Variant::null()});
        if (!full && s.reference.isEmpty()) s.reference = marca;
    }
    t.commit();
    return s;
}

// The company, made once per run outside the timed loops with the supplier added, a million
// lines in all, and the indexes the login makes.
const Supplier& supplier() {
    static const Supplier s = [] {
        const bench::BenchCompany& c = bench::benchCompany(
            kFileName, [](bench::CompanyOptions& o) { o.lines = 1000000 - kLinesAdded; });
        Supplier added;
        {
            platform::db::Connection db(c.path);
            added = addSupplier(db);
        }
        bench::logIn(c);
        return added;
    }();
    return s;
}

void referenceList(benchmark::State& state, const bank::MonedaDocument& money) {
    platform::db::Connection db(platform::db::pathFromConnectionString(data::StrConexiune));
    for (auto _ : state) {
        const bank::ListaReferinte list = bank::FillListRefSuma(
            db, supplier().code, QStringLiteral("401"), money, kDocumentDate, kRoots);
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
                              {QStringLiteral("LEI"), 1}, kDocumentDate, kRoots);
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
