#pragma once

#include <Qt>

class QMdiArea;

namespace shell {

// Tiles the open, not minimised children of `area` across its whole client area: with
// Qt::Horizontal one under the other, each as wide as the area; with Qt::Vertical side by
// side, each as high as the area.
void tileSubWindows(QMdiArea& area, Qt::Orientation orientation);

}  // namespace shell
