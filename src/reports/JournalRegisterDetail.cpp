/*
 * Breaks a month's journals down by account and previews the result. The request's corresponding
 * flag picks one of two pairs of query and layout: account sums grouped by journal title, or a
 * journal's own account with the other accounts under it. The query supplies the rows, the layout
 * names their columns and levels, and the report engine joins the two. A column renamed or moved
 * to another level in a query therefore needs the same change in its layout.
 */
#include "reports/JournalRegisterDetail.h"

#include "controls/AfiseazaMesaj.h"
#include "platform/Dialogs.h"
#include "platform/report/ReportEngine.h"
#include "reports/BalanceRequest.h"
#include "reports/JournalRegisterQueries.h"
#include "reports/RegisterLayout.h"

namespace reports {

using platform::report::Band;
using platform::report::Control;
using platform::report::ReportDefinition;
using namespace layout;

namespace {

const QString kChapter = QStringLiteral("CentralizatorJurnaleDetaliiCont");

Control& monthLabel(Band& header, const QDate& month, int left, int top) {
    Control& label = centred(header.addLabel(QStringLiteral("lblLuna"),
                                             QStringLiteral("LUNA: ") + monthTitle(month), left,
                                             top, 3285, 285));
    label.font.bold = true;
    return label;
}

// The columns of the corresponding-accounts table, in twips from the left.
constexpr int kColumnRules[] = {397, 1701, 3997, 6491, 7937};
// Spans the first column rule to the last, 7540 twips. The horizontal rules take this width, so it
// has to change together with the outer values of kColumnRules.
constexpr int kTableWidth = 7937 - 397;

}  // namespace

// One group per journal title, with one detail row per account prefix. The group header can show
// Jurnal because that column is the key by which accountsQuery has its rows grouped.
ReportDefinition accountsReport(const QDate& month) {
    ReportDefinition report;
    Band& header = band(report.reportHeader(), QStringLiteral("ReportHeader"), 1110);
    title(centred(header.addLabel(QStringLiteral("Label5"), QStringLiteral("Registru Jurnale"),
                                  1770, 135, 3285, 330)));
    centred(header.addLabel(QStringLiteral("Label6"), QStringLiteral("Detaliat pe Conturi"), 1770,
                            525, 3285, 240));
    monthLabel(header, month, 1770, 795);

    report.pageHeader().name = QStringLiteral("PageHeader");

    Band& journal =
        report.addGroup(QStringLiteral("Section1"), 690, QStringLiteral("Section2"), 270);
    journal.addLabel(QStringLiteral("Label4"), QStringLiteral("JURNAL:"), 735, 120, 915, 240)
        .font.bold = true;
    Control& name = journal.addField(QStringLiteral("txtJurnal"), QStringLiteral("Jurnal"), 1680,
                                     120, 3255, 240);
    name.font.bold = true;
    name.canGrow = true;
    journal.addLabel(QStringLiteral("Label1"), QStringLiteral("Cont"), 735, 420, 1905, 240);
    journal.addLabel(QStringLiteral("Label2"), QStringLiteral("Debit"), 2640, 420, 1920, 240)
        .alignment = Qt::AlignRight;
    journal.addLabel(QStringLiteral("Label3"), QStringLiteral("Credit"), 4620, 420, 2070, 240)
        .alignment = Qt::AlignRight;
    rule(journal, 750, 675, 5955, 0);

    Band& detail = band(report.detail(), kChapter + QStringLiteral("_Detail"), 285);
    detail.addField(QStringLiteral("txtCont"), QStringLiteral("Contul"), 735, 20, 1905, 240);
    amount(detail.addField(QStringLiteral("txtDebit"), QStringLiteral("Debitul"), 2640, 20, 1920,
                           240));
    amount(detail.addField(QStringLiteral("txtCredit"), QStringLiteral("Creditul"), 4590, 20, 2070,
                           240));
    rule(detail, 750, 280, 5955, 0);
    // rule returns nothing, so the line just drawn is reached as the band's last control. A
    // control added between these two statements would turn grey in its place.
    detail.controls.back().foreColor = Qt::gray;

    Band& total = report.groupFooter(0);
    total.addLabel(QStringLiteral("Label8"), QStringLiteral("TOTAL:"), 1830, 10, 705, 240)
        .font.bold = true;
    // The 1 is the level of the summed rows, not of the band: the grand total in the report footer
    // passes 1 as well. The band settles the extent, one journal here and the whole report there.
    amount(total.addSum(QStringLiteral("txtTDebit"), QStringLiteral("Debitul"), 1, 2640, 10, 1920,
                        240))
        .font.bold = true;
    amount(total.addSum(QStringLiteral("txtTCredit"), QStringLiteral("Creditul"), 1, 4590, 10, 2070,
                        240))
        .font.bold = true;
    rule(total, 750, 265, 5955, 0);

    Band& pageFooter = band(report.pageFooter(), QStringLiteral("PageFooter"), 315);
    // The layout:: prefix is needed because the local band pageFooter hides the function of the
    // same name.
    layout::pageFooter(pageFooter, "Label9", 60, 2130, QStringLiteral("Pagina:"),
                       {"Label10", 5715, "Label11", 6285, "Label13", 6720, "Label12", 6885}, 40);
    // Found by the name passed in the call above. The page number's box runs from 6285 to the
    // slash at 6720, so right alignment puts the digits next to the slash.
    pageFooter.control(QStringLiteral("Label11")).alignment = Qt::AlignRight;

    Band& grand = band(report.reportFooter(), QStringLiteral("ReportFooter"), 405);
    grand.addLabel(QStringLiteral("Label7"), QStringLiteral("Total General:"), 1290, 80, 1290, 240)
        .font.bold = true;
    amount(grand.addSum(QStringLiteral("txtTotDebit"), QStringLiteral("Debitul"), 1, 2640, 80, 1920,
                        240))
        .font.bold = true;
    amount(grand.addSum(QStringLiteral("txtTotCredit"), QStringLiteral("Creditul"), 1, 4590, 80,
                        2070, 240))
        .font.bold = true;
    return report;
}

// The group header prints the parent row, a journal's own account, and the detail prints the child
// rows related to it. Both levels have columns called Debit and Credit, with different contents:
// sums in the parent, an account prefix or empty text in the child.
ReportDefinition correspondingReport(const QDate& month) {
    ReportDefinition report;
    Band& header = band(report.reportHeader(), QStringLiteral("ReportHeader"), 900);
    title(centred(header.addLabel(QStringLiteral("Label5"), QStringLiteral("Centralizator Jurnal"),
                                  2268, 0, 3285, 330)));
    monthLabel(header, month, 2268, 567);

    report.pageHeader().name = QStringLiteral("Section2");

    Band& journal =
        report.addGroup(QStringLiteral("Section6"), 2130, QStringLiteral("Section7"), 0);
    journal.addRectangle(QStringLiteral("Shape1"), 397, 170, kTableWidth, 680);
    journal.addLabel(QStringLiteral("Label10"), QStringLiteral("JURNAL"), 567, 340, 825, 240)
        .font.bold = true;
    Control& name = journal.addField(QStringLiteral("txtJurnalTitlu"), QStringLiteral("Titlu"),
                                     1446, 340, 3656, 240);
    name.font.bold = true;
    name.canGrow = true;
    rule(journal, 397, 850, kTableWidth, 0);
    journal.addLabel(QStringLiteral("Label11"), QStringLiteral("CONT"), 595, 992, 1049, 240);
    centred(
        journal.addLabel(QStringLiteral("Label4"), QStringLiteral("DEBIT"), 1843, 992, 2040, 240));
    centred(
        journal.addLabel(QStringLiteral("Label7"), QStringLiteral("CREDIT"), 4082, 992, 2040, 240));
    centred(journal.addLabel(QStringLiteral("Label1"), QStringLiteral("Cont\nCorespondent"), 6548,
                             992, 1247, 480));
    rule(journal, 397, 1560, kTableWidth, 0);
    journal.addField(QStringLiteral("Text8"), QStringLiteral("CONT"), 567, 1701, 1049, 240);
    amount(
        journal.addField(QStringLiteral("Text3"), QStringLiteral("Debit"), 1843, 1701, 2040, 240));
    amount(
        journal.addField(QStringLiteral("Text4"), QStringLiteral("Credit"), 4167, 1701, 2040, 240));
    // The rules start at 850, the lower edge of the title box (170 + 680), and end at the band's
    // bottom, 2130, where the detail's rules take over.
    for (const int left : kColumnRules) rule(journal, left, 850, 0, 2130 - 850);
    rule(journal, 397, 2125, kTableWidth, 0);

    Band& detail = band(report.detail(), QStringLiteral("Detail"), 397);
    // A corresponding account's credit stands under "DEBIT" and its debit under "CREDIT", the
    // side on which the journal's account carries it.
    amount(
        detail.addField(QStringLiteral("Text7"), QStringLiteral("Creditu"), 1843, 80, 2040, 240));
    amount(detail.addField(QStringLiteral("Text5"), QStringLiteral("Debitu"), 4167, 80, 2040, 240));
    // This field and the next share one spot. A prefix with debit 0 and credit 500 has an empty
    // Debit text, so Text6 alone shows it; with both sums non-zero the same prefix is printed
    // twice in the same place.
    detail.addField(QStringLiteral("txtContDebit"), QStringLiteral("Debit"), 6633, 80, 1125, 240);
    detail.addField(QStringLiteral("Text6"), QStringLiteral("Credit"), 6633, 80, 1140, 240);
    for (const int left : kColumnRules) rule(detail, left, 0, 0, 397);
    rule(detail, 397, 392, kTableWidth, 0);

    // The group footer was given height 0 and holds just this line, at its top edge, to close the
    // journal's table.
    report.groupFooter(0).addLine(QStringLiteral("Line1"), 397, 0, kTableWidth, 0);

    Band& pageFooter = band(report.pageFooter(), QStringLiteral("Section3"), 420);
    layout::pageFooter(pageFooter, "lblPageMessage", 397, 3600, QStringLiteral("Pagina:"),
                       {"lblPag", 6350, "lblp1", 7059, "lblm", 7314, "lblp2", 7540}, 60);

    Band& signatures = band(report.reportFooter(), QStringLiteral("Section5"), 782);
    signatures.addLabel(QStringLiteral("Label8"), QStringLiteral("VERIFICAT"), 397, 142, 1500, 240);
    signatures.addLabel(QStringLiteral("Label9"), QStringLiteral("CONTABIL SEF"), 397, 397, 1500,
                        240);
    return report;
}

void showDetailedRegister(platform::db::Connection& connection,
                          const JournalRegisterRequest& request) {
    const QString journal = journalCode(request.journal);
    // The length is not checked here; the caller has to have passed the text through
    // prefixLengthRefusal first, as the query uses the number as it comes.
    const int length = groupingLength(request.prefixLength);
    const DetailQuery query = request.corresponding
                                  ? correspondingQuery(request.month, journal, length)
                                  : accountsQuery(request.month, journal, length);
    const platform::report::ReportData rows = reportRows(connection, query);
    // With corresponding accounts the roots are the journals that have lines on their own account,
    // so a month with lines on other accounts alone also ends in this message.
    if (rows.roots().empty()) {
        controls::AfiseazaMesaj(QStringLiteral("Nu exista inregistrari in luna ") +
                                monthTitle(request.month));
        return;
    }
    // Has to follow the same flag as the query: accountsReport reads Contul, Debitul and Creditul,
    // which the corresponding statements do not return.
    ReportDefinition report =
        request.corresponding ? correspondingReport(request.month) : accountsReport(request.month);
    platform::Dialogs::instance().preview(platform::report::reportPreview(
        platform::report::generate(report, rows),
        request.corresponding ? QStringLiteral("Corespondente")
                              : QStringLiteral("Centralizator Jurnal - Detalii Cont"),
        registerPageLayout()));
}

}  // namespace reports
