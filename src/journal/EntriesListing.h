#pragma once

#include <QMap>
#include <QString>
#include <vector>

#include "controls/GridPrintSettings.h"
#include "controls/PagedQueryModel.h"

// The listing of the rows selected in the entries browser: printed, and copied as HTML.
namespace journal {

// "R A P O R T " and, for a condition, "    CONDITII: " with every " AND " of it read " SI ".
QString listingHeader(const QString& condition);

// The columns of entryColumns() that tell a line apart on every band of a wide listing: Ndi,
// Nr. crt., Data document and Cont.
inline const std::vector<int> kListingKeyColumns{0, 1, 3, 6};

// Margins of 300 twips, the header in bold, the company over the table, headings on every page,
// the preview "R A P O R T" maximised; the selected rows only, each band of columns led by
// kListingKeyColumns.
controls::GridPrintSettings listingSettings(const QString& condition, const QString& company);

// The footer texts of the amount columns over these rows of the model, an empty amount
// counting as 0: column -> total.
QMap<int, QString> rowTotals(const controls::PagedQueryModel& model, const std::vector<int>& rows);

}  // namespace journal
