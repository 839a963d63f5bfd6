#pragma once

#include <QString>
#include <functional>

#include "controls/ui/GridPrinting.h"

class QWidget;

namespace controls {
class GridView;
}

// What the management report windows share: the look of their grid and button strip, and the
// listing of the grid's selected rows.
namespace management::ui {

// The headings and the footer strip as the screen shows them (bold light text on the desktop
// colour) or as the print is made (bold black on white).
void setGridLook(controls::GridView& grid, bool print);

// The button strip's background, the desktop colour.
void setButtonStripLook(QWidget& strip);

// A listing under `title`, bold, as page header and preview caption: headings on every page,
// "Editat de Tavelo Dureska" and the page number in the footer, the preview maximised, the
// selected rows only.
controls::GridPrintSettings listingSettings(const QString& title);

// The grid's selected rows previewed in print look (`beforePrint` run first), then copied to
// `fileName` in the program folder in place of the last copy, whatever its letter case. The
// window is minimised meanwhile and comes back maximised whether the listing ended or failed; a
// failure is reported under cmdListare_Click of the window.
void listGrid(QWidget& window, controls::GridView& grid,
              const controls::GridPrintSettings& settings, const QString& fileName,
              const std::function<void()>& beforePrint = {});

}  // namespace management::ui
