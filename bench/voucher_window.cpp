// The voucher window "Diverse" over a company of 50,000 partners: opening it for a user with 20
// pending lines, from the call until the window is shown with its grid, its pickers and its
// header lists filled.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "controls/ui/CellPicker.h"
#include "controls/ui/GridView.h"
#include "data/LoginState.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "support/BenchRun.h"
#include "vouchers/ui/frmDiverse.h"

using vouchers::frmDiverse;

namespace {

const QString kFileName = QStringLiteral("Diverse.mdb");
const QString kUser = QStringLiteral("admin");
constexpr int kPendingNotes = 10;  // of two lines each

// The user's voucher being typed: sales to ten clients, each a debit on the client's account
// and a credit on revenue.
void writePendingLines(platform::db::Connection& db) {
    platform::db::Transaction transaction(db);
    auto clients = db.query(
        QStringLiteral("SELECT COD, NUME FROM Vu_TER WHERE TIP = 'C' ORDER BY COD LIMIT ?"),
        {kPendingNotes});
    const QString insert = QStringLiteral(
        "INSERT INTO vu_Div (NRLINIE, CONT, EXPL, TERT, NUMETERT, MARCA, PLATA, INCASARE, "
        "DocExplicatie, LINREF, UserName) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (int note = 1; !clients.eof(); clients.moveNext(), ++note) {
        const platform::Variant partner = clients.value(0);
        const platform::Variant name = clients.value(1);
        const QString reference = QStringLiteral("F%1").arg(note);
        const double amount = 100.0 * note;
        const platform::Variant none = platform::Variant::null();
        db.execute(insert, {2 * note - 1, QStringLiteral("4111.00001"), name, partner, name,
                            reference, amount, 0.0, reference, 2 * note - 1, kUser});
        db.execute(insert, {2 * note, QStringLiteral("707.01"), QStringLiteral("Vanzare marfa"),
                            none, none, reference, 0.0, amount, reference, 2 * note, kUser});
    }
    transaction.commit();
}

// The company, made once per run outside the timed loop, logged into as "admin".
const bench::BenchCompany& company() {
    static const bench::BenchCompany& made = []() -> const bench::BenchCompany& {
        const bench::BenchCompany& c = bench::benchCompany(
            kFileName, [](bench::CompanyOptions& options) { options.partners = 50'000; });
        data::StrConexiune = QStringLiteral("Data Source=") + c.path;
        data::CaleBazeDate = c.folder;
        data::NumeBazaDate = kFileName;
        data::NumeUtilizator = kUser;
        platform::db::Connection db(c.path);
        writePendingLines(db);
        return c;
    }();
    return made;
}

// The window is made, shown and its first paint done; it is deleted outside the timing.
void BM_OpenVoucherWindow(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<frmDiverse> window(frmDiverse::deschide());
        if (!window) {
            state.SkipWithError("the window did not load");
            break;
        }
        window->resize(1200, 600);
        window->show();
        QApplication::processEvents();
        state.PauseTiming();
        state.counters["rows"] = window->TDBGrid1->model()->rowCount();
        state.counters["partners"] = window->lstTerti->count();
        state.counters["accounts"] = window->lstCont->count();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenVoucherWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const platform::ScriptedResponder responder;  // a message would be a failure: none is shown
    bench::registerCommitBaselines(20);
    const int code = bench::runBenchmarks(argc, argv, [] { company(); });
    if (code != 0) return code;
    for (const platform::DialogRequest& request : responder.requests())
        qWarning("message shown: %s", qPrintable(request.text));
    return responder.requests().empty() ? 0 : 1;
}
