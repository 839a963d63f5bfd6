#pragma once

#include <QString>
#include <optional>

// Exchange rates typed by the user: lei for one unit of a currency.
namespace controls {

// The largest rate a rate box takes, in lei for one unit.
inline constexpr double kLargestRate = 10000;

// A rate box's text as a number: "," or "." is the decimal sign, never a thousands separator
// ("4.970" and "4,97" are both 4,97); a sign in front and blanks around are allowed. None for
// any other text: the empty text, letters, two separators ("1.234,56", "4,9,7"), blanks inside.
std::optional<double> rateNumber(const QString& text);

// The refusal of a rate's value, naming the rate box ("Curs"): "Va rugam introduceti o valoare
// numerica pozitiva pentru curs !" below 0, "Va rugam introduceti cursul !" for 0, and a rate
// above kLargestRate; empty when the rate is taken.
QString rateRefusal(double rate);

// A rate typed into a rate box, read (rateNumber) and checked (rateRefusal): its value, or the
// refusal: "Va rugam introduceti cursul !" for an empty text, "Va rugam introduceti o valoare
// numerica pentru curs !" for any other text that is no number.
struct TypedRate {
    double value = 0;
    QString refusal;  // empty: the rate is taken
};
TypedRate readRate(const QString& text);

// A rate as a currency pick writes it: every decimal it holds (the shortest text that reads
// back to the same number), decimal comma, no grouping (0.012345 gives "0,012345").
QString exactRateText(double rate);

}  // namespace controls
