// The open items a voucher line's reference offers, for the partner with the most lines of a
// company of a million journal lines: in lei on the partner's busiest account, and in a
// currency, beside an empty commit and the commit of one small row on the same file.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "data/LoginState.h"
#include "platform/db/Connection.h"
#include "support/BenchRun.h"
#include "support/LoggedIn.h"
#include "support/Repetitions.h"
#include "vouchers/OpenItems.h"

namespace {

constexpr int kRepetitions = 50;
const QString kFileName = QStringLiteral("Referinte.mdb");

struct Partner {
    int code = 0;
    QString account;  // the partner's account with the most lines
};

// The company, made once per run outside the timed loops, logged into.
const Partner& busyPartner() {
    static const Partner partner = [] {
        const bench::BenchCompany& c = bench::benchCompany(kFileName);
        bench::logIn(c);
        platform::db::Connection db(c.path);
        Partner busy{c.summary.busyPartner, {}};
        busy.account = db.scalar(QStringLiteral("SELECT CONT FROM Vu_LINII WHERE TERT = ? "
                                                "GROUP BY CONT ORDER BY count(*) DESC LIMIT 1"),
                                 {busy.code})
                           .toText();
        return busy;
    }();
    return partner;
}

const data::RadaciniConturi kRoots{QStringLiteral("4111"), QStringLiteral("401"),
                                   QStringLiteral("404"),  QStringLiteral("461"),
                                   QStringLiteral("462"),  QStringLiteral("542")};

void openItems(benchmark::State& state, bool lei) {
    platform::db::Connection db(platform::db::pathFromConnectionString(data::StrConexiune));
    const Partner& partner = busyPartner();
    for (auto _ : state) {
        std::optional<platform::db::Recordset> items = vouchers::referinteDeschise(
            db, partner.account, partner.code, lei, QStringLiteral("EUR"), kRoots);
        state.counters["rows"] = items ? items->recordCount() : -1;
    }
    state.SetLabel(
        (partner.account + QStringLiteral(" of partner %1").arg(partner.code)).toStdString());
}

void BM_OpenItemsLei(benchmark::State& state) { openItems(state, true); }
BENCHMARK(BM_OpenItemsLei)->Apply(bench::repeated<kRepetitions>);

void BM_OpenItemsCurrency(benchmark::State& state) { openItems(state, false); }
BENCHMARK(BM_OpenItemsCurrency)->Apply(bench::repeated<kRepetitions>);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::registerCommitBaselines(kRepetitions);
    return bench::runBenchmarks(argc, argv, [] { busyPartner(); });
}
