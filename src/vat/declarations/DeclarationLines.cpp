/*
 * Keeps the form's captions in one table and derives a line's short name or full description from
 * it. A row's position is its line number less one, and a heading stands only on the row that
 * opens its section, so both public functions climb back from the wanted row to find it. Moving a
 * row therefore changes its number and perhaps its section.
 */
#include "vat/declarations/DeclarationLines.h"

#include <QRegularExpression>

namespace vat::declarations {

// The first row must have a heading, since the climb in sectiune ends there. The array's size is
// fixed: with fewer rows the rest would hold null pointers, which sectiune dereferences. The texts
// are read as UTF-8, and a line break in a heading makes the printed grey bar taller.
const std::array<LinieDeclaratie, 35> kLiniiFormular{{
    {"A. IMPOZIT PE PROFIT", "1. Datorat cumulat, la sfarsitul perioadei precedente"},
    {"", "2. Datorat cumulat, la sfarsitul perioadei de raportare"},
    {"B. ACCIZE", "3. Accize din vanzarea de alcool, distilate, bauturi alcoolice, vinuri si bere"},
    {"", "4. Accize din vanzarea produselor din tutun"},
    {"", "5.Accize din vanzarea uleiurilor minerale"},
    {"", "6. Accize din vanzarea de cafea"},
    {"", "7. Accize din vanzarea altor produse"},
    {"", "8. Accize de rambursat"},
    {"C. IMPOZIT LA TITEIUL SI LA GAZELE NAT. DIN PRODUCTIA INTERNA",
     "9. Datorat pentru perioada de raportare"},
    {"D. IMPOZIT PE VENITUL DIN SALARII SI VENITURI ASIMILATE ACESTORA",
     "10.Impozit de virat la bugetul de stat pentru perioada de raportare, din care"},
    {"", "11. Diferenta de restituit"},
    {"", "12. Diferenta de incasat"},
    {"E. OBLIGATII DE PLATA prevazute la art. I-VII din\nOrdonanta de urgenta a Guvernului "
     "nr.32/2001 pt. reglementarea unor probleme financiare",
     "13. Cota aplicata asupra fondului de salarii realizat lunar, inclusiv asupra castigurilor "
     "realizate lunar de colaboratorii  persoane fizice (art.53 din OUGnr 102/1999)"},
    {"",
     "14. Sume datorate conform art. 43 din OUG nr. 102/1999) privind protectia sociala si "
     "incadrarea in munca a persoanelor cu handicap"},
    {"", "15. Contributia pentru turism"},
    {"",
     "16. Cota  din veniturile realizate de persoanele juridice romane care presteaza "
     "activitatile prevazute in art 2a) din OG nr. 47/1998 privind constituirea si utilizarea "
     "Fondului special al aviatiei civile"},
    {"", "17. Taxa de timbru social asupra jocurilor de noroc"},
    {"",
     "18. Taxa de timbru social asupra valorii autovehiculelor noi din import, cu capacitate "
     "cilindrica de minimum 2000 cm3"},
    {"F. IMPOZIT PE VENITURILE MICROINTREPRINDERILOR", "19. Datorat pentru perioada de raportare"},
    {"G. VARSAMINTE DIN PROFITUL NET", "20. Datorat pentru perioada de raportare"},
    {"H. ALTE IMPOZITE PE VENIT RETINUTE PRIN STOPAJ LA SURSA",
     "21. Impozit pe venitul din drepturi de proprietate intelectuala"},
    {"",
     "22. Impozit pe venitul din valorificarea bunurilor in regim de consignatie si pe "
     "venitul din activitati desfasurate pe baza unui contract de agent, comision sau mandat "
     "comercial."},
    {"", "23. Impozit pe venitul din dividende *)"},
    {"", "24. Impozitul pe venitul din dobanzi"},
    {"", "25. Impozitul pe venitul din pensii"},
    {"",
     "26. Impozit pe veniturile obtinute din jocurile de noroc, din premii in bani si/sau in "
     "natura"},
    {"",
     "27. Impozit pe veniturile obtinute din transferul dreptului de proprietate asupra "
     "valorilor mobiliare si partilor sociale"},
    {"", "28. Impozit pe alte venituri ale persoanelor fizice"},
    {"", "29. Impozit pe veniturile persoanelor fizice \u00BAi juridice nerezidente*)"},
    {"I. TAXA PENTRU JOCURI DE NOROC", "30. Taxa anuala datorata anticipat perioadei de raportare"},
    {"",
     "31. Taxa regularizata periodic in functie de realizari, datorata pentru perioada de "
     "raportare"},
    {"J. ALTE IMPOZITE SI TAXE DATORATE BUGETULUI DE STAT", "32."},
    {"", "33."},
    {"", "34."},
    {"", "35. TOTAL DE CONTROL (RD.1 LA RD.34)"},
}};

namespace {

// The heading of the section that holds line `nr`.
QString sectiune(std::size_t nr) {
    while (nr > 0 && *kLiniiFormular[nr].sectiune == '\0') --nr;
    return QString::fromUtf8(kLiniiFormular[nr].sectiune);
}

}  // namespace

QString denumireRand(int nr) {
    // Checked before the cast, which would turn 0 or a negative number into a huge index.
    if (nr < 1 || nr > static_cast<int>(kLiniiFormular.size())) return {};
    const auto i = static_cast<std::size_t>(nr - 1);
    const QString capitol = sectiune(i);
    static const QRegularExpression numar(QStringLiteral("^\\d+\\.\\s*"));
    const QString text = QString::fromUtf8(kLiniiFormular[i].text).remove(numar);
    if (text.isEmpty()) return capitol;
    return capitol.section(QLatin1Char('.'), 0, 0) + QStringLiteral(". ") + text;
}

// The number stays in the caption here. The heading of section E has a line break of its own, so
// the first break in the result doesn't always mark where the caption begins.
QString descriereRand(int nr) {
    if (nr < 1 || nr > static_cast<int>(kLiniiFormular.size())) return {};
    const auto i = static_cast<std::size_t>(nr - 1);
    return sectiune(i) + QLatin1Char('\n') + QString::fromUtf8(kLiniiFormular[i].text);
}

}  // namespace vat::declarations
