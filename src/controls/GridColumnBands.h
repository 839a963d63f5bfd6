#pragma once

#include <cstddef>
#include <vector>

namespace controls {

// The grid's font on paper at its screen size, and the smallest size it is printed at.
inline constexpr double kGridPointSize = 8.25;
inline constexpr double kReadablePointSize = 7;

// A column of a band of pages: its index in the grid and its printed width in points.
struct BandColumn {
    std::size_t column = 0;
    double width = 0;
};

// How a grid's columns share out across the page.
struct ColumnBands {
    double scale = 1;  // of the screen size, fonts included
    // Each band's columns from the left; the bands print side by side, each on its own pages.
    std::vector<std::vector<BandColumn>> bands;
};

// Lays out columns `widths` points wide at the screen size on a page `pageWidth` points wide.
// A grid no wider than the page keeps its size, one wider is scaled down to the page's width,
// both in one band in the grid's order. A grid that would need less than the readable size is
// printed at that size in several bands, each holding the key columns (`keys`, in the grid's
// order) at its left and then as many of the other columns, in order, as fit. Keys that would
// take more than half the page are repeated fewer, from the last; a column wider than the room
// beside the keys is narrowed to it.
ColumnBands columnBands(const std::vector<double>& widths, const std::vector<std::size_t>& keys,
                        double pageWidth);

// Whether the columns fit on a page `pageWidth` points wide at the readable size or larger.
bool fitsReadably(const std::vector<double>& widths, double pageWidth);

}  // namespace controls
