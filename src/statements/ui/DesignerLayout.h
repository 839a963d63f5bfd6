#pragma once

#include <optional>

// The designer's width rule, in twips of the window's inner area: the right-hand column of
// panels is 5600 wide and the tree takes the rest, from an inner width of 6000 on.
namespace statements::ui {

inline constexpr int kPanelColumnTwips = 5600;
inline constexpr int kLayoutMinimumTwips = 6000;

// The tree's width for the inner width; none below 6000, where the layout stays as it was.
constexpr std::optional<int> treeWidthTwips(int innerWidthTwips) {
    if (innerWidthTwips < kLayoutMinimumTwips) return std::nullopt;
    return innerWidthTwips - kPanelColumnTwips;
}

}  // namespace statements::ui
