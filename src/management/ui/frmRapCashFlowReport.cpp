/*
 * Lays out the cash flow report in code and runs it for one period. showCashFlow reads the company
 * name, the balances on both sides of the period and the lines, and has DataRep_CashFlow turn the
 * captions into a report definition, which is generated over the lines and previewed. The table
 * kColumns drives headings, detail boxes and footer sums, so the three stay aligned. The
 * recordsets belong to the shared data environment and are addressed by command name, so a run
 * closes them at its end, after a reported error as well.
 */
#include "management/ui/frmRapCashFlowReport.h"

#include <QPageSize>
#include <memory>

#include "controls/AfiseazaMesaj.h"
#include "data/DatabaseAccess.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/report/PageNumbers.h"
#include "platform/report/ReportEngine.h"

namespace management::ui {

namespace {

using platform::report::Band;
using platform::report::Control;
using platform::report::ReportDefinition;

const QString kInfo = QStringLiteral("Get_Info");

constexpr int kLeftEdge = 14;
constexpr int kRightEdge = 10176;
constexpr int kTextHeight = 240;
// The column rules, in twips from the left.
constexpr int kColumnRules[] = {kLeftEdge, 3402, 4706, 6518, 8333, kRightEdge};

// The printed columns: a heading over each detail box, which reads its field; the amounts
// right-aligned, the balance without a mask.
struct Column {
    const char* heading;
    const char* caption;
    const char* box;
    const char* field;
    int left;
    int width;
    bool amount;
    bool masked;
};
// Each box fits between two neighbouring rules of kColumnRules: the first runs from 142 to 142 +
// 3146 = 3288, short of the rule at 3402. A change to a left or a width has to keep within its
// rules.
constexpr Column kColumns[] = {
    {"lblExpl", "Denumire", "txtExplicatie", "EXPL", 142, 3146, false, false},
    {"Label6", "Cod", "Text1", "CODTREZO", 3515, 1134, false, false},
    {"lblIncasari", "Incasari", "txtIncasari", "TD", 4762, 1725, true, true},
    {"lblPlati", "Plati", "txtPlati", "TC", 6548, 1755, true, true},
    {"lblSold", "Sold", "txtSold", "TS", 8362, 1800, true, false},
};

// The footer's sums of the amount columns, the last three.
constexpr const char* kTotals[] = {"txtTotalIncasari", "txtTotalPlati", "txtTotalSold"};
// Index in kColumns of the first summed column, Incasari; kTotals[i] belongs to
// kColumns[kFirstAmount + i], so both tables must keep the same order.
constexpr int kFirstAmount = 2;

// Changes the control in place and returns the same reference, so calls can be nested as in
// bold(right(...)).
Control& right(Control& control) {
    control.alignment = Qt::AlignRight;
    return control;
}

Control& bold(Control& control) {
    control.font.bold = true;
    return control;
}

// Draws one vertical line, of width 0, per column rule. The left position ends the name, as in
// "LH3402", which keeps the names within a band distinct.
void rules(Band& band, const QString& prefix, int top, int height) {
    for (const int left : kColumnRules)
        band.addLine(prefix + QString::number(left), left, top, 0, height);
}

void reportHeader(Band& band) {
    band.name = QStringLiteral("Section4");
    band.height = 2835;
    // The caption is replaced for each run by DataRep_CashFlow, which finds the label by this
    // name; the same goes for lblContextLucru and lblSoldAnterior.
    band.addLabel(QStringLiteral("lblUnitate"), QStringLiteral("Unitatea"), 28, 85, 3941,
                  kTextHeight);
    Control& title = bold(band.addLabel(QStringLiteral("lblTitlu"), QStringLiteral("CASH FLOW"),
                                        3373, 737, 3402, 330));
    title.alignment = Qt::AlignHCenter;
    title.font.pointSize = 12;
    band.addLabel(QStringLiteral("lblContextLucru"), QStringLiteral("ContextLucru"), 28, 1332, 7909,
                  kTextHeight);
    // Top and bottom of the heading box, 539 twips high; the heading texts start at 1964 and, 240
    // high, end at 2204, inside it.
    constexpr int kTop = 1814;
    constexpr int kBottom = 2353;
    for (const Column& c : kColumns)
        band.addLabel(QLatin1String(c.heading), QLatin1String(c.caption), c.left, 1964, c.width,
                      kTextHeight)
            .alignment = Qt::AlignHCenter;
    rules(band, QStringLiteral("LH"), kTop, kBottom - kTop);
    band.addLine(QStringLiteral("LHTop"), kLeftEdge, kTop, kRightEdge - kLeftEdge, 0);
    band.addLine(QStringLiteral("LHBottom"), kLeftEdge, kBottom, kRightEdge - kLeftEdge, 0);
    bold(band.addLabel(QStringLiteral("Label1"), QStringLiteral("Sold precedent"), 28, 2494, 2400,
                       kTextHeight));
    // Same left and width as the Sold column, so the opening balance stands over the balances of
    // the rows.
    bold(right(band.addLabel(QStringLiteral("lblSoldAnterior"), QStringLiteral("Sold"), 8362, 2494,
                             1800, kTextHeight)));
}

void detail(Band& band) {
    band.name = QStringLiteral("Section1");
    band.height = 300;
    for (const Column& c : kColumns) {
        Control& box = band.addField(QLatin1String(c.box), QLatin1String(c.field), c.left, 30,
                                     c.width, kTextHeight);
        if (c.amount) right(box);
        if (c.masked) box.mask = kCashFlowAmountMask;
    }
    // As tall as the band, so the rules of successive rows meet in unbroken lines.
    rules(band, QStringLiteral("LD"), 0, band.height);
}

void pageFooter(Band& band) {
    band.name = QStringLiteral("Section3");
    band.height = 360;
    // Creates the controls under shared names, so the renaming below must come after it.
    platform::report::addPageNumbers(band, {.top = 60,
                                            .height = kTextHeight,
                                            .messageLeft = 28,
                                            .messageWidth = 3200,
                                            .captionLeft = 8300,
                                            .captionWidth = 700,
                                            .pageLeft = 9000,
                                            .pageWidth = 450,
                                            .slashLeft = 9450,
                                            .slashWidth = 150,
                                            .pagesLeft = 9600,
                                            .pagesWidth = 560});
    // This report's names for the page number, the slash and the page count.
    for (const auto& [shared, own] :
         {std::pair{"lblp1", "Label3"}, {"lblm", "Label5"}, {"lblp2", "Label4"}})
        band.control(QLatin1String(shared)).name = QLatin1String(own);
}

void reportFooter(Band& band) {
    band.name = QStringLiteral("Section5");
    band.height = 900;
    band.addLine(QStringLiteral("LFTop"), kLeftEdge, 0, kRightEdge - kLeftEdge, 0);
    bold(band.addLabel(QStringLiteral("lblTotalZi"), QStringLiteral("TOTAL PERIOADA"), 28, 113,
                       2400, kTextHeight));
    // i = 0, 1, 2 takes columns 2, 3, 4, so the sums of TD, TC and TS stand under their own
    // columns.
    for (int i = 0; i < 3; ++i) {
        const Column& under = kColumns[kFirstAmount + i];
        bold(right(band.addSum(QLatin1String(kTotals[i]), QLatin1String(under.field), 0, under.left,
                               113, under.width, kTextHeight)));
    }
    band.addLine(QStringLiteral("LFMiddle"), kLeftEdge, 453, kRightEdge - kLeftEdge, 0);
    bold(band.addLabel(QStringLiteral("Label2"), QStringLiteral("SOLD FINAL"), 28, 566, 2400,
                       kTextHeight));
    bold(right(band.addLabel(QStringLiteral("lblSoldFinal"), QStringLiteral("SoldFinal"), 8362, 566,
                             1800, kTextHeight)));
}

// The footer's sums as they are shown: under the amount mask, a sum over missing values being
// 0 already.
void formatTotals(platform::report::BandFormat& band) {
    // Covers TS too, whose detail boxes have no mask.
    for (const char* total : kTotals) band.control(QLatin1String(total)).mask = kCashFlowAmountMask;
}

QString companyName(data::DataEnv& env) {
    // A result left open by an earlier run is closed first, so that the command runs afresh.
    if (env.rs(kInfo).isOpen()) env.rs(kInfo).close();
    env.run(kInfo);
    const platform::db::Recordset& info = env.rs(kInfo);
    if (info.eof()) return QString();
    const platform::Variant name = info.value(QStringLiteral("DENUMIRE"));
    return name.isNull() ? QString() : name.toText();
}

void closeResults(data::DataEnv& env) {
    // Only open results are closed, so this can be called after a failure at any step, even before
    // some of them were opened.
    for (const QString& command : {kInfo, kCashFlowBalance, kCashFlowLines})
        if (env.rs(command).isOpen()) env.rs(command).close();
}

}  // namespace

ReportDefinition DataRep_CashFlow(const CashFlowCaptions& captions) {
    ReportDefinition report;
    reportHeader(report.reportHeader());
    report.pageHeader().name = QStringLiteral("Section2");
    detail(report.detail());
    pageFooter(report.pageFooter());
    reportFooter(report.reportFooter());
    report.reportFooter().onFormat = formatTotals;

    // The captions are filled in last because the controls are looked up by name, which needs the
    // bands built.
    Band& header = report.reportHeader();
    header.control(QStringLiteral("lblUnitate")).caption = captions.company;
    header.control(QStringLiteral("lblContextLucru")).caption = captions.period;
    header.control(QStringLiteral("lblSoldAnterior")).caption = captions.opening;
    report.reportFooter().control(QStringLiteral("lblSoldFinal")).caption = captions.closing;
    return report;
}

QPageLayout cashFlowPage() {
    // 720 twips are 36 points at 20 twips to a point; QPageLayout takes its margins in points by
    // default.
    const double margin = platform::report::twipsToPoints(720);
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(margin, margin, margin, margin));
}

std::optional<CashFlowBalances> showCashFlow(data::DataEnv& env, const QDate& start,
                                             const QDate& end) {
    // Set ahead of each step so that the handler can report which one failed; declared outside the
    // try block to be visible there.
    int line = 10;
    try {
        line = 50;
        CashFlowCaptions captions{companyName(env), cashFlowPeriod(start, end), {}, {}};
        line = 150;
        CashFlowBalances balances;
        balances.opening = cashFlowBalanceBefore(env, start);
        captions.opening = cashFlowAmount(balances.opening);
        line = 300;
        // The day after end is passed so that end itself counts: for a period ending on 31 January
        // the balance is taken before 1 February. Without it the movements of the last day would
        // be left out.
        balances.closing = cashFlowBalanceBefore(env, end.addDays(1));
        captions.closing = cashFlowAmount(balances.closing);
        line = 430;
        if (env.rs(kCashFlowLines).isOpen()) env.rs(kCashFlowLines).close();
        env.run(kCashFlowLines, {start, end});
        line = 470;
        const platform::db::Recordset& rows = env.rs(kCashFlowLines);
        if (rows.recordCount() > 0) {
            line = 510;
            ReportDefinition report = DataRep_CashFlow(captions);
            // The report data holds its own clone through a shared pointer, apart from the
            // recordset that closeResults closes below.
            const platform::report::ReportData data(
                std::make_shared<platform::db::Recordset>(rows.clone()));
            platform::Dialogs::instance().preview(platform::report::reportPreview(
                platform::report::generate(report, data), QStringLiteral("Listare Cash Flow"),
                cashFlowPage()));
        } else {
            line = 540;
            controls::AfiseazaMesaj(cashFlowNoLines(start, end));
        }
        line = 570;
        closeResults(env);
        line = 600;
        data::InchideConexiune(env.DBFCon());
        // A period without lines gives its balances as well.
        return balances;
    } catch (const platform::Error& e) {
        controls::AfiseazaEroare(e, QStringLiteral("cmdOK_Click"), platform::ObjectKind::Form,
                                 QStringLiteral("frmRapCashFlow"), line);
        closeResults(env);
        return std::nullopt;
    }
}

}  // namespace management::ui
