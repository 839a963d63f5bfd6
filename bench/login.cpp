// The login and the structure upgrade on a company of a million journal lines: the login of
// "admin" on a file the upgrade has brought up to date (the user and password checks, the
// structure version check, the company parameters, the session record), and the upgrade of a
// copy of the file shaped as revision 29 left it, made again before each run with the clock
// stopped, with the seconds of each group of its steps; beside an empty commit on the same disk.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <map>
#include <stdexcept>
#include <string>

#include "app/LoginLogic.h"
#include "data/CompanyFiles.h"
#include "data/LoginState.h"
#include "platform/Dialogs.h"
#include "platform/Progress.h"
#include "platform/db/Connection.h"
#include "shell/VersionCheck.h"
#include "shell/clsCompareBD.h"
#include "support/BenchRun.h"
#include "support/LoggedIn.h"

namespace {

const QString kFileName = QStringLiteral("Login.mdb");
const QString kCopyName = QStringLiteral("Actualizat.mdb");

// The company and the template beside it, which the upgrade reads; logged into as "admin".
const bench::BenchCompany& company() {
    static const bench::BenchCompany& made = []() -> const bench::BenchCompany& {
        const bench::BenchCompany& c = bench::benchCompany(kFileName);
        QFile::copy(QStringLiteral(DURESKA_TEMPLATE_DB), data::templatePath(c.folder));
        bench::logIn(c);
        return c;
    }();
    return made;
}

// What revision 30 added taken out of a file of this revision: the kept VAT notes with their
// triggers and indexes, the black reversals' index, the VAT return's index as revision 29 had
// it; and the stamp 29. (The column it added to a work table of the VAT journals is left.)
const QString kRevision29 = QStringLiteral(
    "DROP TRIGGER NoteTvaAdaugare; DROP TRIGGER NoteTvaStergere; DROP TRIGGER NoteTvaModificare; "
    "DROP TABLE Vu_NOTE_TVA; DROP INDEX LiniiStorno; DROP INDEX LiniiDecontTva; "
    "CREATE INDEX LiniiDecontTva ON Vu_LINII (DATAINR, NDI, CONT, DEBIT, CREDIT, EXPL, DOC, "
    "COTATVA, TVA_LINREF, TERT) WHERE EXPL = 'STORNO' OR DOC = 'NOTA T.V.A.' OR "
    "EXPL = 'INCHIDERE T.V.A' OR (CONT LIKE '4427%' AND DEBIT <> 0) OR "
    "(CONT LIKE '4427%' AND CREDIT < 0) OR (CONT LIKE '4426%' AND CREDIT <> 0) OR "
    "(CONT LIKE '4426%' AND DEBIT <> 0 AND TERT IS NULL) OR CONT LIKE '4423%' OR "
    "CONT LIKE '4424%' OR CONT LIKE '23233%' OR CONT LIKE '23234%'; "
    "UPDATE Vu_Info SET VERSIUNE = 29");

// The company copied under kCopyName as revision 29 left it, the login state on the copy.
void copyAsPreviousVersion() {
    const QString copy = company().folder + kCopyName;
    QFile::remove(copy);
    if (!QFile::copy(company().path, copy)) throw std::runtime_error("the copy failed");
    platform::db::Connection(copy).execute(kRevision29);
    data::NumeBazaDate = kCopyName;
}

bool upgrade(benchmark::State& state) {
    if (shell::clsCompareBD().ComparaBazeDate()) return true;
    state.SkipWithError("the upgrade failed");
    return false;
}

// The seconds of each group of steps the upgrade's progress shows, summed over the runs.
class StepClock : public platform::ProgressDisplay {
public:
    StepClock() : previous_(platform::setProgressDisplay(this)) {}
    ~StepClock() override { platform::setProgressDisplay(previous_); }
    StepClock(const StepClock&) = delete;
    StepClock& operator=(const StepClock&) = delete;

    void show(const QString&, const QString& step, int, int) override {
        close();
        step_ = step.toStdString();
        clock_.start();
    }
    void close() override {
        if (!step_.empty()) seconds[step_] += clock_.elapsed() / 1000.0;
        step_.clear();
    }

    std::map<std::string, double> seconds;

private:
    platform::ProgressDisplay* previous_;
    std::string step_;
    QElapsedTimer clock_;
};

void BM_UpgradeFromPreviousVersion(benchmark::State& state) {
    platform::ScriptedResponder responder;
    StepClock steps;
    for (auto _ : state) {
        state.PauseTiming();
        copyAsPreviousVersion();
        state.ResumeTiming();
        if (!upgrade(state)) break;
    }
    for (const auto& [step, seconds] : steps.seconds)
        state.counters[step] = benchmark::Counter(seconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_UpgradeFromPreviousVersion)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The copy upgraded and stamped as the version check leaves it, made once.
void upgradedCopy(benchmark::State& state) {
    static bool made = false;
    if (made) return;
    copyAsPreviousVersion();
    if (!upgrade(state)) return;
    shell::ActualizareVersiuneBD(kCopyName);
    made = true;
}

void BM_LoginOnUpgradedFile(benchmark::State& state) {
    platform::ScriptedResponder responder;
    upgradedCopy(state);
    data::NumeBazaDate = kCopyName;
    const app::DateLogin login{QStringLiteral("SOCIETATE"), QStringLiteral("admin"),
                               QStringLiteral("admin"), false};
    for (auto _ : state) {
        if (!app::ConfirmaLogin(login) || !responder.requests().empty()) {
            state.SkipWithError("the login did not pass without a question");
            break;
        }
    }
}
BENCHMARK(BM_LoginOnUpgradedFile)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::registerCommitBaselines(20);
    return bench::runBenchmarks(argc, argv, [] { company(); });
}
