#pragma once

#include <QString>

#include "controls/GridHtml.h"

// The HTML copy of a listing, written where the user chooses.
namespace data {

// The save dialog, proposing `fileName` in the databases folder (the home folder when there is
// none), then the grid written there as HTML (controls::writeGridHtml). A file that exists is
// replaced only when the user agrees; a copy appended to it loses nothing and is not asked about.
// Nothing is written when the user cancels or keeps the file; a file that cannot be written
// raises error 75 to the caller.
void saveListingHtml(const controls::GridSnapshot& grid, const QString& fileName,
                     controls::HtmlWrite mode = controls::HtmlWrite::Replace,
                     const controls::ListingHeading& heading = {});

}  // namespace data
