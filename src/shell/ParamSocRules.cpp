/*
 * Holds the validation rules of the company parameters form as functions without access to the
 * window or the database. pickerRefusal checks one date as the user leaves its picker and may
 * change other dates, while saveDatesRefusal looks at all six together and changes nothing. The
 * remaining functions check or reformat the text of single boxes. An empty result from a refusal
 * function means the value passes.
 */
#include "shell/ParamSocRules.h"

#include "platform/Format.h"
#include "platform/Variant.h"

namespace shell {

namespace {

const QString kStartAfterEnd =
    QStringLiteral("Data de inceput a exercitiului trebuie sa fie mai mica decat data de sfarsit!");
const QString kEndBeforeStart =
    QStringLiteral("Data de sfarsit a exercitiului trebuie sa fie mai mare decat data de inceput!");
const QString kEntryOutside =
    QStringLiteral("Perioada de culegere trebuie sa fie cuprinsa in exercitiul N,N+1 !");
// Added to whichever message saveDatesRefusal picks, so those messages do not mention saving
// themselves.
const QString kNotSaved = QStringLiteral(" Salvarea nu se poate efectua !");

bool isNumber(const QString& text) { return platform::Variant(text).isNumeric(); }

}  // namespace

// Works directly on the caller's dates. A picker number outside the six passes and leaves them as
// they are.
QString pickerRefusal(ExerciseDates& d, int picker) {
    switch (picker) {
        case StartN:
            if (d[StartN] > d[EndN]) return kStartAfterEnd;
            break;
        case EndN:
            // Year N+1 is rewritten before the check below, so the caller's dates have changed
            // even when the end of year N is then refused.
            d[StartN1] = d[EndN].addDays(1);
            d[EndN1] = d[StartN1].addYears(1).addDays(-1);
            if (d[EndN] < d[StartN]) return kEndBeforeStart;
            break;
        case StartN1:
            if (d[StartN1] < d[EndN])
                return QStringLiteral(
                    "Data de inceput a exercitiului N+1 trebuie sa fie mai mare "
                    "decat data de sfarsit a exercitiului N!");
            if (d[StartN1] > d[EndN1]) return kStartAfterEnd;
            break;
        case EndN1:
            if (d[EndN1] < d[StartN1]) return kEndBeforeStart;
            break;
        case StartEntry:
            if (d[StartEntry] > d[EndEntry])
                return QStringLiteral(
                    "Data de inceput a peroadei de culegere trebuie sa fie mai "
                    "mica decat data de sfarsit!");
            // The entry period may start in either year: with years 2023 and 2024, 01.02.2024
            // passes and 31.12.2022 is refused.
            if (d[StartEntry] < d[StartN] || d[StartEntry] > d[EndN1]) return kEntryOutside;
            break;
        case EndEntry:
            if (d[EndEntry] < d[StartEntry])
                return QStringLiteral(
                    "Data de sfarsit a perioadei de culegere trebuie sa fie mai "
                    "mare decat data de inceput !");
            if (d[EndEntry] > d[EndN1]) return kEntryOutside;
            break;
        default:
            break;
    }
    return QString();
}

// The order matters, since later tests build on earlier ones. The end of the entry period is
// compared only with the end of year N+1, because by then it is known to be no earlier than its
// own start, which lies inside the two years.
QString saveDatesRefusal(const ExerciseDates& d) {
    QString refusal;
    if (d[StartN] > d[EndN])
        refusal = QStringLiteral(
            "Data de inceput a exercitiului trebuie sa fie mai mica decat "
            "data de sfarsit !");
    else if (d[StartN1] <= d[EndN])
        refusal = QStringLiteral(
            "Data de inceput a exercitiului N+1 trebuie sa fie mai mare "
            "decat data de sfarsit a exercitiului N !");
    else if (d[StartN1] > d[EndN1])
        refusal = QStringLiteral(
            "Data de inceput a exercitiului N+1 trebuie sa fie mai mica "
            "decat data de sfarsit !");
    else if (d[StartEntry] > d[EndEntry])
        refusal = QStringLiteral(
            "Data de inceput a perioadei de culegere trebuie sa fie mai "
            "mica decat data de sfarsit !");
    else if (d[StartEntry] < d[StartN] || d[StartEntry] > d[EndN1])
        refusal = QStringLiteral(
            "Perioada de culegere trebuie sa fie cuprinsa in exercitiul "
            "N,N+1 !");
    else if (d[EndEntry] > d[EndN1])
        refusal = QStringLiteral(
            "Perioada de culegere trebuie sa fie cuprinsa in exercitiul "
            "N, N+1 !");
    else if (d[EndN].daysTo(d[StartN1]) > 1)
        refusal = QStringLiteral(
            "Data de inceput a exercitiului N+1 trebuie sa fie ziua "
            "urmatoare datei de sfarsit a exercitiului N !");
    return refusal.isEmpty() ? refusal : refusal + kNotSaved;
}

QString infoFieldRefusal(const QString& column, const QString& text) {
    // An empty subject marks a column without the number rule; otherwise it completes the message.
    const QString subject = column == QLatin1String("CAPSOC") ? QStringLiteral("capitalul social")
                            : column == QLatin1String("FP") ? QStringLiteral("forma de proprietate")
                            : column == QLatin1String("RAMURA") ? QStringLiteral("Cod CAEN")
                                                                : QString();
    if (!subject.isEmpty() && !isNumber(text))
        return QStringLiteral("Va rugam introduceti o valoare numerica pentru ") + subject +
               QStringLiteral(" !");
    // The comparison is case-sensitive, so "d" and an empty box are both refused.
    if (column == QLatin1String("PLATITVA") && text != QLatin1String("D") &&
        text != QLatin1String("N"))
        return QStringLiteral("Va rugam completati D (de la DA) sau N (de la NU) !");
    return QString();
}

QString accountCodeRefusal(const QString& code) {
    // "4" is refused, while "40" passes. Whether the account exists is not looked at here.
    if (!code.isEmpty() && code.size() < 2)
        return QStringLiteral("Va rugam selectati un cont de minim 2 caractere) !");
    return QString();
}

bool isPenaltyText(const QString& text) { return text.isEmpty() || isNumber(text); }

QString standardNumberText(const QString& text) {
    double value = 0;
    // The value is used only when parsing succeeds, so a mistyped text comes back for the user to
    // correct.
    if (!platform::parseRomanianNumber(text, &value)) return text;
    return platform::formatNumber(value, 2);
}

}  // namespace shell
