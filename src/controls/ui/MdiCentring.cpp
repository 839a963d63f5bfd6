#include "controls/ui/MdiCentring.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "controls/ChildPlacement.h"

namespace controls {

void centreInArea(QMdiSubWindow& child) {
    const QMdiArea* area = child.mdiArea();
    if (!area || !area->isVisible()) return;
    QSize size = child.size();
    // The subwindow takes its window's size hint; a size the window set itself goes first.
    if (const QWidget* window = child.widget(); window && window->testAttribute(Qt::WA_Resized))
        size = window->size().grownBy(child.contentsMargins());
    const QSize minimum = child.minimumSizeHint().expandedTo(child.minimumSize());
    child.setGeometry(centredPlacement(size, minimum, area->viewport()->size()));
}

}  // namespace controls
