/*
 * Fits the values of an exchange file to typed columns and words the refusals. A column's declared
 * type gives its kind, the value is converted to that kind by one helper per group of types, and a
 * value that does not fit comes back as an empty Variant. Since a null value also comes back as
 * null, the input must be tested for null before an empty result is read as a mismatch. The
 * refusals share one sentence and differ only in its ending.
 */
#include "shell/ImportValues.h"

#include <QDateTime>
#include <cmath>

#include "data/ExchangeFile.h"

namespace shell::importvalues {

namespace {

using platform::Variant;
using T = Variant::Type;

// A Double passes only without a fraction: 12.0 becomes 12, while 12.5 gives an empty result. The
// bound lies just under 2^63, about 9.223e18, because casting a double beyond the range of long
// long is undefined; it also stops infinity, which equals its own trunc(). NaN fails the first
// comparison. Text must be a whole number as written, so "12.0" does not fit.
Variant wholeNumber(const Variant& value) {
    if (value.type() == T::Integer) return value;
    if (value.type() == T::Double) {
        const double d = value.toDouble();
        if (std::trunc(d) == d && std::abs(d) < 9.2e18) return Variant(static_cast<long long>(d));
    } else if (value.type() == T::Text) {
        bool ok = false;
        const qlonglong n = value.toText().toLongLong(&ok);
        if (ok) return Variant(n);
    }
    return Variant();
}

// An Integer is returned as it is, not turned into a double, which would lose digits above 2^53.
Variant number(const Variant& value) {
    if (value.type() == T::Integer) return value;
    double d = 0;
    bool ok = value.type() == T::Double;
    if (ok) d = value.toDouble();
    if (value.type() == T::Text) d = value.toText().toDouble(&ok);
    return ok && std::isfinite(d) ? Variant(d) : Variant();
}

// A date or a date and time, from a value of either kind or its ISO text.
QDateTime moment(const Variant& value) {
    if (value.type() == T::Date) return QDateTime(value.toDate(), QTime(0, 0));
    if (value.type() == T::DateTime) return value.toDateTime();
    if (value.type() != T::Text) return QDateTime();
    const QString text = value.toText();
    const QDate date = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    // Only two lengths pass: 10 for the date alone and 19 for date, separator and time (10 + 1 +
    // 8), so fractions of a second or a zone suffix are refused. This test also ensures that
    // text[10] exists when the separator is read below.
    if (!date.isValid() || (text.size() != 10 && text.size() != 19)) return QDateTime();
    if (text.size() == 10) return QDateTime(date, QTime(0, 0));
    const QTime time = QTime::fromString(text.mid(11), QStringLiteral("HH:mm:ss"));
    if ((text[10] != QLatin1Char(' ') && text[10] != QLatin1Char('T')) || !time.isValid())
        return QDateTime();
    return QDateTime(date, time);
}

// Integers are compared through their text, so 1 and "1" take the same path, and lower case lets
// "TRUE" match. Other numbers, such as 2, and a Double of any value give an empty result.
Variant yesNo(const Variant& value) {
    if (value.type() == T::Boolean) return value;
    const QString text = value.type() == T::Integer || value.type() == T::Text
                             ? value.toText().toLower()
                             : QString();
    if (text == QLatin1String("true") || text == QLatin1String("1") || text == QLatin1String("-1"))
        return Variant(true);
    if (text == QLatin1String("false") || text == QLatin1String("0")) return Variant(false);
    return Variant();
}

QString expected(Kind kind) {
    switch (kind) {
        case Kind::Integer:
            return QStringLiteral("un numar intreg");
        case Kind::Real:
            return QStringLiteral("un numar");
        case Kind::Date:
        case Kind::DateTime:
            return QStringLiteral("o data aaaa-ll-zz");
        case Kind::Boolean:
            return QStringLiteral("Da sau Nu");
        case Kind::Text:
            break;
    }
    return QStringLiteral("un text");
}

// The five texts go into a single arg() call, which replaces all markers in one pass; with chained
// calls a "%1" inside the file's own value would be taken for a marker.
QString refusal(const QString& table, int row, const QString& column, const Variant& value,
                const QString& what) {
    return QStringLiteral("Nu am putut importa: tabela %1, randul %2, coloana %3: '%4' nu este %5")
        .arg(table, QString::number(row), column, value.textOrEmpty(), what);
}

}  // namespace

// The declared type is first reduced by rowsetType() to the names compared here. A name outside
// the list counts as Text, and stored() then lets its values through unchecked.
Kind kindOf(const QString& declaredType) {
    const QString type = data::exchange::rowsetType(declaredType);
    if (type == QLatin1String("i8")) return Kind::Integer;
    if (type == QLatin1String("float")) return Kind::Real;
    if (type == QLatin1String("date")) return Kind::Date;
    if (type == QLatin1String("dateTime")) return Kind::DateTime;
    if (type == QLatin1String("boolean")) return Kind::Boolean;
    return Kind::Text;
}

Variant stored(const Variant& value, Kind kind) {
    if (value.isNull()) return value;
    switch (kind) {
        case Kind::Text:
            return value;
        case Kind::Integer:
            return wholeNumber(value);
        case Kind::Real:
            return number(value);
        case Kind::Date:
        case Kind::DateTime: {
            const QDateTime m = moment(value);
            if (!m.isValid()) return Variant();
            // For a Date column "2024-03-05" and "2024-03-05 00:00:00" both become the date alone,
            // while "2024-03-05 08:15:00" stays a date and time. A DateTime column gets a date and
            // time in all three cases.
            if (kind == Kind::Date && m.time() == QTime(0, 0)) return Variant(m.date());
            return Variant(m);
        }
        case Kind::Boolean:
            return yesNo(value);
    }
    return Variant();
}

QString mismatchRefusal(const QString& table, int row, const QString& column, const Variant& value,
                        Kind kind) {
    return refusal(table, row, column, value, expected(kind));
}

// Only words the refusal; the value is not compared with `start` and `end` here.
QString periodRefusal(const QString& table, int row, const QString& column, const Variant& value,
                      const QDate& start, const QDate& end) {
    return refusal(
        table, row, column, value,
        QStringLiteral("in perioada fisierului %1 - %2")
            .arg(data::exchange::headerDateText(start), data::exchange::headerDateText(end)));
}

}  // namespace shell::importvalues
