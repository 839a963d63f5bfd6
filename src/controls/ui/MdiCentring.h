#pragma once

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace controls {

// Places a new child, before it is shown, in the middle of its MDI area's client area
// (centredPlacement): at the size its window chose with resize(), or else the size the area
// gave it, shrunk to the area where its content allows. A child whose area is not on the
// screen stays as it is.
void centreInArea(QMdiSubWindow& child);

// Makes each child of `area` keep its own state: one shown or activated while another is
// maximised is not maximised with it, so that a dialog keeps its size.
void keepChildStates(QMdiArea& area);

// Places a new top-level window, before it is shown, over the middle of the client area of
// `area` as centreInArea places a child: at the size it chose, or else its size hint. A window
// whose area is not on the screen stays where the system puts it.
void centreOverArea(QWidget& window, const QMdiArea& area);

}  // namespace controls
