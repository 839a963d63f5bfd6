#include "controls/GridPrint.h"

#include <memory>

#include "controls/GridPrintLayout.h"
#include "platform/Dialogs.h"

namespace controls {

void printGrid(const GridSnapshot& grid, const GridPrintSettings& settings) {
    platform::Dialogs& dialogs = platform::Dialogs::instance();
    platform::report::Preview preview;
    preview.caption = settings.previewCaption;
    preview.maximized = settings.previewMaximized;
    preview.pageLayout = gridPageLayout(settings);
    if (const auto chosen = dialogs.pageSetup(preview.pageLayout)) preview.pageLayout = *chosen;
    preview.layout = [grid = std::make_shared<const GridSnapshot>(grid), settings](
                         const QPageLayout& layout) { return layoutGrid(*grid, settings, layout); };
    dialogs.preview(preview);
}

}  // namespace controls
