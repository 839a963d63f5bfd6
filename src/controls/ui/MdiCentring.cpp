/*
 * Works out where a window goes over an MDI area's viewport: each function settles the wanted
 * size, and centredPlacement turns it into a rectangle.
 */
#include "controls/ui/MdiCentring.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "controls/ChildPlacement.h"

namespace controls {

namespace {

// Takes the larger of both minima in each direction: 200x80 and 150x100 give 200x100.
QSize smallest(const QWidget& widget) {
    return widget.minimumSizeHint().expandedTo(widget.minimumSize());
}

}  // namespace

void centreInArea(QMdiSubWindow& child) {
    const QMdiArea* area = child.mdiArea();
    if (!area || !area->isVisible()) return;
    QSize size = child.size();
    // The subwindow takes its window's size hint; a size the window set itself goes first.
    if (const QWidget* window = child.widget(); window && window->testAttribute(Qt::WA_Resized))
        size = window->size().grownBy(child.contentsMargins());
    child.setGeometry(centredPlacement(size, smallest(child), area->viewport()->size()));
}

void keepChildStates(QMdiArea& area) {
    area.setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
}

void centreOverArea(QWidget& window, const QMdiArea& area) {
    if (!area.isVisible()) return;
    if (!window.testAttribute(Qt::WA_Resized)) window.adjustSize();
    const QWidget& client = *area.viewport();
    const QRect placed = centredPlacement(window.size(), smallest(window), client.size());
    window.resize(placed.size());
    // The rectangle is relative to the viewport, while a top-level window is moved in screen
    // coordinates.
    window.move(client.mapToGlobal(placed.topLeft()));
}

}  // namespace controls
