// The journal listing's shaped query over a company of a million journal lines in one year:
// the lines grouped note by note with their debit and credit sums, for the whole year and for
// its first 50,000 lines, beside the same statement read flat (the statement's own cost).
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "data/LoginState.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/ShapedRecordset.h"
#include "support/BenchRun.h"
#include "support/LoggedIn.h"
#include "support/Repetitions.h"

namespace {

constexpr int kRepetitions = 10;
const QString kFileName = QStringLiteral("Listare.mdb");

const QString kLines = QStringLiteral(
    "SELECT JURNAL, DATAINR, DOC, EXPL, DOCEXPLICATIE, DEBIT AS SumDebit, CREDIT AS SumCredit, "
    "NDI, CONT, NRLINIE, Nume AS Tert FROM Vu_LINII LEFT JOIN Vu_TER ON Vu_LINII.TERT = "
    "Vu_TER.COD WHERE DATAINR >= ? AND DATAINR < ? ORDER BY JURNAL, DATAINR, NDI, DOC, NRLINIE");

const platform::db::Compute kByNote{QStringLiteral("Get_Linii_Jurnal_Lei"),
                                    {QStringLiteral("JURNAL"), QStringLiteral("DATAINR"),
                                     QStringLiteral("NDI"), QStringLiteral("DOC")},
                                    {{QStringLiteral("SumDebit"), QStringLiteral("TDebitJ")},
                                     {QStringLiteral("SumCredit"), QStringLiteral("TCreditJ")}},
                                    {}};

struct Period {
    QDate first;
    QDate afterLast;  // the day after the last
};

// The whole year, and the days from its start that hold about 50,000 lines (all but the last
// day's in a smaller company).
const std::pair<Period, Period>& periods() {
    static const std::pair<Period, Period> made = [] {
        const bench::BenchCompany& c = bench::benchCompany(kFileName, {}, bench::FileUse::Reads);
        bench::logIn(c);
        platform::db::Connection db(c.path);
        const QDate day = db.scalar(QStringLiteral("SELECT date(max(DATAINR)) FROM (SELECT DATAINR "
                                                   "FROM Vu_LINII ORDER BY DATAINR LIMIT 50001) "
                                                   "AS first"))
                              .toDate();
        const Period year{c.summary.firstDay, c.summary.lastDay.addDays(1)};
        return std::make_pair(year, Period{c.summary.firstDay, day});
    }();
    return made;
}

platform::db::Params bounds(const Period& period) { return {period.first, period.afterLast}; }

void shaped(benchmark::State& state, const Period& period) {
    platform::db::Connection db(platform::db::pathFromConnectionString(data::StrConexiune));
    for (auto _ : state) {
        const platform::db::ShapedRecordset notes =
            platform::db::ShapedRecordset::open(db, {kLines, bounds(period)}, kByNote);
        state.counters["notes"] = static_cast<double>(notes.recordCount());
    }
}

void flat(benchmark::State& state, const Period& period) {
    platform::db::Connection db(platform::db::pathFromConnectionString(data::StrConexiune));
    for (auto _ : state) {
        const platform::db::Recordset lines = db.query(kLines, bounds(period));
        state.counters["lines"] = lines.recordCount();
    }
}

void BM_ListingYearShaped(benchmark::State& state) { shaped(state, periods().first); }
void BM_ListingYearFlat(benchmark::State& state) { flat(state, periods().first); }
void BM_Listing50kShaped(benchmark::State& state) { shaped(state, periods().second); }
void BM_Listing50kFlat(benchmark::State& state) { flat(state, periods().second); }

BENCHMARK(BM_ListingYearShaped)->Apply(bench::repeated<kRepetitions>);
BENCHMARK(BM_ListingYearFlat)->Apply(bench::repeated<kRepetitions>);
BENCHMARK(BM_Listing50kShaped)->Apply(bench::repeated<kRepetitions>);
BENCHMARK(BM_Listing50kFlat)->Apply(bench::repeated<kRepetitions>);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return bench::runBenchmarks(argc, argv, [] { periods(); });
}
