#pragma once

#include <QDate>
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

// The rate as a currency pick writes it: every decimal it holds (the shortest text that reads
// back to the same number), decimal comma, no grouping (0.012345 gives "0,012345").
QString exactRateText(double rate);

// The divisor that converts lei into the currency: the rate when a currency is chosen and the
// rate is above 0; none otherwise, and the amounts stay in lei.
std::optional<double> conversionRate(const QString& currency, double rate);

// The refusal of a currency (other than lei) chosen without a rate above 0, naming the currency
// and the date, or with a rate above the largest a rate box takes (controls::readRate); none
// when the amounts can be converted or stay in lei.
std::optional<QString> missingRateRefusal(const QString& currency, double rate, const QDate& date);

}  // namespace management
