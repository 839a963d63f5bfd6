/*
 * Centres a rectangle in an area, cutting the size to the area before raising it to the minimum,
 * so that the minimum wins.
 */
#include "controls/ChildPlacement.h"

#include <algorithm>

namespace controls {

QRect centredPlacement(const QSize& size, const QSize& minimum, const QSize& area) {
    const QSize placed = size.boundedTo(area).expandedTo(minimum);
    return QRect(QPoint(std::max(0, (area.width() - placed.width()) / 2),
                        std::max(0, (area.height() - placed.height()) / 2)),
                 placed);
}

}  // namespace controls
