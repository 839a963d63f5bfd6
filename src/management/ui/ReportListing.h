#pragma once

#include <QString>
#include <functional>

#include "controls/ui/GridPrinting.h"

class QComboBox;
class QWidget;

namespace controls {
class GridView;
}

// What the management report windows share: the look of their grid and the listing of its
// selected rows.
namespace management::ui {

// The headings and the footer strip as the screen shows them (bold light text on the desktop
// colour) or as the print is made (bold black on white).
void setGridLook(controls::GridView& grid, bool print);

// A listing headed by `heading` (its title also the preview's caption): headings on every page,
// the program's footer, the preview maximised, the selected rows only.
controls::GridPrintSettings listingSettings(const controls::ListingHeading& heading);

// The heading's period line of a management report: `period`, then the currency the amounts are
// shown in, the chosen code of `currency` or "lei".
QString periodAndCurrency(const QString& period, const QComboBox& currency);

// The grid's rows (the selected ones only when the settings say so) previewed in print look
// (`beforePrint` run first), then copied under the settings' heading to the file the user
// chooses, `fileName` proposed (data::saveListingHtml). The window is minimised meanwhile and
// comes back maximised whether the listing ended or failed; a failure is reported under
// cmdListare_Click of the window.
void listGrid(QWidget& window, controls::GridView& grid,
              const controls::GridPrintSettings& settings, const QString& fileName,
              const std::function<void()>& beforePrint = {});

}  // namespace management::ui
