/*
 * Turns a typed rate into a checked number or a message for the user, and a number back into text
 * with a decimal comma.
 */
#include "controls/Rate.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace controls {

std::optional<double> rateNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    const QString trimmed = text.trimmed();
    if (!number.match(trimmed).hasMatch()) return std::nullopt;
    bool ok = false;
    // The pattern lets through one separator at most, so this swap cannot merge two. A long enough
    // run of digits passes the pattern but overflows, which the next check refuses.
    const double value = QString(trimmed).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

QString rateRefusal(double rate) {
    if (rate < 0)
        return QStringLiteral("Va rugam introduceti o valoare numerica pozitiva pentru curs !");
    if (rate == 0) return QStringLiteral("Va rugam introduceti cursul !");
    if (rate > kLargestRate)
        return QStringLiteral(
            "Cursul din caseta Curs poate fi cel mult 10.000 lei pentru o unitate de valuta !");
    return {};
}

TypedRate readRate(const QString& text) {
    if (text.trimmed().isEmpty()) return {0, QStringLiteral("Va rugam introduceti cursul !")};
    const std::optional<double> rate = rateNumber(text);
    if (!rate) return {0, QStringLiteral("Va rugam introduceti o valoare numerica pentru curs !")};
    const QString refusal = rateRefusal(*rate);
    // A refused rate comes back as 0, so callers must look at refusal before using value: "-3"
    // gives 0 with a message.
    return {refusal.isEmpty() ? *rate : 0, refusal};
}

QString exactRateText(double rate) {
    return QString::number(rate, 'f', QLocale::FloatingPointShortest)
        .replace(QLatin1Char('.'), QLatin1Char(','));
}

}  // namespace controls
