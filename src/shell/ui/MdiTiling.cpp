/*
 * Lays out the visible, unminimized subwindows in creation order to fill the area, as full-width
 * rows for Qt::Horizontal and as full-height columns otherwise.
 */
#include "shell/ui/MdiTiling.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace shell {

void tileSubWindows(QMdiArea& area, Qt::Orientation orientation) {
    QList<QMdiSubWindow*> tiles;
    for (QMdiSubWindow* sub : area.subWindowList(QMdiArea::CreationOrder))
        if (sub->isVisible() && !sub->isMinimized()) tiles << sub;
    if (tiles.isEmpty()) return;

    const QRect client = area.viewport()->rect();
    const int count = static_cast<int>(tiles.size());
    for (int i = 0; i < count; ++i) {
        QMdiSubWindow* sub = tiles[i];
        // A maximized window leaves that state before it gets its tile's geometry.
        if (sub->isMaximized()) sub->showNormal();
        if (orientation == Qt::Horizontal) {
            const int top = client.height() * i / count;
            // Subtracting rounded edges leaves no gaps: height 100 with three windows gives 33, 33
            // and 34.
            sub->setGeometry(0, top, client.width(), client.height() * (i + 1) / count - top);
        } else {
            const int left = client.width() * i / count;
            sub->setGeometry(left, 0, client.width() * (i + 1) / count - left, client.height());
        }
    }
}

}  // namespace shell
