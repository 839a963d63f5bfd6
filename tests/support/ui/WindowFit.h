#pragma once

#include <gtest/gtest.h>

#include <QRect>
#include <QSize>

class QTableView;
class QWidget;

namespace testsupport {

// The screen of the window tests: the ui test main gives the offscreen platform this size.
inline constexpr QSize kScreenSize(1280, 800);

// Whether `window` lies wholly inside `area` (in its parent's coordinates; the screen's for a
// top-level window) with nothing of it cut off: no visible widget smaller than its layout's
// minimum, and every visible widget inside the widget that holds it.
::testing::AssertionResult fitsInside(const QWidget& window, const QRect& area);

// Whether every shown heading of the grid shows whole in bold, as the current column's is drawn:
// on one line, or wrapped within the header's height where its headings wrap.
::testing::AssertionResult headingsShowWhole(const QTableView& grid);

// Whether the window shows the program's own icon.
bool carriesProgramIcon(const QWidget& window);

// Whether the window asks for a title bar with a close button and no minimise or maximise one.
::testing::AssertionResult hasTitleAndCloseOnly(const QWidget& window);

}  // namespace testsupport
