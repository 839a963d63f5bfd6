// The purchase and sales VAT journals of May 2026 on a company of a million journal lines, from
// "Ok" in their dialogs to the first page of the preview of "Listare": the build, the grid
// window loaded with its totals and numbers, the page setup answered and the listing laid out;
// also their forms for VAT on collection. The month's lines and documents are counted once,
// before any timing; the rows shown are the run's counter.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <chrono>

#include "data/ParametriSocietate.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "shell/ui/frmMain.h"
#include "support/BenchRun.h"
#include "support/JournalMonth.h"
#include "support/LoggedIn.h"
#include "support/Repetitions.h"
#include "vat/journals/ui/JournalCommands.h"
#include "vat/journals/ui/JournalDialog.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRepetitions = 10;
const QString kFileName = QStringLiteral("JurnaleTVAFerestre.mdb");
const QDate kStart(2026, 5, 1);
const QDate kEnd(2026, 5, 31);

const bench::BenchCompany& company() { return bench::benchCompany(kFileName); }

void prepare() {
    bench::logIn(company());
    data::InitParaSoc();
    qputenv("DURESKA_PROGRAM_DIR", company().folder.toUtf8());
    platform::db::Connection db(company().path);
    bench::reportVatMonth(db, kStart, kEnd);
}

// Answers every dialog with its default, the page setup with the page offered, and notes when
// the preview's pages are laid out.
class Responder : public platform::Responder {
public:
    Responder() : previous_(platform::Dialogs::instance().responder()) {
        platform::Dialogs::instance().setResponder(this);
    }
    ~Responder() override { platform::Dialogs::instance().setResponder(previous_); }

    platform::DialogAnswer respond(const platform::DialogRequest& request, QWidget*) override {
        if (request.kind == platform::DialogRequest::Kind::Preview) shown = Clock::now();
        return {request.defaultValue, request.defaultText, false};
    }

    Clock::time_point shown;

private:
    platform::Responder* previous_;
};

QWidget* active(const shell::frmMain& main) {
    QMdiSubWindow* sub = main.mdiArea->activeSubWindow();
    return sub ? sub->widget() : nullptr;
}

// The side's dialog for May, in the OMF 1372/2008 layout, with or without VAT on collection:
// "Ok", then "Listare" in the grid window it shows, timed to the preview's first page.
void run(benchmark::State& state, const QString& menuItem, bool laIncasare) {
    shell::frmMain main({vat::journals::commands()});
    main.resize(1280, 800);
    main.show();
    main.openCommandWindow(menuItem);
    auto* dialog = qobject_cast<vat::ui::DialogJurnal*>(active(main));
    if (!dialog) return state.SkipWithError("no dialog");
    dialog->DTPickerdela->setDate(kStart);
    dialog->DTPickerla->setDate(kEnd);
    dialog->CheckTVAINC->setChecked(laIncasare);

    Responder responder;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        responder.shown = start;
        dialog->CmdJTVAOKu->click();
        QWidget* window = active(main);
        auto* listare =
            window ? window->findChild<QAbstractButton*>(QStringLiteral("cmdListare")) : nullptr;
        if (!listare) return state.SkipWithError("no journal window");
        listare->click();
        if (responder.shown == start) return state.SkipWithError("no preview");
        state.SetIterationTime(std::chrono::duration<double>(responder.shown - start).count());
        state.counters["rows"] = static_cast<double>(
            platform::db::Connection(company().path)
                .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE UTILIZATOR = ?")
                            .arg(menuItem == QLatin1String("mnumnuRapmnuJCT")
                                     ? QStringLiteral("vu_jct_UE")
                                     : QStringLiteral("vu_jvt_UE")),
                        {data::NumeUtilizator})
                .toInt64());
        dialog->activateWindow();
        main.mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(dialog->parentWidget()));
    }
}

void BM_Purchases(benchmark::State& state) { run(state, QStringLiteral("mnumnuRapmnuJCT"), false); }
BENCHMARK(BM_Purchases)->Apply(bench::repeated<kRepetitions>)->UseManualTime();

void BM_Sales(benchmark::State& state) { run(state, QStringLiteral("mnumnuRapmnuRapJVT"), false); }
BENCHMARK(BM_Sales)->Apply(bench::repeated<kRepetitions>)->UseManualTime();

void BM_PurchasesOnCollection(benchmark::State& state) {
    run(state, QStringLiteral("mnumnuRapmnuJCT"), true);
}
BENCHMARK(BM_PurchasesOnCollection)->Apply(bench::repeated<kRepetitions>)->UseManualTime();

void BM_SalesOnCollection(benchmark::State& state) {
    run(state, QStringLiteral("mnumnuRapmnuRapJVT"), true);
}
BENCHMARK(BM_SalesOnCollection)->Apply(bench::repeated<kRepetitions>)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::registerCommitBaselines(kRepetitions);
    return bench::runBenchmarks(argc, argv, prepare);
}
