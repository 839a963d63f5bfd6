/*
 * Fills a fresh settings object for a grid print; the caller's heading goes in whole, and its
 * title serves again as the preview's caption.
 */
#include "settlement/PenaltyListing.h"

namespace settlement {

controls::GridPrintSettings penaltyPrintSettings(const controls::ListingHeading& heading) {
    controls::GridPrintSettings settings;
    settings.heading = heading;
    settings.pageHeader = QStringLiteral("R A P O R T");
    settings.headerBold = true;
    settings.headingsOnEveryPage = true;
    settings.previewCaption = heading.title;
    settings.selectedRowsOnly = true;
    return settings;
}

}  // namespace settlement
