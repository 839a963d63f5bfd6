#pragma once

#include <QLineEdit>
#include <QRadioButton>
#include <QString>

#include "controls/ui/EntryForm.h"

namespace testsupport {

// Rates every "Curs" box refuses at "Salvare", with the message shown.
struct RateRefusal {
    const char* what;
    const char* rate;
    const char* message;
};
inline constexpr RateRefusal kRateRefusals[] = {
    {"negative rate", "-4,97", "Va rugam introduceti o valoare numerica pozitiva pentru curs !"},
    {"absurd rate", "999999999999,99",
     "Cursul din caseta Curs poate fi cel mult 10.000 lei pentru o unitate de valuta !"},
    {"rate in thousands", "1.234,56", "Va rugam introduceti o valoare numerica pentru curs !"},
};

// An entry window's header turned to euro at `rate`.
inline void typeEuroRate(controls::EntryForm& form, const QString& rate) {
    form.optValuta->click();
    form.txtFields[0]->setText(QStringLiteral("EUR"));
    form.txtFields[1]->setText(rate);
}

}  // namespace testsupport
