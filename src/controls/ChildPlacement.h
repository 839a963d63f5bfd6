#pragma once

#include <QRect>
#include <QSize>

namespace controls {

// Where a child window of `size` goes in a client area of `area`: in its middle, shrunk to
// the area but never below `minimum`; a child still larger than the area starts at its left
// or top edge, so that its caption and its top-left corner stay in sight.
QRect centredPlacement(const QSize& size, const QSize& minimum, const QSize& area);

}  // namespace controls
