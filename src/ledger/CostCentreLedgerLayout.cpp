/*
 * Builds the printed form of the ledger in two steps. design() lays out the fixed bands, one
 * function to a band, with fields bound by name to the columns of the ledger's queries;
 * DataRep_CM_CC then looks controls up by name and fills in what belongs to one run. The nesting
 * is cost centre, account, line, and it must match the levels of the data. The account and centre
 * totals are read from the queries, not added up by the report, so hiding the lines leaves them
 * unchanged.
 */
#include "ledger/CostCentreLedgerLayout.h"

#include <iterator>

#include "platform/Format.h"
#include "platform/report/PageNumbers.h"

namespace ledger {

namespace {

using platform::report::Band;
using platform::report::Control;
using platform::report::ControlKind;
using platform::report::ReportDefinition;

constexpr int kCentreRightEdge = 10860;
constexpr int kTextHeight = 225;
const QString kAmountMask = QStringLiteral("#,##0.00");

// The amount columns, the same in every band: debit, credit, balance.
struct Column {
    int left;
    int width;
};
// Each column sits just inside its pair of rules: debit runs from 5932 to 7522 between the rules
// at 5900 and 7560, credit from 7597 to 9112 before 9170, balance from 9213 to 10800 before 10860.
// Moving a column means moving its rules and its page header caption too.
constexpr Column kDebit{5932, 1590};
constexpr Column kCredit{7597, 1515};
constexpr Column kBalance{9213, 1587};

// The rules between the columns of the page header and the lines.
const int kLineRules[] = {0, 700, 1160, 2160, 3310, 5900, 7560, 9170, kCentreRightEdge};
// The rules of the account bands: around the amounts.
const int kAccountRules[] = {0, 5900, 7560, 9170, kCentreRightEdge};

// Debit, credit and balance fields in the amount columns.
void amounts(Band& band, const QStringList& names, const QStringList& fields, int top) {
    // Names and fields are matched to the columns by position, so both lists must hold three
    // entries in the order debit, credit, balance.
    const Column columns[] = {kDebit, kCredit, kBalance};
    for (int i = 0; i < 3; ++i)
        right(
            band.addField(names[i], fields[i], columns[i].left, top, columns[i].width, kTextHeight))
            .mask = kAmountMask;
}

// The four captions here only hold the place: DataRep_CM_CC overwrites each of them by control
// name, so a control renamed here must be renamed there as well.
void centreReportHeader(Band& band) {
    band.name = QStringLiteral("Section4");
    band.height = 2175;
    band.addLabel(QStringLiteral("lblUnitate"), QStringLiteral("Unitatea"), 144, 100, 6000,
                  kTextHeight)
        .canGrow = true;
    band.addLabel(QStringLiteral("lblEmitere"), QStringLiteral("Data emitere "), 7400, 100, 3400,
                  kTextHeight);
    Control& title = centred(band.addLabel(
        QStringLiteral("lblTitlu"), QStringLiteral("CARTE   MARE"), 0, 700, kCentreRightEdge, 450));
    title.font.pointSize = 14;
    title.font.bold = true;
    band.addLabel(QStringLiteral("lblContextLucru"), QStringLiteral("Contextul de lucru"), 144,
                  1450, 10600, kTextHeight)
        .canGrow = true;
}

void centrePageHeader(Band& band) {
    band.name = QStringLiteral("PageHeader");
    band.height = 450;
    // The edges repeat those of kLineRules, so that each caption is centred between two rules;
    // "Debit" from 5900 to 7560 gets a width of 1660. The two tables have to change together.
    const struct {
        const char* name;
        const char* caption;
        int left;
        int right;
    } captions[] = {
        {"lblNDS", "Nota               ", 0, 700},
        {"lblJurnal", "Jnl.", 700, 1160},
        {"lblDataInreg", "Data doc.", 1160, 2160},
        {"lblNDocPrimar", "Nr. Doc. ", 2160, 3310},
        {"lblExplicatie", "Explicatie", 3310, 5900},
        {"lblDebit", "Debit", 5900, 7560},
        {"lblCredit", "Credit", 7560, 9170},
        {"lblSoldCumulat", " Sold Cumulat", 9170, kCentreRightEdge},
    };
    for (const auto& c : captions)
        centred(band.addLabel(QLatin1String(c.name), QLatin1String(c.caption), c.left, 110,
                              c.right - c.left, kTextHeight));
    // Its caption ends in blanks: it starts at the left so that the word shows whole.
    Control& note = band.control(QStringLiteral("lblNDS"));
    note.alignment = Qt::AlignLeft;
    // The left edge and the width change by the same amount, from 0 and 700 to 60 and 640, which
    // keeps the right edge on the rule at 700.
    note.left += 60;
    note.width -= 60;
    band.addRules(QStringLiteral("LH"), kLineRules, 0, band.height);
    band.addLine(QStringLiteral("LHTop"), 0, 0, kCentreRightEdge, 0);
    band.addLine(QStringLiteral("LHBottom"), 0, band.height, kCentreRightEdge, 0);
}

// Prints the code and title of the cost centre. This band, like the account bands and the centre
// footer, gets its name and height from addGroup, not here.
void centreHeader(Band& band) {
    const QColor lightCyan(192, 255, 255);
    const QColor silver(192, 192, 192);
    band.addField(QStringLiteral("txtContAntet"), QStringLiteral("CODBUG"), 0, 60, 1800,
                  kTextHeight)
        .backColor = lightCyan;
    // The title takes the rest of the row: 10860 less 1860 leaves 9000.
    band.addField(QStringLiteral("txtContTitle"), QStringLiteral("TITLU"), 1860, 60,
                  kCentreRightEdge - 1860, kTextHeight)
        .backColor = silver;
}

// Opens an account with its code, title and the sums from before the period. The query gives Null
// for those sums when the account has no earlier lines.
void accountHeader(Band& band) {
    band.addField(QStringLiteral("txtContD"), QStringLiteral("CONT"), 100, 45, 1300, kTextHeight);
    band.addField(QStringLiteral("Text1"), QStringLiteral("Titlu"), 1450, 45, 2700, kTextHeight)
        .canGrow = true;
    // Ends at 5850, just short of the rule at 5900 that opens the debit column.
    right(band.addLabel(QStringLiteral("lblCumuliAnt"), QStringLiteral("Cumuli anteriori :"), 4200,
                        45, 1650, kTextHeight));
    amounts(
        band,
        {QStringLiteral("txtDebitSI"), QStringLiteral("txtCreditSI"), QStringLiteral("txtSoldSI")},
        {QStringLiteral("DEBITSI"), QStringLiteral("CREDITSI"), QStringLiteral("SoldSI")}, 45);
    // The rules run the full height of the band, so the height must already be set by addGroup
    // when this function is called.
    band.addRules(QStringLiteral("LA"), kAccountRules, 0, band.height);
    band.addLine(QStringLiteral("LATop"), 0, 0, kCentreRightEdge, 0);
}

// One row for each posting of the period. It has upright rules only, so that successive rows join
// into one table between the account's header and footer.
void centreLines(Band& band) {
    band.name = QStringLiteral("Detalii");
    band.height = 315;
    right(band.addField(QStringLiteral("txtNDI"), QStringLiteral("NDI"), 0, 45, 640, kTextHeight));
    centred(band.addField(QStringLiteral("txtJurnal"), QStringLiteral("JURNAL"), 700, 45, 460,
                          kTextHeight));
    band.addField(QStringLiteral("txtDataInr"), QStringLiteral("DATAINR"), 1210, 45, 950,
                  kTextHeight)
        .mask = QStringLiteral("dd/MM/yyyy");
    band.addField(QStringLiteral("txtNrDocPrimar"), QStringLiteral("DOC"), 2210, 45, 1100,
                  kTextHeight);
    band.addField(QStringLiteral("txtExplicatie"), QStringLiteral("EXPL"), 3360, 45, 2520,
                  kTextHeight)
        .canGrow = true;
    // Sold is here the line's own debit minus credit; the account query has a column of the same
    // name that holds the account's total.
    amounts(band,
            {QStringLiteral("txtDebit"), QStringLiteral("txtCredit"), QStringLiteral("txtSold")},
            {QStringLiteral("DEBIT"), QStringLiteral("CREDIT"), QStringLiteral("Sold")}, 45);
    band.addRules(QStringLiteral("LD"), kLineRules, 0, band.height);
}

// Closes the account with its totals over the total window, which includes earlier postings when
// the settings are cumulative. With the lines hidden, this band directly follows the account
// header.
void accountFooter(Band& band) {
    band.addLabel(QStringLiteral("Label1"), QStringLiteral("TOTAL CONT"), 2210, 45, 1300,
                  kTextHeight)
        .font.bold = true;
    band.addField(QStringLiteral("Text2"), QStringLiteral("CONT"), 3700, 45, 1500, kTextHeight)
        .font.bold = true;
    amounts(band, {QStringLiteral("Text5"), QStringLiteral("Text6"), QStringLiteral("Text7")},
            {QStringLiteral("DEBITu"), QStringLiteral("CREDITu"), QStringLiteral("Sold")}, 45);
    band.addRules(QStringLiteral("LF"), kAccountRules, 0, band.height);
    band.addLine(QStringLiteral("LFTop"), 0, 0, kCentreRightEdge, 0);
    band.addLine(QStringLiteral("LFBottom"), 0, band.height, kCentreRightEdge, 0);
}

// The field names differ from the account footer's because they come from the cost centre query:
// Debitu, Creditu and Soldu, in place of DEBITu, CREDITu and Sold.
void centreFooter(Band& band) {
    band.addLabel(QStringLiteral("lblSold"), QStringLiteral("TOTAL CENTRU DE COST"), 700, 40, 2700,
                  kTextHeight)
        .font.bold = true;
    band.addField(QStringLiteral("Text3"), QStringLiteral("CODBUG"), 3500, 40, 1800, kTextHeight)
        .backColor = QColor(192, 255, 255);
    amounts(band,
            {QStringLiteral("txtDebitCont"), QStringLiteral("txtCreditCont"),
             QStringLiteral("txtSoldCont")},
            {QStringLiteral("Debitu"), QStringLiteral("Creditu"), QStringLiteral("Soldu")}, 40);
}

// The grand totals, captioned "TOTAL" when the run fills them.
void centreReportFooter(Band& band) {
    band.name = QStringLiteral("Section5");
    band.height = 319;
    // The captions start empty and stay so when the run has no grand totals; the band itself
    // remains in the report.
    band.addLabel(QStringLiteral("lblTOTAL"), QString(), 700, 50, 2700, kTextHeight).font.bold =
        true;
    const Column columns[] = {kDebit, kCredit, kBalance};
    const QString names[] = {QStringLiteral("lblTotalDebit"), QStringLiteral("lblTotalCredit"),
                             QStringLiteral("lblTotalSold")};
    for (int i = 0; i < 3; ++i)
        right(
            band.addLabel(names[i], QString(), columns[i].left, 50, columns[i].width, kTextHeight))
            .font.bold = true;
}

// Makes a new definition at each call, so hidden bands, captions and font sizes set for one run do
// not carry over to the next.
ReportDefinition design() {
    ReportDefinition report;
    centreReportHeader(report.reportHeader());
    centrePageHeader(report.pageHeader());
    // The order of the addGroup calls fixes the nesting: the first group is the outer one and has
    // footer 0, the second has footer 1. Swapping them would put account fields on cost centre
    // rows.
    centreHeader(report.addGroup(QStringLiteral("CentruCost"), 360,
                                 QStringLiteral("Section_Footer_ContCumuli"), 300));
    centreFooter(report.groupFooter(0));
    accountHeader(report.addGroup(QStringLiteral("Cont"), 315, QStringLiteral("Section7"), 315));
    accountFooter(report.groupFooter(1));
    centreLines(report.detail());
    platform::report::pageNumberFooter(
        report.pageFooter(), 413,
        platform::report::pageNumbersInRow(100, kTextHeight, 144, 3030, 8900,
                                           {737, 400, 199, 600}));
    centreReportFooter(report.reportFooter());
    return report;
}

}  // namespace

// Controls are found by the names given in the design, so the two halves must agree on each name
// used here. The company, time and totals are passed in, and nothing is read from the database.
ReportDefinition DataRep_CM_CC(const CostCentreLedgerSettings& settings, const QString& company,
                               const QDateTime& now, const std::optional<GrandTotals>& totals) {
    ReportDefinition report = design();
    Band& header = report.reportHeader();
    header.control(QStringLiteral("lblContextLucru")).caption = settings.context;
    header.control(QStringLiteral("lblUnitate")).caption = QStringLiteral("Unitatea: ") + company;
    header.control(QStringLiteral("lblEmitere")).caption =
        QStringLiteral("Data emitere: ") +
        platform::Format(now, QStringLiteral("dd/MM/yyyy hh:mm"));
    header.control(QStringLiteral("lblTitlu")).caption =
        QStringLiteral("CARTE MARE PENTRU CENTRE DE COST");

    // Totals are absent when the request did not ask for them, which is different from totals of
    // zero: those print as amounts.
    if (totals) {
        Band& footer = report.reportFooter();
        footer.control(QStringLiteral("lblTOTAL")).caption = QStringLiteral("TOTAL");
        footer.control(QStringLiteral("lblTotalDebit")).caption =
            platform::Format(totals->debit, QStringLiteral("Standard"));
        footer.control(QStringLiteral("lblTotalCredit")).caption =
            platform::Format(totals->credit, QStringLiteral("Standard"));
        footer.control(QStringLiteral("lblTotalSold")).caption =
            platform::Format(totals->balance, QStringLiteral("Standard"));
    }

    Band& account = report.band(QStringLiteral("Cont"));
    // Only the label and the three amounts are hidden; the account's code, title and rules still
    // print.
    for (const char* name : {"lblCumuliAnt", "txtDebitSI", "txtCreditSI", "txtSoldSI"})
        account.control(QLatin1String(name)).visible = settings.cumulative;
    // Hides the whole band of lines, which leaves one header and one footer for each account.
    report.detail().visible = settings.accountDetails;

    // Runs last, over the finished bands. Only the point size changes, so bold captions stay bold,
    // and the title keeps its 14 points. Lines are passed over because they carry no text.
    for (Band* band : report.allBands())
        for (Control& control : band->controls)
            if (control.kind != ControlKind::Line && control.name != QLatin1String("lblTitlu"))
                control.font.pointSize = settings.fontSize;
    return report;
}

// A4 is about 11906 twips wide; less two margins of 500 that leaves 10906, so the design has some
// 46 to spare. Widening the last column or the margins soon uses that up.
QPageLayout costCentreLedgerPage() { return platform::report::a4Portrait(500); }

}  // namespace ledger
