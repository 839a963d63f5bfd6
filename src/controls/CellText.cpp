/*
 * Turns stored values into cell or editor text and typed text back into values. On the way in,
 * valueFromText converts what it can and hands back the rest as text; keptValue then takes a text
 * in a number or date field as the sign that the conversion failed, and refuses it. Both judge the
 * field by its declared type, cut to its bare name by baseType.
 */
#include "controls/CellText.h"

#include "controls/Amount.h"
#include "platform/Error.h"
#include "platform/Format.h"

namespace controls {

using platform::Variant;

namespace {

// Cuts the size off the type and evens out its case: "Numeric(10,2)" gives "NUMERIC".
QString baseType(const QString& declaredType) {
    return declaredType.section(QLatin1Char('('), 0, 0).trimmed().toUpper();
}

// A match anywhere in the name counts, so "BIGINT" and "SMALLINT" are found through "INT".
bool isNumberType(const QString& type) {
    for (const char* word : {"INT", "REAL", "FLOA", "DOUB", "NUM", "DEC"})
        if (type.contains(QLatin1String(word))) return true;
    return false;
}

bool isDateType(const QString& type) {
    return type == QLatin1String("DATE") || type == QLatin1String("DATETIME");
}

}  // namespace

QString noDateRefusal() {
    return QStringLiteral("Va rugam introduceti o data calendaristica valida !");
}

bool isNumberField(const QString& declaredType) { return isNumberType(baseType(declaredType)); }

bool isYesNoField(const QString& declaredType) {
    const QString type = baseType(declaredType);
    return type == QLatin1String("BOOLEAN") || type == QLatin1String("YESNO");
}

QString cellText(const Variant& value, const GridColumn& column) {
    // The value list comes first, so an item's text wins over all the rules below, the one for
    // secrets included.
    for (const ValueItem& item : column.valueList)
        if (item.value == value) return item.text;
    if (value.isNull() || value.isEmpty()) return QString();
    if (value.type() == Variant::Type::Boolean)
        return value.toBool() ? QStringLiteral("Da") : QStringLiteral("Nu");
    // The same six dots for any value, so that not even its length shows.
    if (column.secret) return QStringLiteral("\u2022\u2022\u2022\u2022\u2022\u2022");
    if (!column.mask.isEmpty()) return platform::Format(value, column.mask, column.rounding);
    return value.toText();
}

QString editText(const Variant& value) {
    if (value.isNull() || value.isEmpty()) return QString();
    return value.toText();
}

Variant valueFromText(const QString& text, const QString& declaredType) {
    const QString typed = text.trimmed();
    if (typed.isEmpty()) return Variant::null();
    const QString type = baseType(declaredType);
    try {
        if (type == QLatin1String("DATE")) return Variant(typed).toDate();
        if (type == QLatin1String("DATETIME")) return Variant(typed).toDateTime();
        // Yes/no values are stored as the numbers -1 and 0, not as a Boolean. A text that toBool
        // cannot read throws and stays text.
        if (isYesNoField(type)) return Variant(Variant(typed).toBool() ? -1 : 0);
    } catch (const platform::Error&) {
        return Variant(text);  // the table decides what it accepts
    }
    double number = 0;
    if (isNumberType(type) && platform::parseRomanianNumber(typed, &number)) {
        // In an integer column a whole number is stored as an integer, while 2,5 stays a double
        // instead of losing its fraction.
        if (type.contains(QLatin1String("INT")) &&
            number == static_cast<double>(static_cast<long long>(number)))
            return Variant(static_cast<long long>(number));
        return Variant(number);
    }
    return Variant(text);
}

bool amountColumn(const GridColumn& column, const QString& declaredType) {
    return isNumberField(declaredType) &&
           column.mask.compare(QLatin1String("Standard"), Qt::CaseInsensitive) == 0;
}

KeptValue keptValue(const Variant& value, const GridColumn& column, const QString& declaredType,
                    bool notNull) {
    // Comes before the text test below, because readAmount reads numeric texts itself and also
    // rounds the number.
    if (amountColumn(column, declaredType)) {
        if (value.isNull() || value.isEmpty()) return {Variant(0.0), {}};
        if (const std::optional<double> amount = readAmount(value)) return {Variant(*amount), {}};
        return {value, amountRefusal(value)};
    }
    const QString type = baseType(declaredType);
    if (notNull && value.isNull() && isNumberType(type)) return {Variant(0), {}};
    // A value that is not text has already been read, or never was typed, and is kept unchanged;
    // only text goes on to the refusals.
    if (!value.isText()) return {value, {}};
    if (isNumberType(type)) return {value, noNumberRefusal()};
    if (isDateType(type)) return {value, noDateRefusal()};
    return {value, {}};
}

}  // namespace controls
