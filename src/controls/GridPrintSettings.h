#pragma once

#include <QPageLayout>
#include <QString>

namespace controls {

// How a grid is printed. In the page header and footer texts "\t" (a backslash and a t) starts
// the next of the left, centre and right sections, "\p" stands for the page number and "\P"
// for the page count.
struct GridPrintSettings {
    // Page margins in twips (1440 to the inch).
    int marginTop = 720;
    int marginBottom = 720;
    int marginLeft = 720;
    int marginRight = 720;
    QString pageHeader;
    bool headerBold = false;
    double headerPointSize = 8.25;
    QString pageFooter;
    bool headingsOnEveryPage = false;  // otherwise on the first page only
    bool footersOnEveryPage = false;   // otherwise on the last page only
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QString previewCaption;
    bool previewMaximized = false;
    bool selectedRowsOnly = false;
};

}  // namespace controls
