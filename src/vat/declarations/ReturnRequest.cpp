/*
 * Turns the window's input and the login's settings into one request value, then derives from it
 * the date ranges and the pro rata that the calculation uses. Apart from cerereDecont, which reads
 * the login state, the functions depend on their arguments alone.
 */
#include "vat/declarations/ReturnRequest.h"

#include "data/LoginState.h"
#include "data/ParametriSocietate.h"
#include "platform/Error.h"
#include "platform/Variant.h"

namespace vat::declarations {

CerereDecont cerereDecont(const QDate& luna, bool trimestrial, const QString& prorata) {
    return {data::cheieUtilizator(),
            luna.month(),
            luna.year(),
            trimestrial,
            prorata,
            data::DataInceputExercitiu,
            data::ContTVAVanzare,
            data::ContTVACumparare,
            data::TipPlanConturi,
            data::ContTVANeexigibila};
}

PerioadeDecont perioadeDecont(const CerereDecont& c) {
    const QDate prima(c.an, c.luna, 1);
    const QDate ultima = prima.addMonths(1).addDays(-1);
    PerioadeDecont p;
    // Both periods end from the month's last day or first day: for March 2026 the month gives 1 to
    // 31 March, the quarter 1 January to 31 March.
    p.curentaDe = c.trimestrial ? prima.addMonths(-2) : prima;
    p.curentaLa = ultima;
    if (prima == c.inceputExercitiu) {
        p.precedentaDe = prima;
        p.precedentaLa = ultima;
    } else {
        // The year comes from the month before, so January 2026, when it does not open the fiscal
        // year, gets the whole of 2025.
        p.precedentaDe = QDate(prima.addMonths(-1).year(), 1, 1);
        p.precedentaLa = prima.addDays(-1);
    }
    return p;
}

bool prorataNumerica(const QString& prorata) {
    double valoare = 0;
    return platform::parseRomanianNumber(prorata, &valoare);
}

double prorataDecont(const QString& prorata) {
    double valoare = 0;
    if (!platform::parseRomanianNumber(prorata, &valoare))
        throw platform::Error(platform::kErrTypeMismatch, QStringLiteral("Type mismatch"));
    return valoare;
}

}  // namespace vat::declarations
