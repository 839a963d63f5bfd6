/*
 * Builds the cash flow report's definition band by band, with positions in twips, then writes one
 * run's captions into the finished bands. The column table drives the headings and the detail
 * boxes alike, and the footer's sums take field, position and width from its amount columns, so a
 * change to one entry moves all three together. Controls are found again by name after they are
 * made, so a name changed in a band must also change where it is looked up.
 */
#include "management/ui/CashFlowReport.h"

#include "management/CashFlow.h"
#include "platform/report/PageNumbers.h"
#include "platform/report/ReportEngine.h"

namespace management::ui {

namespace {

using platform::report::Band;
using platform::report::Control;
using platform::report::ReportDefinition;

// Ruled like the cash register, on its page: the same edges and text height.
constexpr int kLeftEdge = 14;
constexpr int kRightEdge = 10176;
constexpr int kTextHeight = 240;
// The column rules, in twips from the left.
constexpr int kColumnRules[] = {kLeftEdge, 3402, 4706, 6518, 8333, kRightEdge};

// The printed columns: a heading over each detail box, which reads its field; the amounts,
// the balance among them, right-aligned under the amount mask.
struct Column {
    const char* heading;
    const char* caption;
    const char* box;
    const char* field;
    int left;
    int width;
    bool amount;
};
// Each box lies between the rules of the same index and the next in kColumnRules: "TD" starts at
// 4762, after the rule at 4706, and ends at 4762 + 1725 = 6487, before the one at 6518. Move a
// column and its rules together.
constexpr Column kColumns[] = {
    {"lblExpl", "Denumire", "txtExplicatie", "EXPL", 142, 3146, false},
    {"Label6", "Cod", "Text1", "CODTREZO", 3515, 1134, false},
    {"lblIncasari", "Incasari", "txtIncasari", "TD", 4762, 1725, true},
    {"lblPlati", "Plati", "txtPlati", "TC", 6548, 1755, true},
    {"lblSold", "Sold", "txtSold", "TS", 8362, 1800, true},
};

// The footer's sums of the amount columns, the last three.
constexpr const char* kTotals[] = {"txtTotalIncasari", "txtTotalPlati", "txtTotalSold"};
// Index in kColumns of the first amount column. A column inserted before "TD" shifts it, and the
// footer's sums would then stand under the wrong columns.
constexpr int kFirstAmount = 2;

// The captions given here to lblUnitate, lblContextLucru and lblSoldAnterior are overwritten by
// DataRep_CashFlow, which looks these controls up by name.
void reportHeader(Band& band) {
    band.name = QStringLiteral("Section4");
    band.height = 2835;
    band.addLabel(QStringLiteral("lblUnitate"), QStringLiteral("Unitatea"), 28, 85, 3941,
                  kTextHeight);
    Control& title = bold(band.addLabel(QStringLiteral("lblTitlu"), QStringLiteral("CASH FLOW"),
                                        3373, 737, 3402, 330));
    title.alignment = Qt::AlignHCenter;
    title.font.pointSize = 12;
    band.addLabel(QStringLiteral("lblContextLucru"), QStringLiteral("ContextLucru"), 28, 1332, 7909,
                  kTextHeight);
    constexpr int kTop = 1814;
    constexpr int kBottom = 2353;
    // The heading texts run from 1964 to 2204 (1964 + 240), about midway between the rules at 1814
    // and 2353.
    for (const Column& c : kColumns)
        band.addLabel(QLatin1String(c.heading), QLatin1String(c.caption), c.left, 1964, c.width,
                      kTextHeight)
            .alignment = Qt::AlignHCenter;
    band.addRules(QStringLiteral("LH"), kColumnRules, kTop, kBottom - kTop);
    band.addLine(QStringLiteral("LHTop"), kLeftEdge, kTop, kRightEdge - kLeftEdge, 0);
    band.addLine(QStringLiteral("LHBottom"), kLeftEdge, kBottom, kRightEdge - kLeftEdge, 0);
    bold(band.addLabel(QStringLiteral("Label1"), QStringLiteral("Sold precedent"), 28, 2494, 2400,
                       kTextHeight));
    // Left edge and width repeat those of the "TS" column, so the opening balance lines up with
    // the balances below it.
    bold(right(band.addLabel(QStringLiteral("lblSoldAnterior"), QStringLiteral("Sold"), 8362, 2494,
                             1800, kTextHeight)));
}

void detail(Band& band) {
    band.name = QStringLiteral("Section1");
    band.height = 300;
    for (const Column& c : kColumns) {
        Control& box = band.addField(QLatin1String(c.box), QLatin1String(c.field), c.left, 30,
                                     c.width, kTextHeight);
        // Text columns stop here and keep the alignment and format addField gave them.
        if (!c.amount) continue;
        right(box);
        box.mask = kCashFlowAmountMask;
    }
    // The rules span the whole band from its top edge, so those of successive rows join into
    // unbroken lines; shorter ones would leave gaps.
    band.addRules(QStringLiteral("LD"), kColumnRules, 0, band.height);
}

void pageFooter(Band& band) {
    // The shared footer has to be made first, because the loop below finds its controls under
    // their shared names.
    platform::report::pageNumberFooter(band, 360, platform::report::kHalfInchPortraitFooter);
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
    for (int i = 0; i < 3; ++i) {
        // Pairs each total with its column: i = 0 puts txtTotalIncasari under kColumns[2], "TD",
        // and i = 2 puts txtTotalSold under kColumns[4], "TS".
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
    for (const char* total : kTotals) band.control(QLatin1String(total)).mask = kCashFlowAmountMask;
}

}  // namespace

ReportDefinition DataRep_CashFlow(const CashFlowCaptions& captions) {
    ReportDefinition report;
    reportHeader(report.reportHeader());
    // The page header gets a name but no controls; the column headings stand in the report header
    // instead.
    report.pageHeader().name = QStringLiteral("Section2");
    detail(report.detail());
    pageFooter(report.pageFooter());
    reportFooter(report.reportFooter());
    report.reportFooter().onFormat = formatTotals;

    Band& header = report.reportHeader();
    header.control(QStringLiteral("lblUnitate")).caption = captions.company;
    header.control(QStringLiteral("lblContextLucru")).caption = captions.period;
    header.control(QStringLiteral("lblSoldAnterior")).caption = captions.opening;
    // The closing balance printed beside "SOLD FINAL" is the caption worked out by the caller, not
    // a figure derived from the sums above it.
    report.reportFooter().control(QStringLiteral("lblSoldFinal")).caption = captions.closing;
    return report;
}

}  // namespace management::ui
