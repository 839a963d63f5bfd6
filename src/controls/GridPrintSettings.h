#pragma once

#include <QPageLayout>
#include <QString>
#include <optional>
#include <vector>

#include "controls/ListingHeading.h"
#include "platform/report/EditedBy.h"

namespace controls {

// How a grid is printed. In the page header and footer texts "\t" (a backslash and a t) starts
// the next of the left, centre and right sections, "\p" stands for the page number and "\P"
// for the page count.
struct GridPrintSettings {
    // The footer every listing of the program shares.
    static inline const QString kFooter =
        platform::report::kEditedBy + QStringLiteral("\\t\\tPagina: \\p / \\P");

    // Page margins in twips (1440 to the inch).
    int marginTop = 720;
    int marginBottom = 720;
    int marginLeft = 720;
    int marginRight = 720;
    QString pageHeader;
    bool headerBold = false;
    double headerPointSize = 8.25;
    QString pageFooter = kFooter;
    bool headingsOnEveryPage = false;  // otherwise on the first page only
    // The column headings wrap at blanks onto up to this many lines; 1: one line, cut to fit.
    int headingLines = 1;
    // Printed above the table on the first page only, the heading over the caption; empty: none.
    ListingHeading heading;
    QString caption;
    // None: upright, or landscape for a grid too wide to read on an upright page.
    std::optional<QPageLayout::Orientation> orientation;
    // The model's columns that lead every band of a grid printed in column bands, so that each
    // band reads on its own; none: the first column shown.
    std::vector<int> keyColumns;
    QString previewCaption;
    bool selectedRowsOnly = false;
};

}  // namespace controls
