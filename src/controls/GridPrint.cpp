/*
 * Prints a grid by asking for the page first and then handing the modal preview a callback that
 * lays the grid out for whatever page layout it is given.
 */
#include "controls/GridPrint.h"

#include <memory>

#include "controls/GridPrintLayout.h"
#include "platform/Dialogs.h"

namespace controls {

namespace {

// The preview's caption followed by which rows are printed and how many.
QString previewCaption(const QString& caption, bool selectedRowsOnly, std::size_t rowCount) {
    QString rows = selectedRowsOnly ? QStringLiteral("Randuri selectate: ")
                                    : QStringLiteral("Toate randurile: ");
    rows += QString::number(rowCount);
    // For 12 selected rows under the caption "Clienti" this gives "Clienti - Randuri selectate:
    // 12"; an empty caption drops the separator too.
    return caption.isEmpty() ? rows : caption + QStringLiteral(" - ") + rows;
}

}  // namespace

void printGrid(const GridSnapshot& grid, const GridPrintSettings& settings) {
    platform::Dialogs& dialogs = platform::Dialogs::instance();
    platform::report::Preview preview;
    preview.caption =
        previewCaption(settings.previewCaption, settings.selectedRowsOnly, grid.rows.size());
    preview.pageLayout = gridPageLayout(grid, settings);
    if (const auto chosen = dialogs.pageSetup(preview.pageLayout)) preview.pageLayout = *chosen;
    // The callback owns copies of the grid and settings, so it does not rely on the caller's
    // references; copying the callback shares the rows.
    preview.layout = [grid = std::make_shared<const GridSnapshot>(grid), settings](
                         const QPageLayout& layout) { return layoutGrid(*grid, settings, layout); };
    dialogs.preview(preview);
}

}  // namespace controls
