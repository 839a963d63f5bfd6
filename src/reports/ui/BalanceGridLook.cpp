/*
 * Paints the balance grid and the panel below it in the desktop colour with white text. The
 * heading sections get it from a style sheet, while the footer and the panel share one palette
 * helper and differ only in the colour roles they pass to it.
 */
#include "reports/ui/BalanceGridLook.h"

#include <QHeaderView>
#include <QTableView>

#include "controls/ui/GridView.h"
#include "controls/ui/WindowLook.h"

namespace reports {

namespace {

void paintOnDesktop(QWidget& widget, QPalette::ColorRole background, QPalette::ColorRole text) {
    QPalette palette = widget.palette();
    palette.setColor(background, controls::desktopColour());
    palette.setColor(text, Qt::white);
    widget.setPalette(palette);
    // Without this a plain child widget leaves its background unpainted and its parent's shows
    // through.
    widget.setAutoFillBackground(true);
}

}  // namespace

void styleGrid(controls::GridView& grid) {
    grid.setStyleSheet(QStringLiteral("QHeaderView::section:horizontal { background-color: %1;"
                                      " color: white; padding: 1px 3px; border: none;"
                                      " border-right: 1px solid white;"
                                      " border-bottom: 1px solid white; }"
                                      "QHeaderView::section:horizontal:first,"
                                      " QHeaderView::section:horizontal:only-one {"
                                      " font-weight: bold; }")
                           .arg(controls::desktopColour().name()));
    QHeaderView* header = grid.table()->horizontalHeader();
    header->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    // Two lines of text plus 6 pixels: a line spacing of 15 gives a header 36 pixels high.
    header->setFixedHeight(2 * header->fontMetrics().lineSpacing() + 6);
    paintOnDesktop(*grid.footer(), QPalette::Button, QPalette::ButtonText);
}

void paintPanel(QWidget& panel) { paintOnDesktop(panel, QPalette::Window, QPalette::WindowText); }

}  // namespace reports
