/*
 * Derives the declaration's month, year and period type from the request's dates, and checks a
 * request before it runs. The checks return the text of the first refusal found, or an empty
 * string when there is none.
 */
#include "vat/declarations/D394Period.h"

#include <utility>

namespace vat::declarations {

namespace {

QString tipPerioada(int luni) {
    switch (luni) {
        case 1:
            return QStringLiteral("L");
        case 3:
            return QStringLiteral("T");
        case 6:
            return QStringLiteral("S");
        case 12:
            return QStringLiteral("A");
        default:
            return QString();
    }
}

}  // namespace

PerioadaD394 perioadaD394(const CerereD394& c) {
    PerioadaD394 p;
    p.luna = QStringLiteral("%1").arg(c.panaLa.month(), 2, 10, QLatin1Char('0'));
    p.an = QString::number(c.panaLa.year());
    // Days play no part: 1 January to 31 March gives 3 - 1 + 1 = 3, type "T", and so does February
    // to April.
    p.luni = c.panaLa.month() - c.dela.month() + 1;
    p.tip = tipPerioada(p.luni);
    return p;
}

QString refuzDeclarant(const CerereD394& c, QLatin1String declarant) {
    for (const auto& [text, camp] :
         {std::pair{&c.nume, "Nume"}, {&c.prenume, "Prenume"}, {&c.functie, "Functie"}})
        if (text->isEmpty())
            return QStringLiteral("Va rog completati %1 %2").arg(QLatin1String(camp), declarant);
    return {};
}

QString refuzD394(const CerereD394& c) {
    if (c.dela > c.panaLa)
        return QStringLiteral("Data de inceput trebuie sa fie mai mica ca cea de sfarsit");
    // Testing the start is enough, because the check above has already put the end on or after it.
    if (c.dela.year() < 2012)
        return QStringLiteral("Data de inceput trebuie sa fie mai mare de 2012");
    return refuzDeclarant(c, QLatin1String("declarant"));
}

}  // namespace vat::declarations
