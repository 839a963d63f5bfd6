#include "controls/ColumnFit.h"

#include <algorithm>
#include <numeric>

namespace controls {

namespace {

bool shrinks(const FitColumn& column) {
    return !column.amount && !column.kept && column.width > column.minimum;
}

// The width of a column under a cap on the text columns.
int cappedWidth(const FitColumn& column, int cap) {
    return shrinks(column) ? std::max(column.minimum, std::min(column.width, cap)) : column.width;
}

// The width of the first `count` columns under the cap.
int rowWidth(const std::vector<FitColumn>& columns, std::size_t count, int cap) {
    int width = 0;
    for (std::size_t i = 0; i < count; ++i) width += cappedWidth(columns[i], cap);
    return width;
}

// How many leading columns are to fit: all when they can, else up to the last amount column
// that fits with the text columns before it at their minimum (the first amount column at
// least).
std::size_t columnsToFit(const std::vector<FitColumn>& columns, int available) {
    if (rowWidth(columns, columns.size(), 0) <= available) return columns.size();
    std::size_t count = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (!columns[i].amount) continue;
        if (count == 0 || rowWidth(columns, i + 1, 0) <= available) count = i + 1;
    }
    return count == 0 ? columns.size() : count;
}

}  // namespace

bool isAmountColumn(const GridColumn& column) {
    return column.mask.compare(QLatin1String("Standard"), Qt::CaseInsensitive) == 0 ||
           column.mask.contains(QLatin1String("#,##0"));
}

std::vector<int> fitColumns(const std::vector<FitColumn>& columns, int available) {
    std::vector<int> widths;
    for (const FitColumn& column : columns) widths.push_back(column.width);
    if (std::accumulate(widths.begin(), widths.end(), 0) <= available) return widths;
    const std::size_t count = columnsToFit(columns, available);
    // The widest cap under which the columns to fit fit.
    int low = 0;
    int high = *std::max_element(widths.begin(), widths.end());
    while (low < high) {
        const int cap = (low + high + 1) / 2;
        if (rowWidth(columns, count, cap) <= available)
            low = cap;
        else
            high = cap - 1;
    }
    for (std::size_t i = 0; i < count; ++i) widths[i] = cappedWidth(columns[i], low);
    return widths;
}

}  // namespace controls
