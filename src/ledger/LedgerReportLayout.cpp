/*
 * Builds the fixed design of the ledger report: its bands, texts, bound fields and ruled lines.
 * ledgerReportDesign creates an empty definition and passes its bands to one function apiece,
 * which place their controls through shared helpers, so that headings, lines and totals stand in
 * the same columns. Control names are a contract with the code that later sets captions, collapses
 * rows or writes computed amounts, so a name changed here must change there too.
 */
#include "ledger/LedgerReportLayout.h"

#include "platform/report/PageNumbers.h"

namespace ledger {

namespace {

using platform::report::Band;
using platform::report::Control;
using platform::report::ReportDefinition;

// The column rules: column n lies between kRules[n - 1] and kRules[n].
constexpr int kRules[] = {0, 680, 1134, 2069, 3572, 5896, 7540, 7824, 9326, 10857};
// Equals the last entry of kRules and of kAmountRules; the three must change together, or the
// horizontal rules no longer end at the outermost vertical one.
constexpr int kLedgerRightEdge = 10857;
// The group header and footer stack two of these rows, 570 in all, which fits their heights of 600
// and 584.
constexpr int kRow = 285;   // one row of text
constexpr int kInset = 15;  // between a rule and a text
// The rules of the rows of amounts: Debit, mark and Credit columns and the balance.
constexpr int kAmountRules[] = {0, 5896, 7540, 7824, 9326, 10857};

// Where a text spanning columns `first` to `last` (1 to 9) lies across.
int leftOf(int first) { return kRules[first - 1] + kInset; }
// Takes the inset off both sides: columns 4 to 5 start at 2069 + 15 = 2084 and are 5896 - 2069 -
// 30 = 3797 wide, ending at 5881, 15 short of the rule at 5896.
int widthOf(int first, int last) { return kRules[last] - kRules[first - 1] - 2 * kInset; }

// Returns the same control, so that callers can go on to set a mask or growth on it.
Control& styled(Control& control, double size, bool bold, Qt::Alignment alignment) {
    control.font.pointSize = size;
    control.font.bold = bold;
    control.alignment = alignment;
    return control;
}

Control& label(Band& band, const QString& name, const QString& caption, int first, int last,
               int top, double size, bool bold, Qt::Alignment alignment = Qt::AlignLeft) {
    return styled(band.addLabel(name, caption, leftOf(first), top, widthOf(first, last), kRow),
                  size, bold, alignment);
}

Control& field(Band& band, const QString& name, const QString& column, int first, int last, int top,
               double size, bool bold, Qt::Alignment alignment = Qt::AlignLeft) {
    return styled(band.addField(name, column, leftOf(first), top, widthOf(first, last), kRow), size,
                  bold, alignment);
}

// An amount in the Debit (6), Credit (8) or balance (9) column.
Control& amount(Band& band, const QString& name, const QString& column, int at, int top,
                bool bold) {
    return field(band, name, column, at, at, top, 9, bold, Qt::AlignRight);
}

void vertical(Band& band, const QString& name, int left, int top, int height) {
    band.addLine(name, left, top, 0, height);
}

void horizontal(Band& band, const QString& name, int top) {
    band.addLine(name, 0, top, kLedgerRightEdge, 0);
}

// The six rules of a row of amounts, named prefix1 to prefix6.
void amountRules(Band& band, const QString& prefix, int top) {
    // kAmountRules leaves out the rules inside columns 1 to 5, so a label can span them without
    // being crossed.
    int n = 0;
    for (const int left : kAmountRules)
        vertical(band, prefix + QString::number(++n), left, top, kRow);
}

void reportHeader(Band& band) {
    band.name = kLedgerReportHeader;
    band.height = 2131;
    styled(
        band.addLabel(QStringLiteral("lblUnitate"), QStringLiteral("Unitatea"), 0, 0, 5400, kRow),
        9, true, Qt::AlignLeft);
    // 6457 + 4400 = 10857, so the right-aligned date ends at the right edge of the report.
    styled(band.addLabel(QStringLiteral("lblEmitere"), QStringLiteral("Data emitere "), 6457, 0,
                         4400, kRow),
           8.25, true, Qt::AlignRight);
    // Two lines of 345 give the title room for both of its lines; it ends at 570 + 690 = 1260,
    // above the context at 1500.
    styled(band.addLabel(QStringLiteral("lblTitlu"), QStringLiteral("CARTE   MARE"), 1134, 570,
                         8592, 2 * 345),
           14.25, true, Qt::AlignHCenter);
    styled(band.addLabel(QStringLiteral("lblContextLucru"), QStringLiteral("Contextul de lucru"), 0,
                         1500, kLedgerRightEdge, kRow),
           8.25, true, Qt::AlignLeft);
}

void pageHeader(Band& band) {
    band.name = QStringLiteral("Section2");
    band.height = 449;
    // The order is that of the columns: an entry's position gives its column number, so the nine
    // entries must match the nine columns of kRules.
    const struct {
        const char* name;
        const char* caption;
    } captions[] = {
        {"lblNDS", "Nota               "},
        {"lblJurnal", "Jnl."},
        {"lblDataInreg", "Data doc."},
        {"lblNDocPrimar", "Nr. Doc. "},
        {"lblExplicatie", "Explicatie"},
        {"lblDebit", "Debit"},
        {"lblMarc", " M"},
        {"lblCredit", "Credit"},
        {"lblSoldCumulat", " Sold Cumulat"},
    };
    int column = 0;
    for (const auto& c : captions) {
        // Counted before use, because leftOf and widthOf number columns from 1. The seventh, the
        // narrow mark column, is the one heading not in bold.
        ++column;
        label(band, QLatin1String(c.name), QLatin1String(c.caption), column, column, 82, 9,
              column != 7, Qt::AlignHCenter);
    }
    // The note's caption, padded with blanks, is centred over the first two columns.
    Control& note = band.control(QStringLiteral("lblNDS"));
    note.left = 0;
    note.width = kRules[2];
    horizontal(band, QStringLiteral("LHTop"), 30);
    horizontal(band, QStringLiteral("LHBottom"), 419);
    // The vertical rules run from 30 to 30 + 389 = 419, meeting the two horizontal ones to close
    // the box.
    int n = 0;
    for (const int left : kRules)
        vertical(band, QStringLiteral("LH") + QString::number(++n), left, 30, 389);
}

void groupHeader(Band& band) {
    // The account row; the group's period sums ride along in it, never shown.
    styled(band.addField(QStringLiteral("txtContAntet"), QStringLiteral("CONT"), 0, 0, kRules[3],
                         kRow),
           9, true, Qt::AlignHCenter);
    field(band, QStringLiteral("txtContTitle"), QStringLiteral("TITLU"), 4, 5, 0, 9, false);
    // onGroupHeader writes its text into both controls by name, so they must exist although they
    // stay hidden.
    for (Control* sum :
         {&amount(band, QStringLiteral("txtRCD"), QStringLiteral("RCD"), 6, 0, false),
          &amount(band, QStringLiteral("txtRCC"), QStringLiteral("RCC"), 8, 0, false)}) {
        sum->font.pointSize = 8.25;
        sum->foreColor = Qt::white;
        sum->visible = false;
    }
    int n = 0;
    // Without the rules at 7540 and 7824, the account row has one open box over the Debit, mark
    // and Credit columns.
    for (const int left : {0, 5896, 9326, 10857})
        vertical(band, QStringLiteral("LAntV") + QString::number(++n), left, 0, kRow);
    horizontal(band, QStringLiteral("LCumUp1"), kRow);

    // The "Cumuli Anteriori" row.
    label(band, QStringLiteral("lblCumuli"), QStringLiteral("Cumuli Anteriori "), 2, 4, kRow, 9,
          true);
    // The three bound columns hold sums up to the end date, period included; onGroupHeader
    // replaces their text with the openings.
    amount(band, QStringLiteral("txtDebitCumuli"), QStringLiteral("DEBITCUMULI"), 6, kRow, false);
    amount(band, QStringLiteral("txtCreditCumuli"), QStringLiteral("CREDITCUMULI"), 8, kRow, false);
    amount(band, QStringLiteral("txtSoldCumuli"), QStringLiteral("SOLDCUMULAT"), 9, kRow, false);
    amountRules(band, QStringLiteral("LCumV"), kRow);
    horizontal(band, QStringLiteral("LCumB1"), 2 * kRow);
}

void detail(Band& band) {
    band.name = QStringLiteral("Section1");
    // A row of 285 starting at 30 leaves another 30 free below it.
    band.height = 345;
    constexpr int top = 30;
    field(band, QStringLiteral("txtNDI"), QStringLiteral("NDI"), 1, 1, top, 9, false,
          Qt::AlignRight);
    // Some columns are spelt here in another letter case than in the query, such as Jurnal for
    // JURNAL, so the binding depends on a lookup that ignores case.
    field(band, QStringLiteral("txtJurnal"), QStringLiteral("Jurnal"), 2, 2, top, 9, false,
          Qt::AlignHCenter);
    field(band, QStringLiteral("txtDataInr"), QStringLiteral("DATAINR"), 3, 3, top, 9, false).mask =
        QStringLiteral("dd/MM/yyyy");
    field(band, QStringLiteral("txtNrDocPrimar"), QStringLiteral("NDocPrim"), 4, 4, top, 9, false);
    // An explanation can be longer than its column, 2294 wide, so this field may grow downwards.
    field(band, QStringLiteral("txtExplicatie"), QStringLiteral("Explicatie"), 5, 5, top, 9, false)
        .canGrow = true;
    amount(band, QStringLiteral("txtDebit"), QStringLiteral("DebitNDI"), 6, top, false);
    field(band, QStringLiteral("txtMarc"), QStringLiteral("Marc"), 7, 7, top, 9, false,
          Qt::AlignHCenter);
    amount(band, QStringLiteral("txtCredit"), QStringLiteral("CreditNDI"), 8, top, false);
    // Bound to the line's own debit less credit, but onLine replaces the text with the running
    // balance.
    amount(band, QStringLiteral("txtSold"), QStringLiteral("SoldNDI"), 9, top, false);
    // Drawn over the full height of the band, from 0, so that the rules of successive lines join
    // up.
    int n = 0;
    for (const int left : kRules)
        vertical(band, QStringLiteral("LD") + QString::number(++n), left, 0, band.height);
}

void groupFooter(Band& band) {
    horizontal(band, QStringLiteral("Line1"), 0);

    // The "Sold perioada" row.
    label(band, QStringLiteral("lblSoldPerioada"), QStringLiteral("Sold perioada "), 4, 5, 0, 9,
          true);
    // The amounts of both footer rows are bound to cumulative columns, yet print what
    // onGroupFooter writes: period sums in this row, openings plus period in the next.
    amount(band, QStringLiteral("txtDebitPerioada"), QStringLiteral("DEBITCUMULI"), 6, 0, true);
    amount(band, QStringLiteral("txtCreditPerioada"), QStringLiteral("CREDITCUMULI"), 8, 0, true);
    amount(band, QStringLiteral("txtSoldPerioada"), QStringLiteral("SOLDCUMULAT"), 9, 0, true);
    amountRules(band, QStringLiteral("LSV"), 0);
    horizontal(band, QStringLiteral("LContUp1"), kRow);

    // The account-total row.
    label(band, QStringLiteral("lblCont"), QStringLiteral("CONT"), 1, 2, kRow, 8.25, true);
    field(band, QStringLiteral("txtCont"), QStringLiteral("CONT"), 3, 4, kRow, 8.25, true);
    label(band, QStringLiteral("lblSold"), QStringLiteral("Sold"), 5, 5, kRow, 8.25, true,
          Qt::AlignRight);
    amount(band, QStringLiteral("txtDebitCont"), QStringLiteral("DEBITCUMULI"), 6, kRow, true);
    amount(band, QStringLiteral("txtCreditCont"), QStringLiteral("CREDITCUMULI"), 8, kRow, true);
    amount(band, QStringLiteral("txtSoldCont"), QStringLiteral("SOLDCUMULAT"), 9, kRow, true);
    amountRules(band, QStringLiteral("LCV"), kRow);
    horizontal(band, QStringLiteral("LContB1"), 2 * kRow);
}

void pageFooter(Band& band) {
    horizontal(band, QStringLiteral("LPageTop"), 30);
    // "Pagina:" is right-aligned, 20 twips clear of the page number.
    platform::report::PageNumberPlaces at =
        platform::report::pageNumbersInRow(90, kRow, 0, 4000, 9020, {700, 300, 80, 757});
    // Moves the caption 20 to the left of the 9020 passed above; it has to happen before
    // pageNumberFooter uses the places.
    at.captionLeft = 9000;
    at.captionAlignment = Qt::AlignRight;
    platform::report::pageNumberFooter(band, 410, at);
}

void reportFooter(Band& band) {
    band.name = kLedgerReportFooter;
    band.height = 313;
    label(band, QStringLiteral("lblTOTAL"), QStringLiteral("TOTAL CARTE MARE"), 1, 5, 14, 9, true);
    // The captions start empty and are filled by onGroupFooter; columns 6, 8 and 9 put the totals
    // under the amounts they add up.
    for (const auto& [name, column] :
         {std::pair{"lblTotalDebit", 6}, {"lblTotalCredit", 8}, {"lblTotalSold", 9}})
        label(band, QLatin1String(name), QString(), column, column, 14, 9, true, Qt::AlignRight);
}

}  // namespace

ReportDefinition ledgerReportDesign() {
    ReportDefinition report;
    reportHeader(report.reportHeader());
    pageHeader(report.pageHeader());
    // The group must be added before groupHeader(0) and groupFooter(0) can refer to its bands.
    report.addGroup(kLedgerGroupHeader, 600, kLedgerGroupFooter, 584);
    groupHeader(report.groupHeader(0));
    detail(report.detail());
    groupFooter(report.groupFooter(0));
    pageFooter(report.pageFooter());
    reportFooter(report.reportFooter());
    return report;
}

QPageLayout ledgerReportPage() { return platform::report::a4Portrait(500); }

}  // namespace ledger
