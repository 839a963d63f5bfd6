#pragma once

#include <gtest/gtest.h>

#include <QRect>
#include <QSize>

class QWidget;

namespace testsupport {

// The screen of the window tests: the ui test main gives the offscreen platform this size.
inline constexpr QSize kScreenSize(1280, 800);

// Whether `window` lies wholly inside `area` (in its parent's coordinates; the screen's for a
// top-level window) with nothing of it cut off: no visible widget smaller than its layout's
// minimum, and every visible widget inside the widget that holds it.
::testing::AssertionResult fitsInside(const QWidget& window, const QRect& area);

// Whether the window shows the program's own icon.
bool carriesProgramIcon(const QWidget& window);

// Whether the window asks for a title bar with a close button and no minimise or maximise one.
::testing::AssertionResult hasTitleAndCloseOnly(const QWidget& window);

}  // namespace testsupport
