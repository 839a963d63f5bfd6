// The partner list of a company of a million journal lines and 20,000 partners: every partner
// with its live balance, the list of one partner (as a document opens it, and as a search finds
// it by name), and the recomputation of the stored balances beside an empty commit and the commit
// of one changed row on the same disk.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <stdexcept>

#include "company/SyntheticCompany.h"
#include "controls/Condition.h"
#include "data/JournalIndexes.h"
#include "data/LoginState.h"
#include "masterdata/PartnerList.h"
#include "masterdata/PartnerSearch.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace {

const QString kFileName = QStringLiteral("Terti.mdb");

// The company, made once per run outside the timed loops, with the indexes the login makes.
const bench::CompanySummary& company() {
    static QTemporaryDir dir;
    static const bench::CompanySummary made = [] {
        if (!dir.isValid()) throw std::runtime_error("no temporary folder");
        bench::CompanyOptions options;
        options.output = dir.filePath(kFileName);
        options.templateFile = QStringLiteral(DURESKA_TEMPLATE_DB);
        options.lines = 1'000'000;
        options.partners = 20'000;
        options.until = QDate(2026, 6, 30);
        const bench::CompanySummary summary = bench::makeCompany(options);
        data::StrConexiune = QStringLiteral("Data Source=") + options.output;
        data::CaleBazeDate = dir.path() + QLatin1Char('/');
        data::NumeBazaDate = kFileName;
        data::CreeazaIndexiLinii();
        return summary;
    }();
    return made;
}

platform::db::Connection companyFile() {
    return platform::db::Connection(platform::db::pathFromConnectionString(data::StrConexiune));
}

void BM_FullList(benchmark::State& state) {
    for (auto _ : state) {
        platform::db::Recordset list = masterdata::partnerList();
        state.counters["rows"] = list.recordCount();
    }
}
BENCHMARK(BM_FullList)->Unit(benchmark::kMillisecond);

// The partner with the most lines, as a document opens the partners window on it.
void BM_OnePartner(benchmark::State& state) {
    for (auto _ : state) {
        platform::db::Recordset list = masterdata::onePartnerList(company().busyPartner);
        state.counters["rows"] = list.recordCount();
    }
}
BENCHMARK(BM_OnePartner)->Unit(benchmark::kMillisecond);

// The same partner found by the search "DENUMIRE = <its name>".
void BM_SearchOnePartner(benchmark::State& state) {
    platform::db::Connection db = companyFile();
    controls::Condition condition;
    masterdata::setUpPartnerSearch(condition, db);
    controls::ConditionRow row;
    row.field = QStringLiteral("NUME");
    row.value.text = company().busyPartnerName;
    condition.addRow(row);
    for (auto _ : state) {
        const controls::BuiltCondition built = condition.build();
        platform::db::Recordset list = masterdata::partnerList(built.sql, built.params);
        state.counters["rows"] = list.recordCount();
    }
}
BENCHMARK(BM_SearchOnePartner)->Unit(benchmark::kMillisecond);

void BM_Solduri(benchmark::State& state) {
    for (auto _ : state) masterdata::recomputeStoredBalances();
}
BENCHMARK(BM_Solduri)->Unit(benchmark::kMillisecond);

void BM_EmptyCommit(benchmark::State& state) {
    platform::db::Connection db = companyFile();
    for (auto _ : state) {
        platform::db::Transaction transaction(db);
        transaction.commit();
    }
}
BENCHMARK(BM_EmptyCommit)->Unit(benchmark::kMillisecond);

// What any write costs on this disk: a transaction that changes one row, committed.
void BM_OneRowCommit(benchmark::State& state) {
    platform::db::Connection db = companyFile();
    for (auto _ : state) {
        platform::db::Transaction transaction(db);
        db.execute(QStringLiteral("UPDATE Vu_TER SET SOLD = SOLD WHERE COD = ?"),
                   {company().busyPartner});
        transaction.commit();
    }
}
BENCHMARK(BM_OneRowCommit)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    company();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
