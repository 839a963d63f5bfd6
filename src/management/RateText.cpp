#include "management/RateText.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

#include "platform/Format.h"

namespace management {

std::optional<double> readRate(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return 0.0;
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    if (!number.match(trimmed).hasMatch()) return std::nullopt;
    QString plain = trimmed;
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

QString rateText(double rate) {
    QString text = QString::number(std::round(rate * 10000.0) / 10000.0, 'f', 4);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    if (text == QStringLiteral("-0")) text = QStringLiteral("0");
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

QString exactRateText(double rate) {
    return QString::number(rate, 'f', QLocale::FloatingPointShortest)
        .replace(QLatin1Char('.'), QLatin1Char(','));
}

std::optional<double> conversionRate(const QString& currency, double rate) {
    if (currency.isEmpty() || !(rate > 0)) return std::nullopt;
    return rate;
}

std::optional<QString> missingRateRefusal(const QString& currency, double rate, const QDate& date) {
    if (currency.isEmpty() || currency.compare(QLatin1String("LEI"), Qt::CaseInsensitive) == 0 ||
        rate > 0)
        return std::nullopt;
    return QStringLiteral(
               "Nu exista curs pentru %1 la data de %2. Va rugam introduceti cursul "
               "in tabela Valute !")
        .arg(currency, platform::formatDate(date));
}

}  // namespace management
