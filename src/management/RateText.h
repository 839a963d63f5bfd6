#pragma once

#include <QString>
#include <optional>

// The exchange-rate box of the management reports: lei per unit of the chosen currency.
namespace management {

// The box's text as a number: an empty text is 0; "," or "." is the decimal point; blanks
// around the number are ignored. None for any other text (letters, two separators, grouping).
std::optional<double> readRate(const QString& text);

// The rate as the box shows it after a check: up to four decimals, trailing zeros dropped,
// decimal comma, no grouping (4.975 gives "4,975", 5 gives "5").
QString rateText(double rate);

// The divisor that converts lei into the currency: the rate when a currency is chosen and the
// rate is above 0; none otherwise, and the amounts stay in lei.
std::optional<double> conversionRate(const QString& currency, double rate);

// The refusal of the rate typed for a currency other than lei, as every rate box gives it
// (controls::readRate): an empty text or 0, a rate below 0, a text that is no number, a rate above
// the largest a rate box takes; none when the amounts can be converted or stay in lei.
std::optional<QString> currencyRateRefusal(const QString& currency, const QString& rateText);

}  // namespace management
