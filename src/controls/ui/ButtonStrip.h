#pragma once

#include <initializer_list>

class QWidget;

namespace controls {

// The strip of command buttons along the bottom of a window: `trailing` at its right and
// `leading`, when given, at its left, each in the order given; that order, leading first,
// is also their tab order. Name it with named() where the window documents a name
// (picButtons).
QWidget* buttonStrip(std::initializer_list<QWidget*> trailing,
                     std::initializer_list<QWidget*> leading = {});

}  // namespace controls
