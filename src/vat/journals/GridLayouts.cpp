/*
 * Turns the journals' column tables into finished grid descriptions and hands out the one that
 * fits a journal kind. grilaJurnal assembles the grids of the 2007 and order 1372 layouts from one
 * Jurnal, while the collection grids come from their own builders. cuTaxareInversa then adds the
 * reverse-charge columns to two of the purchase grids. machetaGrila keeps all six results and only
 * chooses among them on later calls.
 */
#include "vat/journals/GridLayouts.h"

#include <algorithm>
#include <utility>

#include "vat/journals/GridColumns.h"

namespace vat {

namespace {

QString textFormat(FormatColoana format) {
    if (format == FormatColoana::Standard) return QStringLiteral("Standard");
    if (format == FormatColoana::DaNu) return QStringLiteral("Yes/No");
    return {};
}

ColoanaGrila coloana(const char* titlu, const char* camp, FormatColoana format,
                     bool ascunsa = false) {
    // The table texts are read as Latin-1, one character per byte, so a heading typed as
    // multi-byte UTF-8 would come out garbled.
    return {QString::fromLatin1(titlu), QString::fromLatin1(camp), ascunsa, textFormat(format)};
}

}  // namespace

std::vector<ColoanaGrila> coloaneGrila(std::span<const RandColoana> randuri) {
    std::vector<ColoanaGrila> coloane;
    coloane.reserve(randuri.size());
    for (const RandColoana& r : randuri)
        coloane.push_back(coloana(r.titlu, r.camp, r.format, r.ascunsa));
    return coloane;
}

QStringList campuriTotal(int ultima) {
    QStringList campuri{QStringLiteral("TOTAL")};
    // With ultima 8 the list is TOTAL, COL6, COL7, COL8; below 6 it is TOTAL alone.
    for (int n = 6; n <= ultima; ++n) campuri << QStringLiteral("COL%1").arg(n);
    return campuri;
}

MachetaGrila grilaJurnal(const Jurnal& jurnal, bool omf1372) {
    using enum FormatColoana;
    const VariantaJurnal& v = omf1372 ? jurnal.v1372 : jurnal.v2007;
    const ColoanaGrila data = coloana("Data", "DATA", Text);
    const ColoanaGrila numar = coloana("Nr. de ordine", "NDP", Text);
    std::vector<ColoanaGrila> coloane{
        coloana("ID", "ID", Text, true),
        coloana("Nr. Crt", "NRC", Text),
        omf1372 ? numar : data,
        omf1372 ? data : numar,
        coloana(v.partener, "NUME", Text),
        coloana(jurnal.codPartener, "CODF", Text),
        coloana("Total document (inclusiv T.V.A.)", "TOTAL", Standard)};
    // Names the layout to leave out, so rows marked Ambele pass in both. For order 1372 this is
    // Doar2007, and the rows kept are those marked Ambele or Doar1372, in table order.
    const InMacheta alta = omf1372 ? InMacheta::Doar2007 : InMacheta::Doar1372;
    for (const RandSuma& r : v.sume)
        if (r.in != alta) coloane.push_back(coloana(r.titlu, r.camp, r.format));
    coloane.push_back(coloana("COL27", "COL27", Standard, true));
    coloane.push_back(coloana("COL28", "COL28", Standard, true));
    const QString nume = QString::fromLatin1(jurnal.numeGrila);
    return {.numeGrila = omf1372 ? nume + QStringLiteral("_Ordin_1372") : nume,
            .tabel = QString::fromLatin1(jurnal.tabel),
            .titluFereastra = QString::fromLatin1(jurnal.titluFereastra),
            .titluGrila =
                v.titluGrila ? std::optional(QString::fromLatin1(v.titluGrila)) : std::nullopt,
            .coloane = std::move(coloane),
            .totaluri = campuriTotal(v.ultimaTotal),
            .fisierHtml = QString::fromLatin1(jurnal.fisierHtml),
            .separatorPerioada = QStringLiteral("  "),
            .comandaConstructor = QString::fromLatin1(jurnal.comandaConstructor)};
}

namespace {

// The reverse-charge purchases (regime 11) that the 2007 and the collection layouts keep in
// COL31 and COL32: their columns after the layout's last shown amount column, with totals.
MachetaGrila cuTaxareInversa(MachetaGrila m) {
    // Searches from the back, past the hidden COL27 and COL28, for the last visible field
    // beginning with "COL". base() of a reverse iterator points one place after the element found,
    // so with columns ending COL26, COL27, COL28, of which the last two are hidden, the new pair
    // lands between COL26 and COL27.
    const auto ultimaSuma =
        std::find_if(m.coloane.rbegin(), m.coloane.rend(), [](const ColoanaGrila& c) {
            return !c.ascunsa && c.camp.startsWith(QLatin1String("COL"));
        });
    m.coloane.insert(ultimaSuma.base(),
                     {{QStringLiteral("Bunuri si servicii cnf. art 160/1 Baza de impozitare"),
                       QStringLiteral("COL31"), false, QStringLiteral("Standard")},
                      {QStringLiteral("Bunuri si servicii cnf. art 160/1 Valoarea TVA"),
                       QStringLiteral("COL32"), false, QStringLiteral("Standard")}});
    // Added by hand because campuriTotal yields one unbroken run from COL6; without this the two
    // columns would have no footer sums.
    m.totaluri << QStringLiteral("COL31") << QStringLiteral("COL32");
    return m;
}

}  // namespace

// The journal by the kind's first letter ("C" purchases, otherwise sales), the layout by its
// trailing "1", as the windows read the kind.
const MachetaGrila& machetaGrila(const QString& tip, bool laIncasare) {
    // All six grids are built on the first call, whichever is asked for, and live until the
    // program ends, so callers may keep the reference.
    static const MachetaGrila cumparari2007 = cuTaxareInversa(grilaJurnal(jurnalCumparari, false));
    static const MachetaGrila cumparariOmf = grilaJurnal(jurnalCumparari, true);
    static const MachetaGrila vanzari2007 = grilaJurnal(jurnalVanzari, false);
    static const MachetaGrila vanzariOmf = grilaJurnal(jurnalVanzari, true);
    static const MachetaGrila cumparariIncasare = cuTaxareInversa(grilaCumparariIncasare());
    static const MachetaGrila vanzariIncasare = grilaVanzariIncasare();
    const bool cumparari = tip.startsWith(QLatin1Char('C'));
    // Must come before the test of the trailing "1": the collection window also uses "C1" and
    // "V1", which would otherwise select the order 1372 grids.
    if (laIncasare) return cumparari ? cumparariIncasare : vanzariIncasare;
    const bool omf1372 = tip.endsWith(QLatin1Char('1'));
    if (cumparari) return omf1372 ? cumparariOmf : cumparari2007;
    return omf1372 ? vanzariOmf : vanzari2007;
}

}  // namespace vat
