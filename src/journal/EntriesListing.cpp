/*
 * Prepares the listing of the selected rows: the heading text, the print settings that carry it,
 * and the totals under the amount columns. The functions keep no state, and rowTotals reads its
 * amounts through the model.
 */
#include "journal/EntriesListing.h"

#include "data/DatabaseAccess.h"
#include "journal/EntriesQuery.h"
#include "platform/Format.h"

namespace journal {

QString listingHeader(const QString& condition) {
    // The replacement works on a copy, so the caller's condition stays SQL: CONT = '401' AND DEBIT
    // > 5 is printed as CONT = '401' SI DEBIT > 5.
    QString header = QStringLiteral("R A P O R T ");
    if (!condition.isEmpty())
        header += QStringLiteral("    CONDITII: ") +
                  QString(condition).replace(QStringLiteral(" AND "), QStringLiteral(" SI "));
    return header;
}

controls::GridPrintSettings listingSettings(const QString& condition, const QString& company) {
    controls::GridPrintSettings settings;
    settings.heading.company = company;
    settings.marginTop = settings.marginBottom = settings.marginLeft = settings.marginRight = 300;
    settings.pageHeader = listingHeader(condition);
    settings.headerBold = true;
    settings.headingsOnEveryPage = true;
    settings.previewCaption = QStringLiteral("R A P O R T");
    settings.selectedRowsOnly = true;
    settings.keyColumns = kListingKeyColumns;
    return settings;
}

QMap<int, QString> rowTotals(const controls::PagedQueryModel& model, const std::vector<int>& rows) {
    QMap<int, QString> totals;
    // Amounts are added unrounded and formatted once per column; with no rows, the amount columns
    // still get the text of 0.
    for (const int column : kAmountColumns) {
        double total = 0;
        for (const int row : rows) total += data::Nz(model.value(row, column)).toDouble();
        totals.insert(column, platform::Format(total, QStringLiteral("Standard")));
    }
    return totals;
}

}  // namespace journal
