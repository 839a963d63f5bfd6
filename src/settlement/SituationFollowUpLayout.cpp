/*
 * Lays out a report with two nested groups as a set of bands, each filled by its own helper. The
 * groups are added before their bands are filled, since those bands are reached by number: group 0
 * is the partner, group 1 the reference. One set of column constants places the amounts in the
 * lines and in the totals, which keeps the figures aligned from detail to grand total. The run's
 * settings are applied last, over the finished bands.
 */
#include "platform/report/PageNumbers.h"
#include "settlement/SituationReport.h"
#include "settlement/SituationReportParts.h"

// The invoice follow-up's design: per partner its references, per reference its lines, totals
// under each. Its columns and places are its own, not the partner situation's.
namespace settlement {

namespace {

using platform::report::Band;

constexpr int kRightEdge = 9900;
constexpr int kTop = 30;  // of every row but the report header's and footer's
constexpr int kAmountWidth = 1600;
// The columns must not overlap: debit runs from 4125 to 5725, LITM from 5895 to 6135, credit from
// 6165 to 7765 and balance from 8010 to 9610, inside the right edge of 9900.
constexpr int kDebit = 4125;
constexpr int kCredit = 6165;
constexpr int kBalance = 8010;

void pageHeader(Band& band) {
    SituationRow row = situationPageHeader(band, kRightEdge);
    row.label("lblNDocPrimar", "Nr. Doc. Primar", 135, 1300, Qt::AlignHCenter, true);
    row.label("lblDataInreg", "Data emiterii", 1470, 1300, Qt::AlignHCenter, true);
    row.label("Label1", "Data scadenta", 2790, 1300, Qt::AlignHCenter, true);
    // Debit and Credit captions follow the column constants, but those of M and Sold cumulat are
    // fixed numbers and must be moved by hand when the columns move.
    row.label("lblDebit", "Debit", kDebit + 75, kAmountWidth, Qt::AlignHCenter, true);
    row.label("lblMarc", " M", 5880, 285, Qt::AlignHCenter, true);
    row.label("lblCredit", "Credit", kCredit, kAmountWidth, Qt::AlignHCenter, true);
    row.label("Label2", "Sold cumulat", 7950, 1700, Qt::AlignHCenter, true);
}

void partnerHeader(Band& band) {
    SituationRow row{band, kTop};
    row.label("lblTert", "TERT:", 105, 1080, Qt::AlignLeft, true);
    row.field("txtTert", "NUME", 1215, 6600, Qt::AlignLeft, true);
}

void detail(Band& band) {
    band.name = QStringLiteral("Section1");
    band.height = 330;
    SituationRow row{band, kTop};
    row.field("txtNrDocPrimar", "DOC", 105, 1300);
    row.field("txtDataInr", "DATAINR", 1470, 1300, Qt::AlignHCenter).mask =
        QStringLiteral("dd/MM/yyyy");
    row.field("txtDataScad", "DATASCAD", 2790, 1300, Qt::AlignHCenter).mask =
        QStringLiteral("dd/MM/yyyy");
    // In a currency run the query names these columns DEVDEBIT and DEVCREDIT, while the totals are
    // Debitul and Creditul in both cases.
    row.amount("txtDebit", "DEBIT", kDebit, kAmountWidth);
    row.field("txtLITM", "LITM", 5895, 240, Qt::AlignHCenter);
    row.amount("txtCredit", "CREDIT", kCredit, kAmountWidth);
}

// The bold debit, credit and balance of a reference or a partner.
void amounts(SituationRow& row, const char* debit, const char* credit, const char* balance) {
    row.amount(debit, "Debitul", kDebit, kAmountWidth, true);
    row.amount(credit, "Creditul", kCredit, kAmountWidth, true);
    row.amount(balance, "Sold", kBalance, kAmountWidth, true);
}

// The reference's header has height 0 and no content, so its Marca is printed only here, under its
// lines.
void referenceFooter(Band& band) {
    SituationRow row{band, kTop};
    row.label("Label5", "TOTAL  ", 75, 1050, Qt::AlignLeft, true);
    row.field("txtMarca", "Marca", 1155, 2900, Qt::AlignLeft, true);
    amounts(row, "Text1", "Text2", "Text3");
}

void partnerFooter(Band& band) {
    band.addLine(QStringLiteral("LinePartner"), 0, 0, kRightEdge, 0);
    SituationRow row{band, kTop};
    row.label("Label4", "TOTAL ", 75, 1100, Qt::AlignLeft, true);
    row.field("Text7", "NUME", 1215, 2850, Qt::AlignLeft, true);
    amounts(row, "Text4", "Text5", "Text6");
}

void reportFooter(Band& band) {
    SituationRow row = situationReportFooter(band, kRightEdge, 60, 60, 3900);
    row.total("fncTotalDebit", "Debitul", kDebit, kAmountWidth);
    row.total("fncTotalCredit", "Creditul", kCredit, kAmountWidth);
    row.total("fncTotalSold", "Sold", kBalance, kAmountWidth);
}

}  // namespace

platform::report::ReportDefinition DataRepUrmarireFacturi(const SituationReportSettings& settings) {
    platform::report::ReportDefinition report;
    situationReportHeader(report.reportHeader(), {.height = 1110,
                                                  .company = {30, 5000},
                                                  .issuedLeft = 8355,
                                                  .title = {330, 330},
                                                  .context = {795, 780, 8000}});
    pageHeader(report.pageHeader());
    // The groups follow the nesting of the data: partners outside, kFollowUpReferences inside
    // them, and kFollowUpLines as the detail.
    report.addGroup(QStringLiteral("Section6"), 330, QStringLiteral("Section7"), 315);
    report.addGroup(QStringLiteral("Section8"), 0, QStringLiteral("Section9"), 315);
    partnerHeader(report.groupHeader(0));
    detail(report.detail());
    referenceFooter(report.groupFooter(1));
    partnerFooter(report.groupFooter(0));
    platform::report::pageNumberFooter(
        report.pageFooter(), 330,
        platform::report::pageNumbersInRow(45, kSituationRow, 45, 3600, 8310,
                                           {570, 390, 195, 435}));
    reportFooter(report.reportFooter());
    applySituationRun(report, settings);
    return report;
}

}  // namespace settlement
