#include "vat/journals/GridLayouts.h"

#include <algorithm>

#include "vat/journals/GridColumns.h"

namespace vat {

std::vector<ColoanaGrila> coloaneGrila(std::span<const RandColoana> randuri) {
    std::vector<ColoanaGrila> coloane;
    coloane.reserve(randuri.size());
    for (const RandColoana& r : randuri) {
        QString format;
        if (r.format == FormatColoana::Standard) format = QStringLiteral("Standard");
        if (r.format == FormatColoana::DaNu) format = QStringLiteral("Yes/No");
        coloane.push_back(
            {QString::fromLatin1(r.titlu), QString::fromLatin1(r.camp), r.ascunsa, format});
    }
    return coloane;
}

QStringList campuriTotal(int ultima) {
    QStringList campuri{QStringLiteral("TOTAL")};
    for (int n = 6; n <= ultima; ++n) campuri << QStringLiteral("COL%1").arg(n);
    return campuri;
}

namespace {

// The reverse-charge purchases (regime 11) that the 2007 and the collection layouts keep in
// COL31 and COL32: their columns after the layout's last shown amount column, with totals.
MachetaGrila cuTaxareInversa(MachetaGrila m) {
    const auto ultimaSuma =
        std::find_if(m.coloane.rbegin(), m.coloane.rend(), [](const ColoanaGrila& c) {
            return !c.ascunsa && c.camp.startsWith(QLatin1String("COL"));
        });
    m.coloane.insert(ultimaSuma.base(),
                     {{QStringLiteral("Bunuri si servicii cnf. art 160/1 Baza de impozitare"),
                       QStringLiteral("COL31"), false, QStringLiteral("Standard")},
                      {QStringLiteral("Bunuri si servicii cnf. art 160/1 Valoarea TVA"),
                       QStringLiteral("COL32"), false, QStringLiteral("Standard")}});
    m.totaluri << QStringLiteral("COL31") << QStringLiteral("COL32");
    return m;
}

}  // namespace

// The journal by the kind's first letter ("C" purchases, otherwise sales), the layout by its
// trailing "1", as the windows read the kind.
const MachetaGrila& machetaGrila(const QString& tip, bool laIncasare) {
    static const MachetaGrila cumparari2007 = cuTaxareInversa(grilaCumparari(false));
    static const MachetaGrila cumparariOmf = grilaCumparari(true);
    static const MachetaGrila vanzari2007 = grilaVanzari(false);
    static const MachetaGrila vanzariOmf = grilaVanzari(true);
    static const MachetaGrila cumparariIncasare = cuTaxareInversa(grilaCumparariIncasare());
    static const MachetaGrila vanzariIncasare = grilaVanzariIncasare();
    const bool cumparari = tip.startsWith(QLatin1Char('C'));
    if (laIncasare) return cumparari ? cumparariIncasare : vanzariIncasare;
    const bool omf1372 = tip.endsWith(QLatin1Char('1'));
    if (cumparari) return omf1372 ? cumparariOmf : cumparari2007;
    return omf1372 ? vanzariOmf : vanzari2007;
}

}  // namespace vat
