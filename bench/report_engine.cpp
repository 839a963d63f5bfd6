// The report engine over a journal listing of 50,000 lines, one group a note: from the query to
// the complete page model (the page count known), and a new pagination alone (a page setup).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QGuiApplication>
#include <QPageSize>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "platform/db/Connection.h"
#include "platform/report/ReportEngine.h"
#include "support/Repetitions.h"

using namespace platform;
using namespace platform::report;

namespace {

constexpr int kLines = 50'000;
constexpr int kRepetitions = 20;

// A file of the listing's lines, four to a note, made once.
db::Connection& listingFile() {
    // The folder is declared before the connection, so at exit the connection is destroyed first
    // and the folder removed after it.
    static QTemporaryDir folder;
    static db::Connection connection = [] {
        const QString path = folder.filePath(QStringLiteral("Listare.db"));
        sqlite3* handle = nullptr;
        // sqlite3_open creates a missing file, so one already stands at the path when Connection
        // gets it.
        sqlite3_open(path.toUtf8().constData(), &handle);
        sqlite3_close(handle);
        db::Connection made(path);
        made.execute(QStringLiteral(
            "CREATE TABLE L (JURNAL TEXT, DATAINR DATE, NDI INTEGER, DOC TEXT, EXPL TEXT, "
            "SumDebit REAL, SumCredit REAL, CONT TEXT, Tert TEXT)"));
        // The counter i runs from 0 to 49,999, one row a value, and integer division makes the
        // groups: i = 401 falls on 2024-01-02 in note 101 with document F100, debit 601.5 and
        // credit 200.5. A day takes 400 lines, a multiple of four, so no note straddles two dates;
        // the file holds 12,500 notes over 125 days.
        made.execute(QStringLiteral(
                         "INSERT INTO L WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 "
                         "FROM n WHERE i < %1) SELECT 'JD', date('2024-01-01', '+' || (i / 400) "
                         "|| ' days'), i / 4 + 1, 'F' || (i / 4), 'Explicatia operatiei ' || i || "
                         "' din nota contabila a lunii', i * 1.5, i * 0.5, '401' || (i % 7), "
                         "'Partenerul numarul ' || (i % 100) || ' SRL' FROM n")
                         .arg(kLines - 1));
        return made;
    }();
    return connection;
}

// The listing's bands: column captions, one line a journal line, a total a note, page numbers.
ReportDefinition listing() {
    ReportDefinition report;
    Band& header = report.pageHeader();
    header.height = 353;
    // Left edges of the vertical rules. Header and detail both draw them from this array, each
    // over its band's full height (353 and 225), so they line up from the captions down. The texts
    // are placed separately, just right of a rule (494 beside 454), and must be moved with it.
    const int rules[] = {0, 454, 1446, 2835, 4871, 6543, 7734, 9520, 11232};
    for (const int left : rules) header.addLine(QStringLiteral("LH%1").arg(left), left, 0, 0, 353);
    header.addLabel(QStringLiteral("lblDebit"), QStringLiteral("Debit"), 7762, 10, 1440, 250);
    report.addGroup(QStringLiteral("Section6"), 0, QStringLiteral("Section7"), 315);
    Band& detail = report.detail();
    detail.height = 225;
    detail.addField(QStringLiteral("txtJurnal"), QStringLiteral("JURNAL"), 57, 10, 390, 200);
    detail.addField(QStringLiteral("txtDataInreg"), QStringLiteral("DATAINR"), 494, 10, 930, 200)
        .mask = QStringLiteral("dd/MM/yyyy");
    detail.addField(QStringLiteral("txtDoc"), QStringLiteral("DOC"), 1531, 10, 1200, 200);
    detail.addField(QStringLiteral("txtExplicatie"), QStringLiteral("EXPL"), 2931, 10, 2005, 200)
        .canGrow = true;
    detail.addField(QStringLiteral("Text1"), QStringLiteral("Tert"), 4899, 10, 1590, 200).canGrow =
        true;
    detail.addField(QStringLiteral("txtNrCont"), QStringLiteral("CONT"), 6600, 10, 1080, 200);
    for (const char* name : {"SumDebit", "SumCredit"}) {
        // The fourth letter of the name picks the column: 'D' of SumDebit gives 7791, 'C' of
        // SumCredit 9548.
        Control& amount = detail.addField(QLatin1String(name), QLatin1String(name),
                                          name[3] == 'D' ? 7791 : 9548, 10, 1680, 200);
        amount.mask = QStringLiteral("###,##0.00");
        amount.alignment = Qt::AlignRight;
    }
    for (const int left : rules) detail.addLine(QStringLiteral("LD%1").arg(left), left, 0, 0, 225);
    Band& footer = report.groupFooter(0);
    footer.addLabel(QStringLiteral("lblTotJurnal"), QStringLiteral("Total Nota"), 198, 60, 960,
                    200);
    footer.addField(QStringLiteral("txtJurnalG"), QStringLiteral("NDI"), 1247, 60, 1185, 200);
    footer.addSum(QStringLiteral("txtDebitJur"), QStringLiteral("SumDebit"), 1, 7791, 60, 1680, 200)
        .mask = QStringLiteral("###,##0.00");
    footer
        .addSum(QStringLiteral("txtCreditJur"), QStringLiteral("SumCredit"), 1, 9548, 60, 1680, 200)
        .mask = QStringLiteral("###,##0.00");
    report.pageFooter().height = 442;
    report.pageFooter().addLabel(QStringLiteral("lblPag"), QStringLiteral("Pagina: %p/%P"), 8334, 0,
                                 1500, 250);
    report.reportFooter().addSum(QStringLiteral("FuncSumDebit"), QStringLiteral("SumDebit"), 1,
                                 7791, 0, 1695, 250);
    return report;
}

// QPageLayout takes margins in points by default, so 36 is half an inch a side.
const QPageLayout kA4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36));

std::shared_ptr<const GeneratedReport> generated() {
    // Sorted by the same four fields that ReportData gets for its grouping, so the lines of a note
    // arrive together. Change the two lists together.
    auto rows = std::make_shared<db::Recordset>(db::Recordset::open(
        listingFile(), QStringLiteral("SELECT * FROM L ORDER BY JURNAL, DATAINR, NDI, DOC")));
    ReportDefinition report = listing();
    const ReportData data(rows, {{QStringLiteral("JURNAL"), QStringLiteral("DATAINR"),
                                  QStringLiteral("NDI"), QStringLiteral("DOC")}});
    return generate(report, data);
}

void BM_ListingQueryToPageModel(benchmark::State& state) {
    for (auto _ : state) {
        // The temporary report lives until the end of this statement, long enough for paginate.
        // The definition, query, generation and layout are all timed, and so is freeing the
        // document at the end of each pass.
        const Document document = generated()->paginate(kA4);
        state.counters["pages"] = static_cast<double>(document.pages.size());
    }
}
BENCHMARK(BM_ListingQueryToPageModel)->Apply(bench::repeated<kRepetitions>);

void BM_ListingPaginatedAgain(benchmark::State& state) {
    // Made before the loop, so the timing leaves out the query and generation; each pass lays out
    // this same report.
    const auto report = generated();
    const QPageLayout landscape(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                QMarginsF(36, 36, 36, 36));
    for (auto _ : state) {
        const Document document = report->paginate(landscape);
        state.counters["pages"] = static_cast<double>(document.pages.size());
    }
}
BENCHMARK(BM_ListingPaginatedAgain)->Apply(bench::repeated<kRepetitions>);

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin when the application object is constructed, so the variable
    // must be set before that; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Fills the table ahead of any timing; otherwise the first call could come from generated()
    // inside a timed loop.
    listingFile();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
