#pragma once

#include <QString>

#include "vat/declarations/D394Request.h"

// The period values of declaration 394 since 2012 and the refusals of a request.
namespace vat::declarations {

struct PerioadaD394 {
    QString luna;  // the end date's month, "MM"
    QString an;    // the end date's year
    QString tip;   // "L", "T", "S", "A" for 1, 3, 6, 12 months; empty for any other count
    int luni = 0;  // end month - start month + 1, the years left out
};

PerioadaD394 perioadaD394(const CerereD394& c);

// The first of "Va rog completati Nume <declarant>", "... Prenume <declarant>", "... Functie
// <declarant>" whose text is empty (blanks pass), `declarant` the word the era writes; empty
// when none.
QString refuzDeclarant(const CerereD394& c, QLatin1String declarant);

// The first refusal of the request: the dates (the start after the end, then a start before
// 2012), then the declarant's (refuzDeclarant with "declarant"); empty when the request can run.
QString refuzD394(const CerereD394& c);

}  // namespace vat::declarations
