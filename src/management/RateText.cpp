/*
 * Converts a rate box's text to a number and a number back to text, and decides from currency and
 * rate whether amounts are converted at all.
 */
#include "management/RateText.h"

#include <cmath>

#include "controls/Rate.h"

namespace management {

std::optional<double> readRate(const QString& text) {
    if (text.trimmed().isEmpty()) return 0.0;
    return controls::rateNumber(text);
}

QString rateText(double rate) {
    QString text = QString::number(std::round(rate * 10000.0) / 10000.0, 'f', 4);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    // A small negative rate such as -0.00001 rounds to minus zero, whose sign would otherwise
    // show.
    if (text == QStringLiteral("-0")) text = QStringLiteral("0");
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

std::optional<double> conversionRate(const QString& currency, double rate) {
    // Written as !(rate > 0) so that NaN, which fails every comparison, also gives no divisor.
    if (currency.isEmpty() || !(rate > 0)) return std::nullopt;
    return rate;
}

std::optional<QString> currencyRateRefusal(const QString& currency, const QString& rateText) {
    if (currency.isEmpty() || currency.compare(QLatin1String("LEI"), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    QString refusal = controls::readRate(rateText).refusal;
    if (refusal.isEmpty()) return std::nullopt;
    return refusal;
}

}  // namespace management
