#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <variant>

namespace platform {

// A value as the program's routines pass it around: Empty, Null, a yes/no, a whole
// number, a double, a date, a date and time or a text. Conversions follow the rules
// of the Romanian regional settings: "1234,5" is a number, dates read "dd.MM.yyyy".
class Variant {
public:
    enum class Type { Empty, Null, Boolean, Integer, Double, Date, DateTime, Text };

    Variant() = default;
    Variant(bool b) : v_(b) {}
    Variant(int i) : v_(static_cast<std::int64_t>(i)) {}
    Variant(long i) : v_(static_cast<std::int64_t>(i)) {}
    Variant(long long i) : v_(static_cast<std::int64_t>(i)) {}
    Variant(double d) : v_(d) {}
    Variant(const QDate& d) : v_(d) {}
    Variant(const QDateTime& dt) : v_(dt) {}
    Variant(const QString& s) : v_(s) {}
    Variant(const char* s) : v_(QString::fromUtf8(s)) {}

    static Variant null();

    Type type() const;
    bool isEmpty() const { return type() == Type::Empty; }
    bool isNull() const { return type() == Type::Null; }
    bool isText() const { return type() == Type::Text; }
    bool isNumber() const;  // Boolean, Integer or Double
    bool isDate() const;    // Date or DateTime

    // Conversions. Null raises error 94 ("Invalid use of Null"); a value that cannot be
    // converted raises error 13 ("Type mismatch"). Empty reads as 0, "" or false.
    QString toText() const;
    // The text, Null as the empty text.
    QString textOrEmpty() const { return isNull() ? QString() : toText(); }
    double toDouble() const;
    std::int64_t toInt64() const;  // rounds half to even, as the original CLng
    int toInt() const;
    bool toBool() const;
    QDate toDate() const;
    QDateTime toDateTime() const;

    // True when the text form of the value is a number in the Romanian format.
    bool isNumeric() const;

    // Strict equality of type and value (Integer 1 and Double 1.0 are equal).
    bool operator==(const Variant& other) const;

    // Ordering for sorts: Null and Empty first, then numbers, dates, texts (texts
    // compare without regard to letter case).
    static int compare(const Variant& a, const Variant& b);

private:
    struct NullTag {
        bool operator==(const NullTag&) const = default;
    };
    using Storage = std::variant<std::monostate, NullTag, bool, std::int64_t, double, QDate,
                                 QDateTime, QString>;
    explicit Variant(Storage s) : v_(std::move(s)) {}
    Storage v_;
};

// Reads a number written in the Romanian format ("1.234,56", "-0,5", "12"): "," is the
// decimal sign and "." groups thousands in groups of three ("1.234.567"); in a text without
// "," that is not such a grouping "." is the decimal point ("4.9751"). Returns false when the
// text is no number, any other mix of signs included ("1.23,4", "1,2,3", "4.97.51"). Every
// number the user types is read by it.
bool parseRomanianNumber(const QString& text, double* out);

}  // namespace platform
