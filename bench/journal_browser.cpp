// The entries browser over a company of a million journal lines in four years: opening it, and
// searches by partner, by document and without a condition with the memory it takes at its
// peak, each until its first screen of rows, its totals and its count show.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <algorithm>

#include "controls/ui/ConditionEditor.h"
#include "controls/ui/GridView.h"
#include "data/LoginState.h"
#include "journal/EntriesQuery.h"
#include "journal/ui/frmLinii.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "support/BenchRun.h"
#include "support/LoggedIn.h"

using journal::frmLinii;

namespace {

constexpr int kScreenRows = 40;

struct Company {
    QString path;
    bench::CompanySummary summary;
    QString document;  // the DOC of the summary's invoice
};

// The company, made once per run outside the timed loops, and logged into.
const Company& company() {
    static const Company made = [] {
        const bench::BenchCompany& made = bench::benchCompany(
            QStringLiteral("Tavelo01.mdb"),
            [](bench::CompanyOptions& options) {
                options.years = 4;
                options.until = QDate::currentDate();
            },
            bench::FileUse::Reads);
        Company c{made.path, made.summary, {}};
        bench::logIn(made);
        platform::db::Connection db(c.path);
        c.document = db.scalar(QStringLiteral("SELECT DOC FROM Vu_LINII WHERE MARCA = ? LIMIT 1"),
                               {c.summary.document})
                         .toText();
        return c;
    }();
    return made;
}

// Reads what the first screen shows: every cell of its rows from the current one on, as the
// grid paints them, the footers' totals and the count.
void readScreen(const frmLinii& form) {
    const QAbstractItemModel* model = form.TDBGrid1->model();
    const int first = std::max(form.TDBGrid1->currentRow(), 0);
    for (int row = first; row < first + kScreenRows && row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column)
            benchmark::DoNotOptimize(model->index(row, column).data());
    for (const int column : journal::kAmountColumns)
        benchmark::DoNotOptimize(form.TDBGrid1->footerText(column));
    QCoreApplication::processEvents();  // the rest of the count, posted behind the first paint
    benchmark::DoNotOptimize(form.lblNoInreg->text());
}

// Starts a new measure of the peak resident memory.
void resetPeak() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly)) refs.write("5");
}

void setCondition(frmLinii& form, const char* field, const platform::Variant& value) {
    controls::Condition& condition = form.QueryBuilder1->condition();
    while (!condition.rows().empty()) condition.removeRow(0);
    if (field) {
        controls::ConditionRow row;
        row.field = QLatin1String(field);
        row.value.text = value.toText();
        condition.addRow(row);
    }
    form.QueryBuilder1->complete();
}

void BM_OpenBrowser(benchmark::State& state) {
    for (auto _ : state) {
        frmLinii form;
        readScreen(form);
        state.counters["rows"] = form.TDBGrid1->model()->rowCount();
    }
}
BENCHMARK(BM_OpenBrowser)->Unit(benchmark::kMillisecond);

// A search on the open window, its first screen read.
void search(benchmark::State& state, const char* field, const platform::Variant& value) {
    frmLinii form;
    setCondition(form, field, value);
    for (auto _ : state) {
        form.Ref();
        readScreen(form);
    }
    state.counters["rows"] = form.TDBGrid1->model()->rowCount();
}

void BM_SearchByPartnerCode(benchmark::State& state) {
    search(state, "TERT", company().summary.busyPartner);
}
BENCHMARK(BM_SearchByPartnerCode)->Unit(benchmark::kMillisecond);

void BM_SearchByPartnerName(benchmark::State& state) {
    search(state, "Nume", company().summary.busyPartnerName);
}
BENCHMARK(BM_SearchByPartnerName)->Unit(benchmark::kMillisecond);

void BM_SearchByDocument(benchmark::State& state) { search(state, "DOC", company().document); }
BENCHMARK(BM_SearchByDocument)->Unit(benchmark::kMillisecond);

// Every line of the journal; the peak of resident memory over the search, above what the
// open window held before it.
void BM_SearchWithoutCondition(benchmark::State& state) {
    frmLinii form;
    for (auto _ : state) {
        state.PauseTiming();
        setCondition(form, "DOC", company().document);
        form.Ref();
        const long before = bench::statusKilobytes("VmRSS:");
        resetPeak();
        setCondition(form, nullptr, {});
        state.ResumeTiming();
        form.Ref();
        readScreen(form);
        const long peak = bench::statusKilobytes("VmHWM:");
        state.counters["peak_kb"] = static_cast<double>(peak);
        state.counters["peak_growth_kb"] = static_cast<double>(peak - before);
    }
    state.counters["rows"] = form.TDBGrid1->model()->rowCount();
}
BENCHMARK(BM_SearchWithoutCondition)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const platform::ScriptedResponder responder;  // a message would be a failure: none is shown
    const int code = bench::runBenchmarks(argc, argv, [] { company(); });
    if (code != 0) return code;
    for (const platform::DialogRequest& request : responder.requests())
        qWarning("message shown: %s", qPrintable(request.text));
    return responder.requests().empty() ? 0 : 1;
}
