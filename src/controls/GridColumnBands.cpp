/*
 * Decides how a wide grid is shared out on paper. columnBands() first asks fitsReadably() whether
 * one band will do, shrunk if needed; otherwise it fixes the smallest scale, reserves room for the
 * repeated keys and fills band after band with the remaining columns.
 */
#include "controls/GridColumnBands.h"

#include <algorithm>
#include <numeric>

namespace controls {

namespace {

constexpr double kReadableScale = kReadablePointSize / kGridPointSize;
// Absorbs rounding in the summed widths, so columns that exactly fill the page are not pushed to
// another band.
constexpr double kWidthSlack = 1e-6;

double total(const std::vector<double>& widths) {
    return std::accumulate(widths.begin(), widths.end(), 0.0);
}

}  // namespace

bool fitsReadably(const std::vector<double>& widths, double pageWidth) {
    return total(widths) * kReadableScale <= pageWidth + kWidthSlack;
}

ColumnBands columnBands(const std::vector<double>& widths, const std::vector<std::size_t>& keys,
                        double pageWidth) {
    ColumnBands result;
    if (fitsReadably(widths, pageWidth)) {
        const double natural = total(widths);
        // On a 500 point page, columns totalling 550 are scaled by about 0.91, which still prints
        // above the readable size.
        result.scale = natural > pageWidth ? pageWidth / natural : 1.0;
        result.bands.emplace_back();
        for (std::size_t c = 0; c < widths.size(); ++c)
            result.bands.back().push_back({c, widths[c] * result.scale});
        return result;
    }
    result.scale = kReadableScale;
    std::vector<BandColumn> keyColumns;
    double keyWidth = 0;
    for (const std::size_t key : keys) {
        const double width = widths[key] * kReadableScale;
        // Stopping here keeps the repeated keys a leading run of the list; the keys left out are
        // laid out below like ordinary columns.
        if (keyWidth + width > pageWidth / 2 + kWidthSlack) break;
        keyColumns.push_back({key, width});
        keyWidth += width;
    }
    const double room = pageWidth - keyWidth;
    double used = room;  // a full band: the first column starts one
    for (std::size_t c = 0; c < widths.size(); ++c) {
        if (std::any_of(keyColumns.begin(), keyColumns.end(),
                        [c](const BandColumn& key) { return key.column == c; }))
            continue;
        // The cap lets even the widest column fit beside the keys in a band of its own.
        const double width = std::min(widths[c] * kReadableScale, room);
        if (used + width > room + kWidthSlack) {
            result.bands.push_back(keyColumns);
            used = 0;
        }
        result.bands.back().push_back({c, width});
        used += width;
    }
    return result;
}

}  // namespace controls
