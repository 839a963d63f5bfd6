#pragma once

#include <QDate>
#include <QString>

// What "Calcul" of the VAT return is asked for, read once at the window's edge.
namespace vat::declarations {

struct CerereDecont {
    QString utilizator;  // data::cheieUtilizator(): whose rows of VU_LTVA (RO_NOCASE)
    int luna = 1;        // month and year of the window's "Luna"
    int an = 2003;
    bool trimestrial = false;  // " Trimestrial": the quarter ending with the month
    QString prorata;           // "Pro rata" as typed, read by platform::parseRomanianNumber
    QDate inceputExercitiu;    // the fiscal year's first day
    // The company's collected and deductible VAT accounts: the accounts the VAT closing closes
    // against each (data::contInchidereTva) are read net of their other side; none when empty.
    QString contTvaVanzare{};
    QString contTvaCumparare{};
    int tipPlanConturi = 0;        // the chart's plan kind: the accounts the VAT closing closes to
    QString contTvaNeexigibila{};  // the non-exigible VAT account; 4428 when empty
};

// The request for the month of `luna` under the login state.
CerereDecont cerereDecont(const QDate& luna, bool trimestrial, const QString& prorata);

// The bounds, both included, of the turnovers read over "C" and over "P".
struct PerioadeDecont {
    QDate curentaDe, curentaLa;
    QDate precedentaDe, precedentaLa;
};

// The current period: the month, or the quarter ending with it. The previous one: 1 January
// of the month before's year up to the day before the month; the month itself when the month
// starts the fiscal year.
PerioadeDecont perioadeDecont(const CerereDecont& c);

// The pro rata reads as a number.
bool prorataNumerica(const QString& prorata);

// The pro rata percentage of the request; error 13 ("Type mismatch") when it is no number.
double prorataDecont(const QString& prorata);

}  // namespace vat::declarations
