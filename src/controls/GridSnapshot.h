#pragma once

#include <QStringList>
#include <vector>

namespace controls {

struct GridSnapshotColumn {
    QString caption;
    int width = 0;  // on the screen, in pixels
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    int modelColumn = -1;  // the column of the grid's model it shows
};

// A grid as its printing and HTML export read it, taken from the grid on the screen once.
struct GridSnapshot {
    std::vector<GridSnapshotColumn> columns;  // the visible ones, in screen order
    std::vector<QStringList> rows;            // each row's shown texts, one per column
    QStringList footers;                      // one per column; empty when the grid has none
};

}  // namespace controls
