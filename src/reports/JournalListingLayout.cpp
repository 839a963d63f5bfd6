/*
 * Describes the printed journal listing as bands of labels, bound fields and ruled lines, then
 * adapts that design to one run. A fresh design is built for each call, so captions, masks and
 * font sizes set for one listing do not carry over to the next. Fields are bound by name to the
 * columns and sums that the journal query and its grouping deliver. Controls are found again by
 * band and control name, so a renamed one must be changed in the later steps and in the list of
 * sized controls too.
 */
#include "reports/JournalListingLayout.h"

#include "data/Formats.h"
#include "platform/report/PageNumbers.h"

namespace reports {

namespace {

using platform::report::Band;
using platform::report::Control;
using platform::report::ReportDefinition;

constexpr int kRightEdge = 11232;
constexpr int kTextHeight = 225;
// Nine rule positions enclose eight columns. The page header and the detail lines share them, so
// the vertical lines run on from the headings into the rows; the last one is also where the
// horizontal lines end.
const int kColumnRules[] = {0, 454, 1446, 2835, 4871, 6543, 7734, 9520, kRightEdge};

void reportHeader(Band& band) {
    band.name = QStringLiteral("Section4");
    band.height = 1162;
    band.addLabel(QStringLiteral("lblUnitate"), QStringLiteral("Unitatea"), 144, 0, 3853,
                  kTextHeight);
    band.addLabel(QStringLiteral("lblEmitere"), QStringLiteral("Data emitere:"), 7965, 113, 2880,
                  kTextHeight);
    // The caption is only a placeholder, like that of lblUnitate: DataRep_Jurnale puts the journal
    // title and the company name in their place.
    centred(
        band.addLabel(QStringLiteral("lblTitlu"), QStringLiteral("JURNAL"), 879, 369, 7485, 450))
        .font.bold = true;
    band.addLabel(QStringLiteral("lblContextLucru"), QStringLiteral("Context lucru:"), 0, 850, 9795,
                  kTextHeight);
    // Starts at 142 and is 11090 wide, so it ends at 11232, the right edge of the table below.
    band.addLine(QStringLiteral("Line1"), 142, 1152, 11090, 0);
}

void pageHeader(Band& band) {
    band.name = QStringLiteral("Section2");
    band.height = 353;
    const struct {
        const char* name;
        const char* caption;
        int left;
        int width;
    } captions[] = {
        {"lblJurnal", "Jnl", 0, 360},           {"lblDataInr", "Data Doc.", 482, 935},
        {"lblDoc", "Nr. Document", 1474, 1332}, {"lblExplicatie", "Explicatie", 2891, 2005},
        {"lblTert", "Tert", 4968, 1440},        {"lblNrCont", "Cont", 6600, 1215},
        {"lblDebit", "Debit", 7762, 1440},      {"lblCredit", "Credit", 9662, 1365},
    };
    for (const auto& c : captions)
        centred(band.addLabel(QLatin1String(c.name), QLatin1String(c.caption), c.left, 10, c.width,
                              kTextHeight));
    // The rules start at 10 and are 278 high, so they end at 288, exactly on the bottom line of
    // the heading box.
    band.addRules(QStringLiteral("LH"), kColumnRules, 10, 278);
    band.addLine(QStringLiteral("LHTop"), 0, 10, kRightEdge, 0);
    band.addLine(QStringLiteral("LHBottom"), 0, 288, kRightEdge, 0);
}

void detail(Band& band) {
    band.name = QStringLiteral("Section1");
    band.height = 225;
    band.addField(QStringLiteral("txtJurnal"), QStringLiteral("Jurnal"), 57, 10, 390, 200);
    band.addField(QStringLiteral("txtDataInreg"), QStringLiteral("Datainr"), 454, 10, 930, 200)
        .mask = QStringLiteral("dd/MM/yyyy");
    // The line shows DOCEXPLICATIE, whereas the note footer shows DOC, the field the notes are
    // grouped by.
    band.addField(QStringLiteral("txtDoc"), QStringLiteral("DOCEXPLICATIE"), 1531, 10, 1200, 200);
    // The explanation and the partner's name may take more room than one row, so these two fields
    // are allowed to grow.
    band.addField(QStringLiteral("txtExplicatie"), QStringLiteral("Expl"), 2891, 10, 2005, 200)
        .canGrow = true;
    band.addField(QStringLiteral("Text1"), QStringLiteral("Tert"), 4899, 10, 1590, 200).canGrow =
        true;
    band.addField(QStringLiteral("txtNrCont"), QStringLiteral("Cont"), 6600, 10, 1080, 200);
    right(
        band.addField(QStringLiteral("txtDebit"), QStringLiteral("SumDebit"), 7791, 10, 1695, 200));
    right(band.addField(QStringLiteral("txtCredit"), QStringLiteral("SumCredit"), 9548, 10, 1680,
                        200));
    // The rules span the whole band height of 225, so those of consecutive rows meet without a
    // gap.
    band.addRules(QStringLiteral("LD"), kColumnRules, 0, 225);
    band.addLine(QStringLiteral("LDT"), 0, 0, kRightEdge, 0);
}

// The band gets no name or height here because addGroup in design() has already given it
// "Section7" and 315; the frame lines below are drawn to that same height.
void noteFooter(Band& band) {
    band.addLabel(QStringLiteral("lblTotJurnal"), QStringLiteral("Total Nota"), 198, 60, 960,
                  kTextHeight);
    band.addField(QStringLiteral("txtJurnalG"), QStringLiteral("NDI"), 1247, 60, 1185, kTextHeight);
    band.addField(QStringLiteral("txtDocume"), QStringLiteral("DOC"), 1786, 60, 1440, kTextHeight);
    right(band.addField(QStringLiteral("txtDebitJur"), QStringLiteral("TDebitJ"), 7791, 60, 1680,
                        kTextHeight));
    right(band.addField(QStringLiteral("txtCreditJur"), QStringLiteral("TCreditJ"), 9548, 60, 1680,
                        kTextHeight));
    band.addLine(QStringLiteral("LFLeft"), 0, 0, 0, 315);
    band.addLine(QStringLiteral("LFRight"), kRightEdge, 0, 0, 315);
    band.addLine(QStringLiteral("LFTop"), 0, 0, kRightEdge, 0);
    band.addLine(QStringLiteral("LFBottom"), 0, 315, kRightEdge, 0);
}

void reportFooter(Band& band) {
    band.name = QStringLiteral("Section5");
    band.height = 286;
    band.addLabel(QStringLiteral("lblTotGeneral"), QStringLiteral("TOTAL JURNAL"), 198, 30, 1755,
                  kTextHeight);
    // The listing's total is built from the note sums, not from the lines: notes of 150 and 200
    // give 350. TDebitJ and TCreditJ must therefore stay defined in the grouping.
    right(band.addSum(QStringLiteral("FuncSumDebit"), QStringLiteral("TDebitJ"), 0, 7791, 30, 1695,
                      kTextHeight));
    right(band.addSum(QStringLiteral("FuncSumCredit"), QStringLiteral("TCreditJ"), 0, 9548, 30,
                      1680, kTextHeight));
}

ReportDefinition design() {
    ReportDefinition report;
    reportHeader(report.reportHeader());
    pageHeader(report.pageHeader());
    // The group has to exist before groupFooter(0) can be asked for. Its header has height 0, so a
    // note opens without a heading and shows only its lines and the footer.
    report.addGroup(QStringLiteral("Section6"), 0, QStringLiteral("Section7"), 315);
    noteFooter(report.groupFooter(0));
    detail(report.detail());
    platform::report::pageNumberFooter(
        report.pageFooter(), 442,
        platform::report::pageNumbersInRow(100, kTextHeight, 142, 3030, 8334,
                                           {737, 283, 199, 1200}));
    reportFooter(report.reportFooter());
    return report;
}

// The controls whose font size the run sets; the partner's name keeps its design size.
const QStringList& sizedControls() {
    // The names must match those given when the bands are built. The five from lblPageMessage to
    // lblp2 are not added by the band functions above; they belong to the page number footer.
    // Text1, the partner field, is the one left out on purpose.
    static const QStringList names = {
        QStringLiteral("lblUnitate"),    QStringLiteral("lblEmitere"),
        QStringLiteral("lblTitlu"),      QStringLiteral("lblContextLucru"),
        QStringLiteral("lblJurnal"),     QStringLiteral("lblDataInr"),
        QStringLiteral("lblDoc"),        QStringLiteral("lblNrCont"),
        QStringLiteral("lblExplicatie"), QStringLiteral("lblTert"),
        QStringLiteral("lblDebit"),      QStringLiteral("lblCredit"),
        QStringLiteral("txtJurnal"),     QStringLiteral("txtDataInreg"),
        QStringLiteral("txtDoc"),        QStringLiteral("txtNrCont"),
        QStringLiteral("txtExplicatie"), QStringLiteral("txtDebit"),
        QStringLiteral("txtCredit"),     QStringLiteral("lblPageMessage"),
        QStringLiteral("lblPag"),        QStringLiteral("lblp1"),
        QStringLiteral("lblm"),          QStringLiteral("lblp2"),
        QStringLiteral("lblTotGeneral"), QStringLiteral("FuncSumDebit"),
        QStringLiteral("FuncSumCredit"), QStringLiteral("lblTotJurnal"),
        QStringLiteral("txtJurnalG"),    QStringLiteral("txtDocume"),
        QStringLiteral("txtDebitJur"),   QStringLiteral("txtCreditJur"),
    };
    return names;
}

}  // namespace

ReportDefinition DataRep_Jurnale(const JournalListingSettings& settings, const QString& company) {
    ReportDefinition report = design();
    Band& header = report.reportHeader();
    header.control(QStringLiteral("lblUnitate")).caption = company;
    // The design's text for the issue date is blanked, so the label stays in the band but prints
    // nothing.
    header.control(QStringLiteral("lblEmitere")).caption.clear();
    header.control(QStringLiteral("lblTitlu")).caption = settings.journalTitle;
    header.control(QStringLiteral("lblContextLucru")).caption = settings.context;

    // One mask serves the lines, the note totals and the listing total, so all amounts show the
    // same decimals: 2 for lei, 3 for a currency such as EUR.
    const QString mask = data::GetFormatNumeric(settings.decimals, true, true);
    // Section1 is the detail band, Section5 the report footer and Section7 the note footer. The
    // first entry spells out std::pair because the element type of the braced list is deduced from
    // it.
    for (const auto& [band, name] :
         {std::pair{QStringLiteral("Section1"), QStringLiteral("txtDebit")},
          {QStringLiteral("Section1"), QStringLiteral("txtCredit")},
          {QStringLiteral("Section5"), QStringLiteral("FuncSumDebit")},
          {QStringLiteral("Section5"), QStringLiteral("FuncSumCredit")},
          {QStringLiteral("Section7"), QStringLiteral("txtDebitJur")},
          {QStringLiteral("Section7"), QStringLiteral("txtCreditJur")}})
        report.control(band, name).mask = mask;

    Band& lines = report.detail();
    // Moves the text off the column rules. The date field begins at 454, right on a rule; shifted
    // to 494 and 930 wide it ends at 1424, still short of the next rule at 1446.
    lines.control(QStringLiteral("txtExplicatie")).left += 40;
    lines.control(QStringLiteral("txtDataInreg")).left += 40;
    // Without this top line the rows of a note print with no horizontal rule between them; the
    // note footer draws its own frame.
    lines.control(QStringLiteral("LDT")).visible = false;
    report.setFontSize(settings.fontSize, sizedControls());
    return report;
}

QPageLayout journalListingPage() { return platform::report::a4Portrait(300); }

}  // namespace reports
