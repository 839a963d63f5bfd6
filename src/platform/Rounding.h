#pragma once

#include <QString>

namespace platform {

// Rounds to the given number of decimals, ties to the even digit, taking the shortest
// decimal form of x as exact: 0.125 -> 0.12, 0.375 -> 0.38, 2.675 -> 2.68.
double roundHalfEven(double x, int decimals);

// The same with ties away from zero: 2.5 -> 3, -2.5 -> -3, 2.675 -> 2.68 at two decimals.
double roundHalfAwayFromZero(double x, int decimals);

// An amount to the ban, as money is kept: two decimals, ties to the even digit.
inline double laBan(double x) { return roundHalfEven(x, 2); }

// The same in SQL, for comparing amounts in bani: "round_half_even(x, 2)" of an expression.
inline QString laBanSql(const QString& expresie) {
    return QStringLiteral("round_half_even(%1, 2)").arg(expresie);
}

// Whether an amount is 0 in bani, as amounts are compared: 0.004 is, 0.006 is not.
inline bool zeroLaBan(double x) { return laBan(x) == 0; }

// A number rounded to `decimals` (ties to even) in the invariant form files and messages
// carry: "." for decimals whatever the locale, no grouping, no trailing zeros, never an
// exponent, no "-0": "1234.5", "1000000", "-12.3", "0".
QString invariantNumber(double x, int decimals);

// The same with a blank in front of a number that is not negative: " 1234.5", "-12.3", " 0".
QString signedInvariantNumber(double x, int decimals);

}  // namespace platform
