/*
 * Builds the cash register's report in two steps. design() places the labels, fields and rules of
 * each band with fixed texts, and DataRep_RC then puts in the values of one run, sets the masks
 * and connects the hooks. Controls are found again by name, both here and in the hooks, so a
 * renamed control has to be renamed wherever it is looked up. Positions are in twips, and the
 * headings and the lines take their vertical rules from the same kColumnRules, which keeps the
 * columns aligned.
 */
#include "documents/cash/report/CashRegisterLayout.h"

#include "data/Formats.h"
#include "documents/cash/report/CashRegisterHooks.h"
#include "platform/Format.h"
#include "platform/report/PageNumbers.h"

namespace cash::report {

namespace {

using platform::report::Band;
using platform::report::Control;
using platform::report::ReportDefinition;

constexpr int kLeftEdge = 14;
constexpr int kRightEdge = 10176;
constexpr int kTextHeight = 240;
// The column rules of the table, in twips from the left.
constexpr int kColumnRules[] = {kLeftEdge, 354,  637,  1077, 1502,
                                2521,      4706, 6518, 8333, kRightEdge};

// The column headings, in a ruled row from 1814 to 2353.
void headings(Band& band) {
    constexpr int kTop = 1814;
    constexpr int kBottom = 2353;
    const struct {
        const char* name;
        const char* caption;
        int left;
        int top;
        int width;
        Qt::Alignment alignment;
    } captions[] = {
        {"lblNrCrt", "Nr.\ncrt.", 28, 1874, 313, Qt::AlignLeft},
        {"lblData", "Data", 369, 1854, 1105, Qt::AlignHCenter},
        {"lblZiua", "Zi", 369, 2094, 255, Qt::AlignHCenter},
        {"lblLuna", "Luna", 652, 2094, 412, Qt::AlignHCenter},
        {"lblAn", "An", 1092, 2094, 397, Qt::AlignHCenter},
        {"lblNrActCasa", "Nr. act. casa", 1531, 1964, 975, Qt::AlignHCenter},
        {"lblExpl", "Explicatii", 2551, 1964, 2140, Qt::AlignHCenter},
        {"lblIncasari", "Incasari", 4762, 1964, 1725, Qt::AlignHCenter},
        {"lblPlati", "Plati", 6548, 1964, 1755, Qt::AlignHCenter},
        {"lblSold", "Sold", 8362, 1964, 1800, Qt::AlignHCenter},
    };
    // Each caption's height is worked out so that all of them end 40 twips above the bottom rule:
    // "Data" starts at 1854 and gets 2353 - 40 - 1854 = 459.
    for (const auto& c : captions)
        band.addLabel(QLatin1String(c.name), QLatin1String(c.caption), c.left, c.top, c.width,
                      kBottom - 40 - c.top)
            .alignment = c.alignment;
    // The position becomes part of the name, so the rule at 637 is "LH637". Moving a column in
    // kColumnRules changes that name, and the lookup of "LH637" and "LH1077" below has to follow.
    for (const int left : kColumnRules)
        band.addLine(QStringLiteral("LH") + QString::number(left), left, kTop, 0, kBottom - kTop);
    band.addLine(QStringLiteral("LHTop"), kLeftEdge, kTop, kRightEdge - kLeftEdge, 0);
    // Runs from the rule at 354 to the rule at 1502 (354 + 1148), under "Data" and above the day,
    // month and year captions.
    band.addLine(QStringLiteral("LHData"), 354, 2074, 1148, 0);
    band.addLine(QStringLiteral("LHBottom"), kLeftEdge, kBottom, kRightEdge - kLeftEdge, 0);
    // "Data" stands over the three columns of the date.
    for (const char* name : {"LH637", "LH1077"}) {
        // Shortens the rule to the lower part of the row, from 2074 to 2353, which is 279 high.
        Control& rule = band.control(QLatin1String(name));
        rule.top = 2074;
        rule.height = kBottom - 2074;
    }
}

void reportHeader(Band& band) {
    // The hooks reach the opening balance label through this name, so it has to stay
    // kReportHeader.
    band.name = kReportHeader;
    // Leaves room for the lowest row, the opening balance, which ends at 2494 + 240 = 2734.
    band.height = 2835;
    band.addLabel(QStringLiteral("lblUnitate"), QStringLiteral("Unitatea"), 28, 85, 3941,
                  kTextHeight);
    Control& title = centred(band.addLabel(
        QStringLiteral("lblTitlu"), QStringLiteral("REGISTRU  DE  CASA"), 3373, 737, 3402, 330));
    title.font.pointSize = 12;
    title.font.bold = true;
    centred(band.addLabel(QStringLiteral("lblContCs"), QStringLiteral("Contul Casa"), 8532, 369,
                          1630, kTextHeight));
    centred(band.addLabel(QStringLiteral("lblContCasa"), QStringLiteral("Val Cont Casa"), 8532, 709,
                          1630, kTextHeight))
        .font.bold = true;
    band.addLabel(QStringLiteral("lblContextLucru"), QStringLiteral("ContextLucru"), 28, 1332, 7909,
                  kTextHeight);
    headings(band);
    band.addLabel(QStringLiteral("Label1"), QStringLiteral("Sold precedent"), 28, 2494, 2400,
                  kTextHeight)
        .font.bold = true;
    // The caption is only a placeholder: DataRep_RC writes the opening balance here, the first
    // line reads it back, and each day total replaces it.
    Control& opening = right(
        band.addLabel(kOpeningBalance, QStringLiteral("Sold"), 8390, 2494, 1770, kTextHeight));
    opening.font.bold = true;
}

void detail(Band& band) {
    band.name = QStringLiteral("Section1");
    band.height = 448;
    constexpr int kTop = 104;
    // Where NRLINIE is filled, the line hook writes the running number over the field's own value.
    right(band.addField(QStringLiteral("txtNrCrt"), QStringLiteral("NRLINIE"), 28, kTop, 285,
                        kTextHeight));
    const struct {
        const char* name;
        const char* mask;
        int left;
        int width;
    } dates[] = {
        {"txtZi", "dd", 369, 226}, {"txtLuna", "mm", 680, 369}, {"txtAn", "yyyy", 1106, 368}};
    // The three fields are bound to the same DATAINR, and only their masks make them show the day,
    // the month or the year.
    for (const auto& d : dates)
        right(band.addField(QLatin1String(d.name), QStringLiteral("DATAINR"), d.left, kTop, d.width,
                            kTextHeight))
            .mask = QLatin1String(d.mask);
    band.addField(QStringLiteral("txtNrActCasa"), QStringLiteral("DOC"), 1531, kTop, 960,
                  kTextHeight);
    band.addField(QStringLiteral("txtExplicatie"), QStringLiteral("EXPL"), 2551, kTop, 2100,
                  kTextHeight)
        .canGrow = true;
    right(band.addField(QStringLiteral("txtIncasari"), QStringLiteral("Incasari"), 4762, kTop, 1725,
                        kTextHeight));
    right(band.addField(QStringLiteral("txtPlati"), QStringLiteral("Plati"), 6548, kTop, 1755,
                        kTextHeight));
    // Bound to the line's own Sold, the amount the hook adds up; the hook then replaces the text
    // with the running balance.
    right(band.addField(QStringLiteral("txtSold"), QStringLiteral("Sold"), 8362, kTop, 1800,
                        kTextHeight));
    // The rules take the full height of the band, so those of consecutive lines join into unbroken
    // columns.
    band.addRules(QStringLiteral("LD"), kColumnRules, 0, 448);
    band.addLine(QStringLiteral("LDBottom"), kLeftEdge, 448, kRightEdge - kLeftEdge, 0);
}

void dayHeader(Band& band) {
    band.addLine(QStringLiteral("LGTop"), kLeftEdge, 0, kRightEdge - kLeftEdge, 0);
}

void dayFooter(Band& band) {
    constexpr int kTop = 113;
    band.addLabel(QStringLiteral("lblTotalZi"), QStringLiteral("TOTAL"), 28, kTop, 850, kTextHeight)
        .font.bold = true;
    band.addField(QStringLiteral("txtData"), QStringLiteral("DATAINR"), 935, kTop, 1200,
                  kTextHeight)
        .mask = QStringLiteral("Short Date");
    // The first entry spells out std::tuple because the braced entries after it take their type
    // from it. The hook dayTotal writes all three texts, and for txtTotalSold it uses the running
    // balance instead of the TotalSold field.
    for (const auto& [name, field, left, width] :
         {std::tuple{"txtTotalIncasari", "TotalIncasari", 4706, 1781},
          {"txtTotalPlati", "TotalPlati", 6491, 1812},
          {"txtTotalSold", "TotalSold", 8391, 1771}})
        right(band.addField(QLatin1String(name), QLatin1String(field), left, kTop, width,
                            kTextHeight))
            .font.bold = true;
    // Only the outer edges and the rules around the amounts are drawn, at the same positions as in
    // kColumnRules; the columns to the left of 4706 merge to hold "TOTAL" and the date.
    for (const int left : {kLeftEdge, 4706, 6518, 8333, kRightEdge})
        band.addLine(QStringLiteral("LF") + QString::number(left), left, 0, 0, 467);
    band.addLine(QStringLiteral("LFBottom"), kLeftEdge, 467, kRightEdge - kLeftEdge, 0);
}

void reportFooter(Band& band) {
    band.name = QStringLiteral("Section5");
    band.height = 1695;
    band.addLabel(QStringLiteral("lblCasier"), QStringLiteral("CASIER"), 567, 567, 1800,
                  kTextHeight)
        .font.bold = true;
    right(band.addLabel(QStringLiteral("lblCompartFinCont"),
                        QStringLiteral("COMPARTIMENT FINANCIAR-CONTABIL"), 5400, 567, 4700,
                        kTextHeight))
        .font.bold = true;
}

ReportDefinition design() {
    ReportDefinition report;
    reportHeader(report.reportHeader());
    report.pageHeader().name = QStringLiteral("Section2");
    // The group has to exist before groupHeader(0) and groupFooter(0) are filled below. The footer
    // height of 467 is also the length of the rules and the position of the bottom line in
    // dayFooter, so the three change together.
    report.addGroup(QStringLiteral("Section_Header_Report_Total"), 45,
                    QStringLiteral("Section_Footer_Report_Total"), 467);
    dayHeader(report.groupHeader(0));
    dayFooter(report.groupFooter(0));
    detail(report.detail());
    platform::report::pageNumberFooter(report.pageFooter(), 360,
                                       platform::report::kHalfInchPortraitFooter);
    reportFooter(report.reportFooter());
    return report;
}

}  // namespace

ReportDefinition DataRep_RC(const CashRegisterSettings& settings, const QString& company,
                            double openingBalance) {
    // The design is built anew on each call, so the changes below, among them the shift of two
    // fields, start from the design positions and do not add up over several runs.
    ReportDefinition report = design();
    Band& header = report.reportHeader();
    header.control(QStringLiteral("lblUnitate")).caption = company;
    header.control(QStringLiteral("lblTitlu")).caption = QStringLiteral("REGISTRU DE CASA");
    header.control(QStringLiteral("lblContCasa")).caption = settings.account;
    header.control(QStringLiteral("lblContextLucru")).caption = settings.context;
    // This text is the only way openingBalance reaches the hooks, so the running balance starts
    // from the two printed decimals: 100.126 enters it as 100.13.
    header.control(kOpeningBalance).caption =
        platform::Format(platform::Variant(openingBalance), QStringLiteral("###,##0.00"));

    Band& lines = report.detail();
    const QString mask = data::GetFormatNumeric(2, true, true);
    for (const char* name : {"txtIncasari", "txtPlati", "txtSold"})
        lines.control(QLatin1String(name)).mask = mask;
    // The widths stay as designed, so txtNrActCasa now ends at 1561 + 960 = 2521, exactly on the
    // column rule, and txtExplicatie at 2581 + 2100 = 4681, just before the rule at 4706. A larger
    // shift would carry the text over the rules.
    for (const char* name : {"txtNrActCasa", "txtExplicatie"})
        lines.control(QLatin1String(name)).left += 30;
    connectCashRegisterHooks(report);
    return report;
}

// An A4 sheet is about 11906 twips wide, so margins of 720 on both sides leave about 10466 for the
// 10176 of the design.
QPageLayout cashRegisterPage() { return platform::report::a4Portrait(720); }

}  // namespace cash::report
