#pragma once

#include <QString>

#include "controls/GridPrintSettings.h"
#include "platform/Error.h"

namespace reports {

// The files of the balance grid in the program folder: the column widths of the 4-column balance
// (`amountColumnsLayout` 1) in cols4.ini, of the 8-column one in cols.ini, shared by every balance
// kind of that layout.
QString balanceWidthFile(int amountColumnsLayout);

// The page header: the company name, a blank and the period on the left, the title in capitals
// in the centre.
QString balancePageHeader(const QString& company, const QString& period, const QString& title);

// The heading of the balance's HTML copy: the title in capitals, the company and the period.
controls::ListingHeading balanceHeading(const QString& company, const QString& period,
                                        const QString& title);

// The print of a balance grid: landscape, margins of 300 twips, the headings on every page on up
// to two lines, as the grid shows them, the page header bold in 10 points and the program's page
// footer.
controls::GridPrintSettings balancePrintSettings(const QString& company, const QString& period,
                                                 const QString& title);

// The message of a print that failed.
QString balancePrintErrorReport(const platform::Error& error);

}  // namespace reports
