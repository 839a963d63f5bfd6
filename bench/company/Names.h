#pragma once

#include <QString>

#include "Random.h"

namespace bench {

// Romanian names and places, written with the comma-below letters ș and ț.

QString companyName(Random& random);  // "Carpați Construct S.R.L."
QString personName(Random& random);   // "Popescu I. Ștefan"
QString surname(Random& random);
QString streetAddress(Random& random);  // "Str. Mihai Eminescu nr. 12"

struct Place {
    const char* city;
    const char* county;
    int countyNumber;  // as in the trade register number
    int postalPrefix;  // first three digits of the postal code
};
const Place& place(Random& random);

struct Bank {
    const char* name;
    const char* code;  // the four letters of its account numbers
};
const Bank& bank(Random& random);

// The same text with ș ț Ș Ț in their old cedilla forms ş ţ Ş Ţ.
QString withCedillas(QString text);
// Lower-case ASCII letters and digits only, Romanian letters without their marks.
QString asciiSlug(const QString& text);

}  // namespace bench
