#pragma once

class QWidget;

namespace controls {
class GridView;
}

namespace reports {

// The balance grid's screen colours: headings and footers in light text on the desktop colour,
// the headings two lines high, the first column's heading bold.
void styleGrid(controls::GridView& grid);

// The bottom panel: the desktop colour, its labels in light text.
void paintPanel(QWidget& panel);

}  // namespace reports
