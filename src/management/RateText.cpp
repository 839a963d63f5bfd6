#include "management/RateText.h"

#include <QLocale>
#include <cmath>

#include "controls/Rate.h"
#include "platform/Format.h"

namespace management {

std::optional<double> readRate(const QString& text) {
    if (text.trimmed().isEmpty()) return 0.0;
    return controls::rateNumber(text);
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
    if (currency.isEmpty() || currency.compare(QLatin1String("LEI"), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    if (rate > 0) {
        QString refusal = controls::rateRefusal(rate);
        if (refusal.isEmpty()) return std::nullopt;
        return refusal;
    }
    return QStringLiteral(
               "Nu exista curs pentru %1 la data de %2. Va rugam introduceti cursul "
               "in tabela Valute !")
        .arg(currency, platform::formatDate(date));
}

}  // namespace management
