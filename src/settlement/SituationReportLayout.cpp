/*
 * Lays out a report with one group, the partner, over its lines, each band filled by its own
 * helper. Debit and credit stand in the lines, while the balance appears only in the partner and
 * grand totals. The settings come last: applySituationRun works on the finished design, and a run
 * without details then hides the bands that serve the lines.
 */
#include "platform/report/PageNumbers.h"
#include "settlement/SituationReport.h"
#include "settlement/SituationReportParts.h"

// The partner situation's design: per partner its lines and its totals.
namespace settlement {

namespace {

using platform::report::Band;

// In the group bands labels sit 15 lower than fields, 30 against 15, so each kind is placed
// through a SituationRow of its own.
constexpr int kLabelTop = 30;
constexpr int kFieldTop = 15;
constexpr int kTotalTop = 45;
// The last column ends exactly here: CodSucursala starts at 10545 and is 300 wide, which gives
// 10845. The rules are drawn to the same edge, so a wider column means moving both.
constexpr int kRightEdge = 10845;

void pageHeader(Band& band) {
    SituationRow row = situationPageHeader(band, kRightEdge);
    row.label("lblDataInreg", "Data doc.", 28, 879, Qt::AlignHCenter, true);
    row.label("lblNDocPrimar", "Nr. Doc. ", 964, 907, Qt::AlignHCenter, true);
    row.label("Label2", "Doc. Op.", 2296, 765, Qt::AlignLeft, true);
    row.label("Label1", "Scad.", 3373, 885, Qt::AlignHCenter, true);
    row.label("Label5", "Explicatie", 4450, 1440, Qt::AlignLeft, true);
    row.label("Label3", "Cont", 6066, 450, Qt::AlignLeft, true);
    row.label("lblDebit", "Debit", 6633, 1785, Qt::AlignHCenter, true);
    row.label("lblMarc", " M", 8419, 255, Qt::AlignHCenter, true);
    row.label("lblCredit", "Credit", 8731, 1785, Qt::AlignHCenter, true);
    row.label("Label4", "CS", 10573, 255, Qt::AlignLeft, true);
}

void groupHeader(Band& band) {
    SituationRow{band, kLabelTop}.label("lblTert", "TERT:", 57, 1190, Qt::AlignLeft, true);
    SituationRow{band, kFieldTop}.field("txtTert", "NUME", 1361, 6435, Qt::AlignLeft, true);
}

void detail(Band& band) {
    band.name = QStringLiteral("Section1");
    band.height = 285;
    SituationRow row{band, kFieldTop};
    row.field("txtDataInr", "DATAINR", 0, 850, Qt::AlignHCenter).mask =
        QStringLiteral("dd/MM/yyyy");
    row.field("txtNrDocPrimar", "DOC", 907, 1260);
    row.field("txtDocExplicatie", "DOCEXPLICATIE", 2154, 1185);
    row.field("txtDataScad", "DATASCAD", 3317, 1020, Qt::AlignHCenter);
    row.field("TxtEXPL", "EXPL", 4309, 1710).canGrow = true;
    row.field("txtCont", "CONT", 6038, 680);
    // In a currency run the query names the amounts DEVDEBIT and DevCredit, while the three totals
    // keep their names.
    row.amount("txtDebit", "DEBIT", 6775, 1565);
    row.field("txtMarca", "LITM", 8447, 240, Qt::AlignHCenter);
    row.amount("txtCredit", "CREDIT", 8787, 1710);
    row.field("txtCodSucursala", "CodSucursala", 10545, 300, Qt::AlignHCenter);
}

void groupFooter(Band& band) {
    band.addLine(QStringLiteral("LineGroup"), 0, 0, kRightEdge, 0);
    SituationRow fields{band, kFieldTop};
    SituationRow labels{band, kLabelTop};
    fields.field("txtTertT", "NUME", 28, 2775, Qt::AlignLeft, true);
    labels.label("lblSold", "SOLD", 3005, 840, Qt::AlignLeft, true);
    // The balance has no column in the lines, so it takes the free space left of the debit, from
    // 3855 to 5790, with the debit starting at 6690.
    fields.amount("txtTotalSold", "TOTALSOLD", 3855, 1935, true);
    fields.amount("txtTotalDebit", "TOTALDEBIT", 6690, 1710, true);
    fields.amount("txtTotalCredit", "TOTALCREDIT", 8787, 1740, true);
}

void pageFooter(Band& band) {
    band.addLine(QStringLiteral("LinePage"), 0, 15, kRightEdge, 0);
    platform::report::pageNumberFooter(
        band, 360,
        platform::report::pageNumbersInRow(60, kSituationRow, 60, 3600, 8323,
                                           {600, 300, 100, 500}));
}

void reportFooter(Band& band) {
    SituationRow row = situationReportFooter(band, kRightEdge, kTotalTop, 57, 2160);
    // The places and widths repeat the numbers of groupFooter, so a change there has to be made
    // here too, or the grand totals leave the partners' columns.
    row.total("fncTotalSold", "TOTALSOLD", 3855, 1935);
    row.total("fncTotalDebit", "TOTALDEBIT", 6690, 1710);
    row.total("fncTotalCredit", "TOTALCREDIT", 8787, 1740);
}

}  // namespace

platform::report::ReportDefinition DataRep_Scadentar(const SituationReportSettings& settings) {
    platform::report::ReportDefinition report;
    situationReportHeader(report.reportHeader(), {.height = 1200,
                                                  .company = {0, 4140},
                                                  .issuedLeft = 7880,
                                                  .title = {0, 380},
                                                  .context = {0, 840, 7185}});
    pageHeader(report.pageHeader());
    report.addGroup(QStringLiteral("Section6"), 300, QStringLiteral("Section7"), 330);
    groupHeader(report.groupHeader(0));
    detail(report.detail());
    groupFooter(report.groupFooter(0));
    pageFooter(report.pageFooter());
    reportFooter(report.reportFooter());
    applySituationRun(report, settings);
    if (!settings.details) {
        // What remains is one footer row per partner with its name, balance, debit and credit. The
        // page header goes because it captions the columns of the lines, and the group header
        // because the footer prints the name again.
        report.detail().visible = false;
        report.pageHeader().visible = false;
        report.groupHeader(0).visible = false;
    }
    return report;
}

}  // namespace settlement
