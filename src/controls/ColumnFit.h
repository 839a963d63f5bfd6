#pragma once

#include <vector>

#include "controls/GridColumn.h"

namespace controls {

// A money column: its mask shows thousands ("Standard", "#,##0.00").
bool isAmountColumn(const GridColumn& column);

// One column of a grid as the fitting sees it, in the order shown (pixels).
struct FitColumn {
    int width = 0;    // the width it is given when there is room
    int minimum = 0;  // the least width a text column is narrowed to
    bool amount = false;
    bool kept = false;  // a width the user set, or a hidden column: never changed
};

// The widths that fit the columns into `available`: the text columns narrowed, the widest
// first and none below its minimum, until the whole row fits; when it cannot, until the row
// fits up to its last amount column that can be brought in (the first amount columns first),
// the columns after it keeping their widths. Amount columns and kept columns keep theirs.
std::vector<int> fitColumns(const std::vector<FitColumn>& columns, int available);

}  // namespace controls
