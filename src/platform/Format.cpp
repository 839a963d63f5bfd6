#include "platform/Format.h"

#include <QDateTime>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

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
    qsizetype leftmost = 0;   // the integer placeholder that takes the digits left over
    qsizetype zerosFrom = 0;  // integer digits always shown (from the first "0" on)
    QString decimalKinds;     // the decimal placeholders alone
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
    m.leftmost =
        std::find_if(m.integer.begin(), m.integer.end(), isPlaceholder) - m.integer.begin();
    const qsizetype firstZero = m.integer.indexOf(QLatin1Char('0'));
    if (firstZero >= 0)
        m.zerosFrom = std::count_if(m.integer.begin() + firstZero, m.integer.end(), isPlaceholder);
    for (QChar c : m.decimals)
        if (isPlaceholder(c)) m.decimalKinds += c;
    return m;
}

// Digits of the integer part placed into the placeholders from the right; the leftmost
// placeholder takes every digit left over. Leading zeros are shown from the first "0" on.
void appendInteger(QString& out, const NumberMask& m, QStringView digits) {
    if (digits == u"0") digits = {};
    const qsizetype zeros = std::max<qsizetype>(m.zerosFrom - digits.size(), 0);
    const auto digit = [&](qsizetype k) { return k < zeros ? QChar(u'0') : digits[k - zeros]; };

    QVarLengthArray<QChar, 64> reversed;
    qsizetype next = zeros + digits.size() - 1;
    int written = 0;
    auto place = [&] {
        if (m.grouping && written > 0 && written % 3 == 0) reversed.append(QLatin1Char('.'));
        reversed.append(digit(next--));
        ++written;
    };
    for (qsizetype i = m.integer.size() - 1; i >= 0; --i) {
        if (!isPlaceholder(m.integer[i])) {
            reversed.append(m.integer[i]);
        } else if (i == m.leftmost) {
            while (next >= 0) place();
        } else if (next >= 0) {
            place();
        }
    }
    std::reverse(reversed.begin(), reversed.end());
    out.append(reversed.constData(), reversed.size());
}

// The decimal part after the comma; digits standing on "#" are dropped when they are
// trailing zeros, and the comma with them when no digit is left.
void appendDecimals(QString& out, const NumberMask& m, QStringView digits) {
    qsizetype shown = digits.size();
    while (shown > 0 && m.decimalKinds[shown - 1] == QLatin1Char('#') &&
           digits[shown - 1] == QLatin1Char('0'))
        --shown;
    if (shown == 0) return;

    out += QLatin1Char(',');
    qsizetype j = 0;
    for (QChar c : m.decimals) {
        if (!isPlaceholder(c))
            out += c;
        else if (j < shown)
            out += digits[j++];
    }
}

QString formatWithNumberMask(double value, const NumberMask& m, Rounding rounding) {
    const auto decimals = static_cast<int>(m.decimalKinds.size());
    const double rounded = rounding == Rounding::HalfEven ? roundHalfEven(value, decimals)
                                                          : roundHalfAwayFromZero(value, decimals);
    const QString plain = QString::number(std::fabs(rounded), 'f', decimals);
    const qsizetype point = plain.indexOf(QLatin1Char('.'));
    const QStringView integerDigits = QStringView(plain).left(point < 0 ? plain.size() : point);
    const QStringView decimalDigits = point < 0 ? QStringView() : QStringView(plain).mid(point + 1);

    QString out;
    out.reserve(m.prefix.size() + 2 * plain.size() + m.integer.size() + m.decimals.size() +
                m.suffix.size() + 2);
    if (rounded < 0) out += QLatin1Char('-');
    out += m.prefix;
    appendInteger(out, m, integerDigits);
    appendDecimals(out, m, decimalDigits);
    out += m.suffix;
    return out;
}

// A part of a date mask: a field of the date or time (d day, m month, n minutes, s seconds,
// h hour, Y four-digit year, y two-digit year) or, with no field, a literal text.
struct DatePart {
    char16_t field = 0;
    bool pair = false;  // two digits at least
    QString literal;
};

// d/dd day, m/mm month (minutes right after an hour), yy/yyyy year, h/hh hour, n/nn minutes,
// s/ss seconds, "/" the date separator; letters are read without regard to case.
std::vector<DatePart> parseDateMask(const QString& mask) {
    std::vector<DatePart> parts;
    const auto literal = [&](QChar c) {
        if (parts.empty() || parts.back().field) parts.emplace_back();
        parts.back().literal += c;
    };
    bool afterHour = false;
    qsizetype i = 0;
    while (i < mask.size()) {
        const QChar letter = mask[i].toLower();
        qsizetype run = 1;
        while (i + run < mask.size() && mask[i + run].toLower() == letter) ++run;
        const bool pair = run >= 2;
        const auto field = [&](char16_t f) {
            parts.push_back({f, pair, {}});
            i += pair ? 2 : 1;
        };
        switch (letter.unicode()) {
            case 'd':
            case 'n':
            case 's':
                field(letter.unicode());
                afterHour = false;
                break;
            case 'm':
                field(afterHour ? u'n' : u'm');
                afterHour = false;
                break;
            case 'h':
                field(u'h');
                afterHour = true;
                break;
            case 'y':
                if (run >= 4) {
                    parts.push_back({u'Y', false, {}});
                    i += 4;
                } else if (run >= 2) {
                    parts.push_back({u'y', true, {}});
                    i += 2;
                } else {
                    literal(mask[i++]);
                }
                afterHour = false;
                break;
            case '/':
                literal(QLatin1Char('.'));
                ++i;
                break;
            default:
                literal(mask[i++]);
                break;
        }
    }
    return parts;
}

// A number with at least `width` digits, zeros in front.
void appendPadded(QString& out, int value, int width) {
    if (value < 0) {
        out += width > 1 ? QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'))
                         : QString::number(value);
        return;
    }
    char16_t digits[12];
    int n = 0;
    do {
        digits[n++] = static_cast<char16_t>(u'0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (int k = n; k < width; ++k) out += QLatin1Char('0');
    while (n > 0) out += QChar(digits[--n]);
}

QString formatWithDateMask(const QDate& date, const QTime& time,
                           const std::vector<DatePart>& parts) {
    QString out;
    for (const DatePart& part : parts) {
        const int width = part.pair ? 2 : 1;
        switch (part.field) {
            case u'd':
                appendPadded(out, date.day(), width);
                break;
            case u'm':
                appendPadded(out, date.month(), width);
                break;
            case u'n':
                appendPadded(out, time.minute(), width);
                break;
            case u's':
                appendPadded(out, time.second(), width);
                break;
            case u'h':
                appendPadded(out, time.hour(), width);
                break;
            case u'Y':
                appendPadded(out, date.year(), 4);
                break;
            case u'y':
                appendPadded(out, date.year() % 100, 2);
                break;
            default:
                out += part.literal;
        }
    }
    return out;
}

QString formatWithDateMask(const QDateTime& dt, const std::vector<DatePart>& parts) {
    return formatWithDateMask(dt.date(), dt.time(), parts);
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

enum class MaskKind { Text, GeneralNumber, YesNo, Number, Date };

}  // namespace

struct Formatter::Compiled {
    MaskKind kind = MaskKind::Text;
    Rounding rounding = Rounding::HalfEven;
    NumberMask number;
    std::vector<DatePart> date;
};

Formatter::Formatter(const QString& name, Rounding rounding) : mask_(name) {
    auto compiled = std::make_unique<Compiled>();
    compiled->rounding = rounding;
    if (name.isEmpty()) {
        compiled->kind = MaskKind::Text;
    } else if (name.compare(QLatin1String("General Number"), Qt::CaseInsensitive) == 0) {
        compiled->kind = MaskKind::GeneralNumber;
    } else if (name.compare(QLatin1String("Yes/No"), Qt::CaseInsensitive) == 0) {
        compiled->kind = MaskKind::YesNo;
    } else if (const QString mask = namedMask(name); isNumberMask(mask)) {
        compiled->kind = MaskKind::Number;
        compiled->number = parseNumberMask(mask);
    } else {
        compiled->kind = MaskKind::Date;
        compiled->date = parseDateMask(mask);
    }
    compiled_ = std::move(compiled);
}

Formatter::~Formatter() = default;
Formatter::Formatter(Formatter&&) noexcept = default;
Formatter& Formatter::operator=(Formatter&&) noexcept = default;

QString Formatter::operator()(const Variant& value) const {
    if (value.isNull() || value.isEmpty()) return QString();
    switch (compiled_->kind) {
        case MaskKind::Text:
            return value.toText();
        case MaskKind::GeneralNumber: {
            const std::optional<double> number = numberOf(value);
            return number ? QString::number(*number, 'g', 15)
                                .replace(QLatin1Char('.'), QLatin1Char(','))
                          : value.toText();
        }
        case MaskKind::YesNo: {
            const std::optional<double> number = numberOf(value);
            if (!number) return value.toText();
            return *number != 0 ? QStringLiteral("Da") : QStringLiteral("Nu");
        }
        case MaskKind::Number:
            if (value.isText()) {
                double number = 0;
                if (!parseRomanianNumber(value.toText(), &number)) return value.toText();
                return formatWithNumberMask(number, compiled_->number, compiled_->rounding);
            }
            return formatWithNumberMask(value.toDouble(), compiled_->number, compiled_->rounding);
        case MaskKind::Date:
            break;
    }
    if (value.isText()) {
        try {
            return formatWithDateMask(value.toDateTime(), compiled_->date);
        } catch (const Error&) {
            return value.toText();
        }
    }
    // A date alone needs no time zone: cheaper than making a local date and time of it.
    if (value.type() == Variant::Type::Date) {
        const QDate date = value.toDate();
        if (date.isValid()) return formatWithDateMask(date, QTime(0, 0), compiled_->date);
        return formatWithDateMask(QDateTime(date, QTime(0, 0), Qt::UTC), compiled_->date);
    }
    return formatWithDateMask(value.toDateTime(), compiled_->date);
}

QString Format(const Variant& value, const QString& mask, Rounding rounding) {
    if (value.isNull() || value.isEmpty()) return QString();
    return Formatter(mask, rounding)(value);
}

QString formatNumber(double value, int decimals, bool thousands) {
    QString mask = thousands ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (decimals > 0) mask += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    return formatWithNumberMask(value, parseNumberMask(mask), Rounding::HalfEven);
}

QString formatDate(const QDate& date) { return date.toString(QStringLiteral("dd.MM.yyyy")); }

}  // namespace platform
