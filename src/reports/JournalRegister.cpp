/*
 * Produces the monthly summary of journals as a modal preview, and supplies the month,
 * journal-code and page helpers that the detailed register shares. The given day becomes the first
 * and last day of its month, the command RJ runs between them, and its rows feed a layout built
 * anew for that run. The layout finds its columns by name, so COD, TITLU, TDEBIT and TCREDIT have
 * to match what the command returns.
 */
#include "reports/JournalRegister.h"

#include <QPageSize>
#include <memory>

#include "controls/AfiseazaMesaj.h"
#include "data/Formats.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/report/ReportEngine.h"
#include "reports/BalanceRequest.h"
#include "reports/RegisterLayout.h"

namespace reports {

using platform::report::Band;
using platform::report::ReportDefinition;
using namespace layout;

namespace {

// The column rules of the register's table, in twips from the left.
constexpr int kRules[] = {120, 915, 3405, 5115, 6795};

}  // namespace

QDate firstDay(const QDate& month) { return QDate(month.year(), month.month(), 1); }

// Goes to the first of the next month and steps back one day, so month lengths and leap years need
// no table: 10 February 2024 leads to 1 February, then 1 March, then 29 February.
QDate lastDay(const QDate& month) { return firstDay(month).addMonths(1).addDays(-1); }

QString monthTitle(const QDate& month) {
    return data::NumeLuna(month.month()) + QLatin1Char(' ') + QString::number(month.year());
}

// "12-Casa" gives "12" and "A-B-C" gives "A". Empty text stays empty, which the detailed queries
// take as no filter on the journal.
QString journalCode(const QString& boxText) { return boxText.section(QLatin1Char('-'), 0, 0); }

// An empty result means the text is accepted. The detailed register reads the text with the same
// groupingLength, so the length checked here is the length its query gets.
QString prefixLengthRefusal(const QString& text) {
    if (groupingLength(text) >= 1) return {};
    return QStringLiteral("Trebuie sa introduceti o valoare numerica");
}

// The margins are in points, the default unit of QPageLayout, so 72 is one inch. A4 is about 595
// points wide, which leaves some 451 points, or 9020 twips, for a table.
QPageLayout registerPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(72, 72, 72, 72));
}

ReportDefinition journalRegisterReport(const QDate& month) {
    ReportDefinition report;
    Band& header = band(report.reportHeader(), QStringLiteral("Section4"), 1335);
    // The date ends where the table ends, wide enough for the longest month name.
    header.addLabel(QStringLiteral("Label9"), QStringLiteral("%D"), 4795, 0, 2000, 240).alignment =
        Qt::AlignRight;
    title(centred(header.addLabel(QStringLiteral("Label1"), QStringLiteral("REGISTRU  JURNALE"),
                                  1695, 315, 3405, 330)));
    platform::report::Control& period =
        header.addLabel(QStringLiteral("lblLuna"), QStringLiteral("Luna ") + monthTitle(month),
                        2655, 705, 2790, 285);
    period.alignment = Qt::AlignHCenter;
    period.font.bold = true;

    Band& columns = band(report.pageHeader(), QStringLiteral("Section2"), 315);
    columns.addLabel(QStringLiteral("Label2"), QStringLiteral("Cod"), 255, 40, 570, 240);
    centred(columns.addLabel(QStringLiteral("Label4"), QStringLiteral("Denumire"), 1134, 40, 2265,
                             240));
    centred(columns.addLabel(QStringLiteral("Label5"), QStringLiteral("Total DEBIT"), 3402, 40,
                             1440, 240));
    centred(columns.addLabel(QStringLiteral("Label6"), QStringLiteral("Total CREDIT"), 5102, 40,
                             1701, 240));
    // The vertical rules are as tall as their band, here 315, so that header, rows and total join
    // into one table. A new band height has to be repeated in its rules.
    for (const int left : kRules) rule(columns, left, 0, 0, 315);
    rule(columns, 120, 0, 6660, 0);
    rule(columns, 120, 285, 6660, 0);

    Band& detail = band(report.detail(), QStringLiteral("Section1"), 300);
    detail.addField(QStringLiteral("Text1"), QStringLiteral("COD"), 210, 40, 570, 240);
    // The title wraps within its column rather than being cut off.
    detail.addField(QStringLiteral("Text2"), QStringLiteral("TITLU"), 1134, 40, 2190, 240).canGrow =
        true;
    amount(detail.addField(QStringLiteral("Text3"), QStringLiteral("TDEBIT"), 3615, 40, 1440, 240));
    amount(
        detail.addField(QStringLiteral("Text4"), QStringLiteral("TCREDIT"), 5310, 40, 1440, 240));
    for (const int left : kRules) rule(detail, left, 0, 0, 300);
    rule(detail, 120, 285, 6660, 0);

    Band& pageFooter = band(report.pageFooter(), QStringLiteral("Section3"), 300);
    layout::pageFooter(pageFooter, "Label7", 135, 2265, QStringLiteral("Pagina"),
                       {"Label10", 5400, "Label8", 5985, "Label13", 6300, "Label12", 6645}, 30);

    Band& total = band(report.reportFooter(), QStringLiteral("Section5"), 345);
    total.addLabel(QStringLiteral("Label11"), QStringLiteral("TOTAL LUNA"), 390, 40, 1440, 240)
        .font.bold = true;
    // The level is 0 because the rows reach the report without a grouping; accountsReport, whose
    // rows lie under a group, sums at level 1.
    amount(total.addSum(QStringLiteral("Function1"), QStringLiteral("TDEBIT"), 0, 3615, 40, 1440,
                        240));
    amount(total.addSum(QStringLiteral("Function2"), QStringLiteral("TCREDIT"), 0, 5310, 40, 1440,
                        240));
    // The rule at 915 is left out because the caption runs from 390 to 1830 and would be crossed
    // by it.
    for (const int left : {120, 3405, 5115, 6795}) rule(total, left, 0, 0, 345);
    rule(total, 120, 330, 6660, 0);
    return report;
}

void showJournalRegister(data::DataEnv& env, const QDate& month) {
    const QDate first = firstDay(month);
    const QDate last = lastDay(month);
    env.run(QStringLiteral("RJ"), {first, last});
    // The result is closed at once, so that the next run may open it again.
    platform::db::Recordset& result = env.rs(QStringLiteral("RJ"));
    // The clone is taken while the result is still open, since the report reads its rows from the
    // clone after the close.
    const auto rows = std::make_shared<platform::db::Recordset>(result.clone());
    result.close();
    if (rows->recordCount() == 0) {
        controls::AfiseazaMesaj(QStringLiteral("Nu exista inregistrari in perioada ") +
                                platform::formatDate(first) + QStringLiteral(" - ") +
                                platform::formatDate(last));
        return;
    }
    ReportDefinition report = journalRegisterReport(month);
    platform::Dialogs::instance().preview(platform::report::reportPreview(
        platform::report::generate(report, platform::report::ReportData(rows)),
        QStringLiteral("Registru Jurnal"), registerPageLayout()));
}

}  // namespace reports
