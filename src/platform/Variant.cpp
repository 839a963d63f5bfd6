#include "platform/Variant.h"

#include <QStringList>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/Error.h"
#include "platform/RoText.h"
#include "platform/Rounding.h"

namespace platform {

namespace {

const QDate kSerialBase(1899, 12, 30);  // day 0 of the original date serial numbers

// Neither helper returns, which is why the Null cases below need no return of their own and do not
// run on into the next case.
[[noreturn]] void typeMismatch() { throw Error(kErrTypeMismatch, QStringLiteral("Type mismatch")); }
[[noreturn]] void invalidNull() {
    throw Error(kErrInvalidUseOfNull, QStringLiteral("Invalid use of Null"));
}

QString doubleText(double d) {
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 gives "0,3", not
    // "0,30000000000000004".
    QString s = QString::number(d, 'g', 15);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

QDateTime parseDateTime(const QString& text) {
    const QString t = text.trimmed();
    // A mask must fit the whole trimmed text, so a bare date matches none of these and the result
    // is invalid; toDateTime() then tries toDate().
    for (const char* mask : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "dd.MM.yyyy HH:mm:ss",
                             "dd.MM.yyyy HH:mm", "yyyy-MM-dd HH:mm"}) {
        QDateTime dt = QDateTime::fromString(t, QLatin1String(mask));
        if (dt.isValid()) return dt;
    }
    return QDateTime();
}

QDate parseDate(const QString& text) {
    const QString t = text.trimmed();
    // "5.3.2024" fails the two-digit mask and is taken by "d.M.yyyy". A text that also carries a
    // time matches nothing here.
    for (const char* mask : {"yyyy-MM-dd", "dd.MM.yyyy", "d.M.yyyy", "dd/MM/yyyy"}) {
        QDate d = QDate::fromString(t, QLatin1String(mask));
        if (d.isValid()) return d;
    }
    return QDate();
}

// True for an empty text too, so callers check the length themselves. Digits of other scripts are
// refused.
bool asciiDigits(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() < '0' || c.unicode() > '9') return false;
    return true;
}

// Digits in groups split by ".", the first of one to three digits and every other of three
// ("1.234.567"); the digits without the points, or nothing when the text is not such a grouping.
std::optional<QString> thousandsGrouping(const QString& text) {
    const QStringList groups = text.split(QLatin1Char('.'));
    for (qsizetype g = 0; g < groups.size(); ++g) {
        const qsizetype size = groups[g].size();
        // "1.234.567" passes with sizes 1, 3, 3; "4.9751" fails on the 4 in its second group, and
        // "1234.567" on the 4 in its first.
        if (!asciiDigits(groups[g]) || (g == 0 ? size < 1 || size > 3 : size != 3))
            return std::nullopt;
    }
    return groups.join(QString());
}

}  // namespace

bool parseRomanianNumber(const QString& text, double* out) {
    QString body = text.trimmed();
    QString plain;
    if (body.startsWith(QLatin1Char('-')) || body.startsWith(QLatin1Char('+'))) {
        if (body[0] == QLatin1Char('-')) plain += QLatin1Char('-');
        body.remove(0, 1);
    }
    QString whole = body, fraction;
    bool decimalSign = false;
    // The first comma ends the whole part. A second one stays in the fraction and fails the digit
    // test, as in "1,2,3".
    if (const qsizetype comma = body.indexOf(QLatin1Char(',')); comma >= 0) {
        whole = body.left(comma);
        fraction = body.mid(comma + 1);
        decimalSign = true;
    } else if (body.count(QLatin1Char('.')) == 1 && !thousandsGrouping(body)) {
        const qsizetype point = body.indexOf(QLatin1Char('.'));
        whole = body.left(point);
        fraction = body.mid(point + 1);
        decimalSign = true;
    }
    // Only a whole part with points is tested for grouping; a plain "1234" would fail it, its
    // first group having four digits.
    if (whole.contains(QLatin1Char('.'))) {
        const std::optional<QString> digits = thousandsGrouping(whole);
        if (!digits) return false;
        whole = *digits;
    }
    // Either part may be empty, as in ",5", but not both, so a lone sign or comma is no number.
    if (!asciiDigits(whole) || !asciiDigits(fraction) || whole.size() + fraction.size() == 0)
        return false;
    plain += whole;
    if (decimalSign) plain += QLatin1Char('.') + fraction;
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (ok && out) *out = value;
    return ok;
}

Variant Variant::null() { return Variant(Storage(NullTag{})); }

// The index is cast straight to the enum, so Type must list its members in the same order as the
// alternatives of Storage.
Variant::Type Variant::type() const { return static_cast<Type>(v_.index()); }

bool Variant::isNumber() const {
    const Type t = type();
    return t == Type::Boolean || t == Type::Integer || t == Type::Double;
}

bool Variant::isDate() const { return type() == Type::Date || type() == Type::DateTime; }

QString Variant::toText() const {
    switch (type()) {
        case Type::Empty:
            return QString();
        case Type::Null:
            invalidNull();
        case Type::Boolean:
            return std::get<bool>(v_) ? QStringLiteral("True") : QStringLiteral("False");
        case Type::Integer:
            return QString::number(std::get<std::int64_t>(v_));
        case Type::Double:
            return doubleText(std::get<double>(v_));
        case Type::Date:
            return std::get<QDate>(v_).toString(QStringLiteral("dd.MM.yyyy"));
        case Type::DateTime: {
            const QDateTime& dt = std::get<QDateTime>(v_);
            // A moment at midnight prints as a date alone, so its text no longer tells it from a
            // Date.
            if (dt.time() == QTime(0, 0)) return dt.date().toString(QStringLiteral("dd.MM.yyyy"));
            return dt.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
        }
        case Type::Text:
            return std::get<QString>(v_);
    }
    return QString();
}

double Variant::toDouble() const {
    switch (type()) {
        case Type::Empty:
            return 0.0;
        case Type::Null:
            invalidNull();
        case Type::Boolean:
            // True counts as -1, the value bindValue() in Binding.cpp also stores for it.
            return std::get<bool>(v_) ? -1.0 : 0.0;
        case Type::Integer:
            return static_cast<double>(std::get<std::int64_t>(v_));
        case Type::Double:
            return std::get<double>(v_);
        case Type::Date:
            return static_cast<double>(kSerialBase.daysTo(std::get<QDate>(v_)));
        case Type::DateTime: {
            const QDateTime& dt = std::get<QDateTime>(v_);
            // Whole days plus the fraction of the day: 1 January 1900 at 12:00 is 2.5.
            return kSerialBase.daysTo(dt.date()) + dt.time().msecsSinceStartOfDay() / 86400000.0;
        }
        case Type::Text: {
            double d = 0;
            if (!parseRomanianNumber(std::get<QString>(v_), &d)) typeMismatch();
            return d;
        }
    }
    return 0.0;
}

std::int64_t Variant::toInt64() const {
    // Returned directly, because a double cannot hold every whole number beyond 2^53.
    if (type() == Type::Integer) return std::get<std::int64_t>(v_);
    const double d = roundHalfEven(toDouble(), 0);
    // Written as a negated "less than" so that NaN, for which each comparison is false, overflows
    // as well. The limit lies just below 2^63, which keeps the cast defined.
    if (!(std::fabs(d) < 9.2e18)) throw Error(kErrOverflow, QStringLiteral("Overflow"));
    return static_cast<std::int64_t>(d);
}

int Variant::toInt() const {
    const std::int64_t i = toInt64();
    if (i > std::numeric_limits<int>::max() || i < std::numeric_limits<int>::min())
        throw Error(kErrOverflow, QStringLiteral("Overflow"));
    return static_cast<int>(i);
}

bool Variant::toBool() const {
    switch (type()) {
        case Type::Boolean:
            return std::get<bool>(v_);
        case Type::Text: {
            const QString t = std::get<QString>(v_).trimmed();
            if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
            if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
            return toDouble() != 0.0;
        }
        default:
            return toDouble() != 0.0;
    }
}

QDate Variant::toDate() const {
    switch (type()) {
        case Type::Null:
            invalidNull();
        case Type::Date:
            return std::get<QDate>(v_);
        case Type::DateTime:
            return std::get<QDateTime>(v_).date();
        case Type::Text: {
            const QString& t = std::get<QString>(v_);
            QDate d = parseDate(t);
            // A text with a time fails parseDate(), so it is read as a moment and its time
            // dropped. Numbers in text form are not taken as serial days.
            if (!d.isValid()) d = parseDateTime(t).date();
            if (!d.isValid()) typeMismatch();
            return d;
        }
        default:
            // Serial 2.75 gives 1 January 1900; floor also puts a negative serial on the day it
            // falls in. Empty counts as 0 and gives the base day itself.
            return kSerialBase.addDays(static_cast<qint64>(std::floor(toDouble())));
    }
}

QDateTime Variant::toDateTime() const {
    switch (type()) {
        case Type::DateTime:
            return std::get<QDateTime>(v_);
        case Type::Text: {
            const QDateTime dt = parseDateTime(std::get<QString>(v_));
            if (dt.isValid()) return dt;
            return QDateTime(toDate(), QTime(0, 0));
        }
        case Type::Double: {
            const double d = std::get<double>(v_);
            const double day = std::floor(d);
            // A fraction that rounds up to a whole day is the next day's midnight.
            const qint64 msecs = std::llround((d - day) * 86400000.0);
            return QDateTime(kSerialBase.addDays(static_cast<qint64>(day) + msecs / 86400000),
                             QTime::fromMSecsSinceStartOfDay(static_cast<int>(msecs % 86400000)));
        }
        default:
            // These kinds carry no time of day, so the date at midnight is the whole answer; Null
            // raises its error inside toDate().
            return QDateTime(toDate(), QTime(0, 0));
    }
}

bool Variant::isNumeric() const {
    switch (type()) {
        case Type::Boolean:
        case Type::Integer:
        case Type::Double:
        case Type::Empty:
            return true;
        case Type::Text:
            // Only the verdict is wanted, hence no output pointer.
            return parseRomanianNumber(std::get<QString>(v_), nullptr);
        default:
            return false;
    }
}

bool Variant::operator==(const Variant& other) const {
    if (type() == Type::Integer && other.type() == Type::Double)
        return static_cast<double>(std::get<std::int64_t>(v_)) == std::get<double>(other.v_);
    // Swapping the operands leads to the branch above, so this calls itself just once.
    if (type() == Type::Double && other.type() == Type::Integer) return other == *this;
    // Values of different kinds differ here: Boolean True is not equal to Integer -1, although
    // compare() returns 0 for that pair.
    return v_ == other.v_;
}

int Variant::compare(const Variant& a, const Variant& b) {
    auto rank = [](const Variant& v) {
        if (v.isNull() || v.isEmpty()) return 0;
        if (v.isNumber()) return 1;
        if (v.isDate()) return 2;
        return 3;
    };
    const int ra = rank(a), rb = rank(b);
    if (ra != rb) return ra < rb ? -1 : 1;
    switch (ra) {
        case 0:
            return 0;
        case 1: {
            const double x = a.toDouble(), y = b.toDouble();
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        case 2: {
            // A Date is widened to its midnight, so it sorts before a later moment of the same day
            // and ties with midnight.
            const QDateTime x = a.toDateTime(), y = b.toDateTime();
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        default: {
            const int c = roCompareNoCase(a.toText(), b.toText());
            return c < 0 ? -1 : (c > 0 ? 1 : 0);
        }
    }
}

}  // namespace platform
