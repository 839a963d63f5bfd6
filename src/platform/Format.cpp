#include "platform/Format.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/Error.h"
#include "platform/Rounding.h"

namespace platform {

namespace {

bool isPlaceholder(QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('#'); }

bool isNumberMask(const QString& mask) {
    return std::any_of(mask.begin(), mask.end(), isPlaceholder);
}

// A number mask cut into the literal text around its digit part, the integer and the decimal
// placeholders. A digit part written in the Romanian form ("#.##0,00") is read as "#,##0.00".
struct NumberMask {
    QString prefix;
    QString integer;   // placeholders and literals, without the grouping commas
    QString decimals;  // placeholders and literals after the point
    bool grouping = false;
    QString suffix;
};

NumberMask parseNumberMask(const QString& mask) {
    qsizetype first = 0;
    while (!isPlaceholder(mask[first])) ++first;
    qsizetype last = mask.size() - 1;
    while (!isPlaceholder(mask[last])) --last;

    NumberMask m;
    m.prefix = mask.left(first);
    m.suffix = mask.mid(last + 1);
    QString core = mask.mid(first, last - first + 1);
    if (core.contains(QLatin1Char('.')) &&
        core.lastIndexOf(QLatin1Char(',')) > core.lastIndexOf(QLatin1Char('.'))) {
        for (QChar& c : core) {
            if (c == QLatin1Char('.'))
                c = QLatin1Char(',');
            else if (c == QLatin1Char(','))
                c = QLatin1Char('.');
        }
    }
    const qsizetype point = core.indexOf(QLatin1Char('.'));
    m.integer = point < 0 ? core : core.left(point);
    if (point >= 0) m.decimals = core.mid(point + 1);
    m.grouping = m.integer.contains(QLatin1Char(','));
    m.integer.remove(QLatin1Char(','));
    return m;
}

// Digits of the integer part placed into the placeholders from the right; the leftmost
// placeholder takes every digit left over. Leading zeros are shown from the first "0" on.
QString fillInteger(const NumberMask& m, QString digits) {
    if (digits == QLatin1String("0")) digits.clear();
    const qsizetype firstZero = m.integer.indexOf(QLatin1Char('0'));
    if (firstZero >= 0) {
        const auto shownFrom =
            std::count_if(m.integer.begin() + firstZero, m.integer.end(), isPlaceholder);
        if (digits.size() < shownFrom)
            digits.prepend(QString(shownFrom - digits.size(), QLatin1Char('0')));
    }
    const qsizetype leftmost =
        std::find_if(m.integer.begin(), m.integer.end(), isPlaceholder) - m.integer.begin();

    QString reversed;
    qsizetype next = digits.size() - 1;
    int written = 0;
    auto place = [&] {
        if (m.grouping && written > 0 && written % 3 == 0) reversed += QLatin1Char('.');
        reversed += digits[next--];
        ++written;
    };
    for (qsizetype i = m.integer.size() - 1; i >= 0; --i) {
        if (!isPlaceholder(m.integer[i])) {
            reversed += m.integer[i];
        } else if (i == leftmost) {
            while (next >= 0) place();
        } else if (next >= 0) {
            place();
        }
    }
    std::reverse(reversed.begin(), reversed.end());
    return reversed;
}

// The decimal part after the comma; digits standing on "#" are dropped when they are
// trailing zeros, and the comma with them when no digit is left.
QString fillDecimals(const NumberMask& m, const QString& digits) {
    QString kinds;
    for (QChar c : m.decimals)
        if (isPlaceholder(c)) kinds += c;
    qsizetype shown = digits.size();
    while (shown > 0 && kinds[shown - 1] == QLatin1Char('#') &&
           digits[shown - 1] == QLatin1Char('0'))
        --shown;
    if (shown == 0) return QString();

    QString out(QLatin1Char(','));
    qsizetype j = 0;
    for (QChar c : m.decimals) {
        if (!isPlaceholder(c))
            out += c;
        else if (j < shown)
            out += digits[j++];
    }
    return out;
}

QString formatWithNumberMask(double value, const QString& mask) {
    const NumberMask m = parseNumberMask(mask);
    const int decimals =
        static_cast<int>(std::count_if(m.decimals.begin(), m.decimals.end(), isPlaceholder));
    const double rounded = roundHalfEven(value, decimals);
    const QString plain = QString::number(std::fabs(rounded), 'f', decimals);
    const qsizetype point = plain.indexOf(QLatin1Char('.'));
    const QString integerDigits = point < 0 ? plain : plain.left(point);
    const QString decimalDigits = point < 0 ? QString() : plain.mid(point + 1);

    QString out = rounded < 0 ? QStringLiteral("-") : QString();
    out += m.prefix + fillInteger(m, integerDigits) + fillDecimals(m, decimalDigits) + m.suffix;
    return out;
}

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// d/dd day, m/mm month (minutes right after an hour), yy/yyyy year, h/hh hour, n/nn minutes,
// s/ss seconds, "/" the date separator; letters are read without regard to case.
QString formatWithDateMask(const QDateTime& dt, const QString& mask) {
    QString out;
    bool afterHour = false;
    qsizetype i = 0;
    while (i < mask.size()) {
        const QChar letter = mask[i].toLower();
        qsizetype run = 1;
        while (i + run < mask.size() && mask[i + run].toLower() == letter) ++run;
        const qsizetype pair = std::min<qsizetype>(run, 2);
        auto put = [&](int value, qsizetype taken) {
            out += pair == 2 ? twoDigits(value) : QString::number(value);
            i += taken;
        };
        switch (letter.unicode()) {
            case 'd':
                put(dt.date().day(), pair);
                afterHour = false;
                break;
            case 'm':
                put(afterHour ? dt.time().minute() : dt.date().month(), pair);
                afterHour = false;
                break;
            case 'n':
                put(dt.time().minute(), pair);
                afterHour = false;
                break;
            case 's':
                put(dt.time().second(), pair);
                afterHour = false;
                break;
            case 'h':
                put(dt.time().hour(), pair);
                afterHour = true;
                break;
            case 'y':
                if (run >= 4) {
                    out += QStringLiteral("%1").arg(dt.date().year(), 4, 10, QLatin1Char('0'));
                    i += 4;
                } else if (run >= 2) {
                    out += twoDigits(dt.date().year() % 100);
                    i += 2;
                } else {
                    out += mask[i++];
                }
                afterHour = false;
                break;
            case '/':
                out += QLatin1Char('.');
                ++i;
                break;
            default:
                out += mask[i++];
                break;
        }
    }
    return out;
}

// The masks of the named formats; "General Number" and "Yes/No" have none.
QString namedMask(const QString& name) {
    static const std::pair<QLatin1String, QLatin1String> masks[] = {
        {QLatin1String("Standard"), QLatin1String("#,##0.00")},
        {QLatin1String("Fixed"), QLatin1String("0.00")},
        {QLatin1String("Short Date"), QLatin1String("dd.mm.yyyy")},
    };
    for (const auto& [named, mask] : masks)
        if (name.compare(named, Qt::CaseInsensitive) == 0) return mask;
    return name;
}

// The value as a number, when it is one or a text that reads as one.
std::optional<double> numberOf(const Variant& value) {
    if (!value.isText()) return value.toDouble();
    double number = 0;
    if (parseRomanianNumber(value.toText(), &number)) return number;
    return std::nullopt;
}

}  // namespace

QString Format(const Variant& value, const QString& name) {
    if (value.isNull() || value.isEmpty()) return QString();
    if (name.isEmpty()) return value.toText();
    if (name.compare(QLatin1String("General Number"), Qt::CaseInsensitive) == 0) {
        const std::optional<double> number = numberOf(value);
        return number
                   ? QString::number(*number, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','))
                   : value.toText();
    }
    if (name.compare(QLatin1String("Yes/No"), Qt::CaseInsensitive) == 0) {
        const std::optional<double> number = numberOf(value);
        if (!number) return value.toText();
        return *number != 0 ? QStringLiteral("Da") : QStringLiteral("Nu");
    }
    const QString mask = namedMask(name);
    if (isNumberMask(mask)) {
        if (value.isText()) {
            double number = 0;
            if (!parseRomanianNumber(value.toText(), &number)) return value.toText();
            return formatWithNumberMask(number, mask);
        }
        return formatWithNumberMask(value.toDouble(), mask);
    }
    if (value.isText()) {
        try {
            return formatWithDateMask(value.toDateTime(), mask);
        } catch (const Error&) {
            return value.toText();
        }
    }
    // A date alone needs no time zone: cheaper than making a local date and time of it.
    if (value.type() == Variant::Type::Date)
        return formatWithDateMask(QDateTime(value.toDate(), QTime(0, 0), Qt::UTC), mask);
    return formatWithDateMask(value.toDateTime(), mask);
}

QString formatNumber(double value, int decimals, bool thousands) {
    QString mask = thousands ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (decimals > 0) mask += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    return formatWithNumberMask(value, mask);
}

QString formatDate(const QDate& date) { return date.toString(QStringLiteral("dd.MM.yyyy")); }

}  // namespace platform
