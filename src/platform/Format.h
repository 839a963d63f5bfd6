#pragma once

#include <QDate>
#include <QString>
#include <memory>

#include "platform/Variant.h"

namespace platform {

// How a number mask rounds a half of its last digit: to the even digit (2,5 -> 2), or away from
// zero (2,5 -> 3, -2,5 -> -3).
enum class Rounding { HalfEven, HalfAwayFromZero };

// Formats a value with a mask, always in the Romanian regional form (decimal comma,
// thousands point). Number masks: "0" a digit always shown, "#" a digit shown when
// significant, "," thousands grouping, "." the decimal point, other characters literal
// ("###,##0.00" gives 1.234,50). Date masks: d, dd, M/MM or m/mm (month), yy, yyyy,
// h/hh, n/nn (minutes; mm right after an hour also means minutes), s/ss.
// Named formats: "Standard" (1.234,50), "Fixed" (1234,50), "General Number" (4,975: every
// decimal, no grouping), "Short Date" (dd.MM.yyyy), "Yes/No" ("Da" for a number other than 0,
// "Nu" for 0); names compare without regard to letter case.
// Null and Empty give the empty text; a text that reads as a number or date is formatted
// as one, other texts are returned unchanged. Number masks round halves as `rounding` says.
QString Format(const Variant& value, const QString& mask, Rounding rounding = Rounding::HalfEven);

// A mask read once, to format many values as Format does.
class Formatter {
public:
    explicit Formatter(const QString& mask, Rounding rounding = Rounding::HalfEven);
    ~Formatter();
    Formatter(Formatter&&) noexcept;
    Formatter& operator=(Formatter&&) noexcept;

    const QString& mask() const { return mask_; }
    QString operator()(const Variant& value) const;

private:
    struct Compiled;
    QString mask_;
    std::unique_ptr<const Compiled> compiled_;
};

// A number with the given decimals in the Romanian form: formatNumber(1234.5, 2) = "1.234,50".
QString formatNumber(double value, int decimals, bool thousands = true);

// A date as "dd.MM.yyyy".
QString formatDate(const QDate& date);

}  // namespace platform
