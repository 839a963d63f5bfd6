/*
 * Switches a report grid between its screen and print looks and runs the listing of its rows. The
 * listing sets the print look, prints, saves the copy and then restores the screen look; the
 * settings passed in govern both the printed and the saved rows.
 */
#include "management/ui/ReportListing.h"

#include <QApplication>
#include <QComboBox>
#include <QPalette>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/GridView.h"
#include "controls/ui/ListingAside.h"
#include "controls/ui/WindowLook.h"
#include "data/ListingCopy.h"

namespace management::ui {

void setGridLook(controls::GridView& grid, bool print) {
    const QColor background = print ? QColor(Qt::white) : controls::desktopColour();
    const QColor heading =
        print ? QColor(Qt::black) : QApplication::palette().color(QPalette::Base);
    grid.setStyleSheet(QStringLiteral("QHeaderView::section:horizontal { background-color: %1;"
                                      " color: %2; font-weight: bold; padding: 1px 3px;"
                                      " border: none; border-right: 1px solid %3;"
                                      " border-bottom: 1px solid %3; }")
                           .arg(background.name(), heading.name(),
                                print ? QStringLiteral("black") : QStringLiteral("white")));
    QPalette footer = grid.footer()->palette();
    // The footer is coloured through its palette, unlike the headings, so both parts must be
    // changed to keep them matching.
    footer.setColor(QPalette::Button, background);
    footer.setColor(QPalette::ButtonText, print ? QColor(Qt::black) : QColor(Qt::white));
    grid.footer()->setPalette(footer);
    grid.footer()->setAutoFillBackground(true);
}

controls::GridPrintSettings listingSettings(const controls::ListingHeading& heading) {
    controls::GridPrintSettings settings;
    settings.heading = heading;
    settings.headingsOnEveryPage = true;
    settings.previewCaption = heading.title;
    // listGrid reads this flag again for the saved file, which therefore holds the same choice of
    // rows as the print.
    settings.selectedRowsOnly = true;
    return settings;
}

QString periodAndCurrency(const QString& period, const QComboBox& currency) {
    const QString code = currency.currentText().trimmed();
    // A combo that is empty or holds only blanks ends the line with ", moneda: lei".
    return period + QStringLiteral(", moneda: ") + (code.isEmpty() ? QStringLiteral("lei") : code);
}

void listGrid(QWidget& window, controls::GridView& grid,
              const controls::GridPrintSettings& settings, const QString& fileName,
              const std::function<void()>& beforePrint) {
    // Lives until the function returns, so the window comes back only after the screen look has
    // been restored.
    const controls::ListingAside aside(window);
    setGridLook(grid, true);
    try {
        // Calling an empty std::function would throw, so the default argument is tested first.
        if (beforePrint) beforePrint();
        controls::printGrid(grid, settings);
        // Comes after printing in the same try block, so an error while printing also skips the
        // copy.
        data::saveListingHtml(controls::gridSnapshot(grid, settings.selectedRowsOnly), fileName,
                              controls::HtmlWrite::Replace, settings.heading);
    } catch (const platform::Error& error) {
        controls::AfiseazaEroare(error, QStringLiteral("cmdListare_Click"),
                                 platform::ObjectKind::Form, window.objectName());
    }
    // Reached after success and after a reported error alike, because the handler does not return.
    setGridLook(grid, false);
}

}  // namespace management::ui
