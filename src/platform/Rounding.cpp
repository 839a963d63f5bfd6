/*
 * Rounds doubles by their shortest decimal digits instead of by scaling, so a value that prints as
 * a tie is treated as one. Both public rounding functions go through roundHalf, which cuts the
 * digit text, carries where needed and parses the result back. The text functions round first and
 * format afterwards, so the tie is settled before QString::number sees the value.
 */
#include "platform/Rounding.h"

#include <charconv>
#include <cmath>
#include <string>

namespace platform {

namespace {

double roundHalf(double x, int decimals, bool toEven) {
    if (!std::isfinite(x) || x == 0.0) return x;
    char buf[64];
    // Shortest form that reads back as x, as d.ddddde[+-]XX.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific);
    std::string text(buf, res.ptr);
    const auto ePos = text.find('e');
    std::string digits;
    for (std::size_t i = 0; i < ePos; ++i)
        if (text[i] != '.') digits += text[i];
    const int exponent = std::stoi(text.substr(ePos + 1));

    // digits[0] stands for 10^exponent; keep those down to 10^-decimals.
    const int keep = exponent + 1 + decimals;
    // No digit falls below the last place kept, so x is returned untouched: 2.5 at two decimals
    // gives keep 3 against 2 digits.
    if (keep >= static_cast<int>(digits.size())) return x;
    // The first digit lies at least two places below the last one kept, too small to round up:
    // 0.004 at one decimal gives keep -1.
    if (keep < 0) return std::copysign(0.0, x);

    const int cut = digits[keep] - '0';
    bool roundUp = cut > 5;
    if (cut == 5) {
        const bool restNonZero = digits.find_first_not_of('0', keep + 1) != std::string::npos;
        const int previous = keep > 0 ? digits[keep - 1] - '0' : 0;
        // A tie to even looks at the last kept digit: 0.125 at two decimals has previous 2 and
        // stays 0.12, while 0.375 has 7 and goes up.
        roundUp = !toEven || restNonZero || previous % 2 == 1;
    }
    std::string kept = digits.substr(0, keep);
    int newExponent = exponent;
    if (roundUp) {
        // The carry runs left through nines. 9.99 at one decimal keeps "99", which becomes "00",
        // then "100" with the exponent raised to 1, and is read back from "0.100e2" as 10.
        int i = keep - 1;
        while (i >= 0 && kept[i] == '9') kept[i--] = '0';
        if (i >= 0)
            ++kept[i];
        else {
            kept.insert(kept.begin(), '1');
            ++newExponent;
        }
    }
    if (kept.empty() || kept.find_first_not_of('0') == std::string::npos)
        return std::copysign(0.0, x);
    std::string out = "0." + kept + "e" + std::to_string(newExponent + 1);
    double value = 0;
    std::from_chars(out.data(), out.data() + out.size(), value);
    return std::copysign(value, x);
}

}  // namespace

double roundHalfEven(double x, int decimals) { return roundHalf(x, decimals, true); }

double roundHalfAwayFromZero(double x, int decimals) { return roundHalf(x, decimals, false); }

QString invariantNumber(double x, int decimals) {
    double rounded = roundHalfEven(x, decimals);
    if (rounded == 0) rounded = 0;  // no "-0"
    QString text = QString::number(rounded, 'f', decimals);
    // Zeros are cut only behind a decimal point, otherwise 100 would shrink to 1.
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0'))) text.chop(1);
        if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    }
    return text;
}

QString signedInvariantNumber(double x, int decimals) {
    const QString text = invariantNumber(x, decimals);
    return text.startsWith(QLatin1Char('-')) ? text : QLatin1Char(' ') + text;
}

}  // namespace platform
