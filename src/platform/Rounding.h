#pragma once

namespace platform {

// Rounds to the given number of decimals, ties to the even digit, taking the shortest
// decimal form of x as exact: 0.125 -> 0.12, 0.375 -> 0.38, 2.675 -> 2.68.
double roundHalfEven(double x, int decimals);

// An amount to the ban, as money is kept: two decimals, ties to the even digit.
inline double laBan(double x) { return roundHalfEven(x, 2); }

}  // namespace platform
