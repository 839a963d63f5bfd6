#include "vat/journals/GridColumns.h"

namespace vat {

namespace {

using enum FormatColoana;

constexpr RandColoana k2007[] = {
    {"ID", "ID", Text, true},
    {"Nr. Crt", "NRC", Text},
    {"Data", "DATA", Text},
    {"Nr. de ordine", "NDP", Text},
    {"Furnizorul / Prestatorul", "NUME", Text},
    {"Codul de inregistrare in scopuri de TVA al furnizorului /prestatorului", "CODF", Text},
    {"Total document (inclusiv T.V.A.)", "TOTAL", Standard},
    {"Bunuri de capital  baza de impozitare  (Cota standard)", "COL6", Standard},
    {"Bunuri de capital  Valoare TVA  (Cota standard)", "COL7", Standard},
    {"Bunuri destinate revanzarii  baza de impozitare  (Cota standard)", "COL8", Standard},
    {"Bunuri destinate revanzarii Valoare TVA   (Cota standard)", "COL9", Standard},
    {"Bunuri pt. nevoile firmei baza de impozitare  (Cota standard)", "COL10", Standard},
    {"Bunuri pt. nevoile firmei Valoare TVA  (Cota standard)", "COL11", Standard},
    {"Bunuri destinate revanzarii  baza de impozitare  (Cota 9%)", "COL12", Standard},
    {"Bunuri destinate revanzarii Valoare TVA   (Cota 9%)", "COL13", Standard},
    {"Bunuri pt. nevoile firmei baza de impozitare  (Cota 9%)", "COL14", Standard},
    {"Bunuri pt. nevoile firmei Valoare TVA  (Cota 9%)", "COL15", Standard},
    {"Achizitii de bunuri din tara si din import scutite", "COL16", Standard},
    {"Bunuri din UE destinate revanzarii baza de impozitare", "COL17", Standard},
    {"Bunuri din UE destinate revanzarii Valoarea TVA", "COL18", Standard},
    {"Bunuri din UE destinate revanzarii scutite", "COL19", Standard},
    {"Bunuri din UE destinate revanzarii Neimpozabile", "COL20", Standard},
    {"Bunuri din UE pt. nevoile firmei Baza de impozitare", "COL21", Standard},
    {"Bunuri din UE pt. nevoile firmei Valoarea TVA", "COL22", Standard},
    {"Bunuri din UE pt. nevoile firmei Scutite", "COL23", Standard},
    {"Bunuri din UE pt. nevoile firmei Neimpozabile", "COL24", Standard},
    {"Bunuri pt. care cumparatorul este obligat la plata taxei Baza de impozitare", "COL25",
     Standard},
    {"Bunuri pt. care cumparatorul este obligat la plata taxei Valoare TVA", "COL26", Standard},
    {"COL27", "COL27", Standard, true},
    {"COL28", "COL28", Standard, true},
};

constexpr RandColoana kOmf1372[] = {
    {"ID", "ID", Text, true},
    {"Nr. Crt", "NRC", Text},
    {"Nr. de ordine", "NDP", Text},
    {"Data", "DATA", Text},
    {"Furnizorul / Prestatorul", "NUME", Text},
    {"Codul de inregistrare in scopuri de TVA al furnizorului /prestatorului", "CODF", Text},
    {"Total document (inclusiv T.V.A.)", "TOTAL", Standard},
    {"Achizitii de bunuri si servicii din tara si importuri de bunuri taxabile  baza de impozitare "
     " (Cota standard)",
     "COL6", Standard},
    {"Achizitii de bunuri si servicii din tara si importuri de bunuri taxabile  Valoare TVA  (Cota "
     "standard)",
     "COL7", Standard},
    {"Achizitii de bunuri si servicii din tara si importuri de bunuri taxabile Baza de impozitare  "
     "(Cota 9%)",
     "COL8", Standard},
    {"Achizitii de bunuri si servicii din tara si importuri de bunuri taxabile   Valoare TVA  "
     "(Cota 9%)",
     "COL9", Standard},
    {"Achizitii de bunuri din tara si din import scutite", "COL10", Standard},
    {"Achizitii de bunuri din UE taxabile Baza de impozitare", "COL11", Standard},
    {"Achizitii de bunuri din UE taxabile Valoarea TVA", "COL12", Standard},
    {"Achizitii de bunuri din UE scutite", "COL13", Standard},
    {"Achizitii de bunuri din UE Neimpozabile", "COL14", Standard},
    {"Bunuri si servicii cnf. art 150/1 Baza de impozitare", "COL15", Standard},
    {"Bunuri si servicii cnf. art 150/1 Valoarea TVA", "COL16", Standard},
    {"Bunuri si servicii cnf. art 160/1 Baza de impozitare", "COL17", Standard},
    {"Bunuri si servicii cnf. art 160/1 Valoarea TVA", "COL18", Standard},
    {"COL27", "COL27", Standard, true},
    {"COL28", "COL28", Standard, true},
};

}  // namespace

MachetaGrila grilaCumparari(bool omf1372) {
    return {.numeGrila = omf1372 ? QStringLiteral("TDB_Ordin_1372") : QStringLiteral("TDB"),
            .tabel = QStringLiteral("vu_jct_UE"),
            .titluFereastra = QStringLiteral("Jurnal de Cumparari"),
            .titluGrila = omf1372 ? std::optional<QString>(QStringLiteral(" JURNAL DE CUMPARARI"))
                                  : std::nullopt,
            .coloane = omf1372 ? coloaneGrila(kOmf1372) : coloaneGrila(k2007),
            .totaluri = campuriTotal(omf1372 ? 18 : 28),
            .fisierHtml = QStringLiteral("Jurnal_Cumparari.htm"),
            .separatorPerioada = QStringLiteral("  "),
            .comandaConstructor = QStringLiteral("mnumnuRapmnuJCT")};
}

}  // namespace vat
