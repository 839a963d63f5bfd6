// The partner list of a company of a million journal lines and 20,000 partners: every partner
// with its live balance, the list of one partner (as a document opens it, and as a search finds
// it by name), and the recomputation of the stored balances beside an empty commit and the commit
// of one small row on the same disk.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "controls/Condition.h"
#include "data/LoginState.h"
#include "masterdata/PartnerList.h"
#include "masterdata/PartnerSearch.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "support/BenchRun.h"
#include "support/LoggedIn.h"

namespace {

const QString kFileName = QStringLiteral("Terti.mdb");

// The company, made once per run outside the timed loops, logged into.
const bench::CompanySummary& company() {
    static const bench::CompanySummary& made = []() -> const bench::CompanySummary& {
        const bench::BenchCompany& c = bench::benchCompany(kFileName);
        bench::logIn(c);
        return c.summary;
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

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::registerCommitBaselines(20);
    return bench::runBenchmarks(argc, argv, [] { company(); });
}
