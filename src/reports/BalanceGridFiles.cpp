/*
 * Supplies what a balance grid needs around its rows: the file of its column widths, the page
 * header and print settings, the heading of the HTML copy and the text of a print error.
 */
#include "reports/BalanceGridFiles.h"

#include "platform/Files.h"
#include "platform/RoText.h"

namespace reports {

QString balanceWidthFile(int amountColumnsLayout) {
    return platform::files::findNoCase(
        platform::files::programFolder(),
        amountColumnsLayout == 1 ? QStringLiteral("cols4.ini") : QStringLiteral("cols.ini"));
}

QString balancePageHeader(const QString& company, const QString& period, const QString& title) {
    // The separators are a backslash and a letter t, two characters and not a tab: "ABC",
    // "01.2024" and "Balanta" give ABC 01.2024\tBALANTA\t.
    return company + QLatin1Char(' ') + period + QStringLiteral("\\t") + platform::roUpper(title) +
           QStringLiteral("\\t");
}

controls::ListingHeading balanceHeading(const QString& company, const QString& period,
                                        const QString& title) {
    return {platform::roUpper(title), company, period};
}

controls::GridPrintSettings balancePrintSettings(const QString& company, const QString& period,
                                                 const QString& title) {
    controls::GridPrintSettings settings;
    settings.orientation = QPageLayout::Landscape;
    // In twips: 300 of 1440 to the inch, about 5 mm on each side.
    settings.marginTop = settings.marginBottom = settings.marginLeft = settings.marginRight = 300;
    settings.headingsOnEveryPage = true;
    settings.headingLines = 2;
    settings.pageHeader = balancePageHeader(company, period, title);
    settings.headerBold = true;
    settings.headerPointSize = 10;
    return settings;
}

QString balancePrintErrorReport(const platform::Error& error) {
    // The procedure, form and line number are fixed text; only the error's own text varies.
    return QStringLiteral("Eroare ") + platform::errorText(error) +
           QStringLiteral(" in procedura mnuPrintare_Click din Form  - frmBalantaTDB Linia: 0");
}

}  // namespace reports
