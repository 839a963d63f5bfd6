/*
 * Builds number masks and texts, compares numbers, names months and checks typed values. The
 * functions keep no state and do not call each other; NumeLuna and ValidareControl can also show a
 * message to the user.
 */
#include "data/Formats.h"

#include <array>

#include "controls/AfiseazaMesaj.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"

namespace data {

QString GetFormatNumeric(int decimals, bool fixed, bool thousands) {
    QString mask = thousands ? QStringLiteral("###,##0") : QStringLiteral("0");
    // Zero or negative decimals add no point: (0, true, true) gives "###,##0".
    if (decimals > 0) {
        mask += QLatin1Char('.');
        mask += QString(decimals, fixed ? QLatin1Char('0') : QLatin1Char('#'));
    }
    return mask;
}

QString PunctZecimal(const platform::Variant& value) {
    return value.toText().replace(QLatin1Char(','), QLatin1Char('.'));
}

// A comparison with NaN is false, so a comes back then; in Minim it is b.
double Maxim(double a, double b) { return a < b ? b : a; }

double Minim(double a, double b) { return a < b ? a : b; }

QString NumeLuna(int month) {
    static const std::array<const char*, 12> names = {
        "ianuarie", "februarie", "martie",     "aprilie",   "mai",       "iunie",
        "iulie",    "august",    "septembrie", "octombrie", "noiembrie", "decembrie"};
    // The range test also guards the array, whose index is one less than the month.
    if (month >= 1 && month <= 12) return QString::fromLatin1(names[month - 1]);
    if (month == 0) platform::Dialogs::instance().standardMessage(QStringLiteral("Luna gresita"));
    return QString();
}

bool ValidareControl(const platform::Variant& value, long kind) {
    // Tells in the rethrown text how far the check got: "Linia: 1" for reading the text, "Linia:
    // 2" for the numeric test or its message.
    int step = 1;
    try {
        if (value.toText().isEmpty()) return true;
        step = 2;
        // Any kind other than 0 accepts whatever text was typed.
        if (kind == 0 && !value.isNumeric()) {
            controls::AfiseazaMesaj(QStringLiteral("Valoarea trebuie sa fie numerica"));
            return false;
        }
        return true;
    } catch (const platform::Error& e) {
        throw platform::Error(e.number(),
                              e.description() + QStringLiteral(" Linia: ") + QString::number(step),
                              QStringLiteral("Validare control"));
    }
}

}  // namespace data
