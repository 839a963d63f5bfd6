/*
 * Describes the purchase journal as constant data, with no logic of its own: one descriptor holds
 * the names and captions common to both layouts and, for each layout, its partner heading, its
 * table of amount columns and the number of its last summed column. Each table row pairs a heading
 * with the COLn it labels, so a heading reaches its amount by that name and not by its place in
 * the table. The tables stay private to this unit and are reached through the descriptor. Its
 * designated initializers must follow the order in which the struct declares its fields.
 */
#include "vat/journals/GridColumns.h"

namespace vat {

namespace {

// The domestic purchases' VAT columns hold the VAT not yet due of the suppliers under VAT on
// collection (the non-exigible account) beside the deductible VAT, and say so.
constexpr RandSuma k2007[] = {
    {"Bunuri de capital  baza de impozitare  (Cota standard)", "COL6"},
    {"Bunuri de capital  Valoare TVA  (Cota standard, inclusiv TVA neexigibila)", "COL7"},
    {"Bunuri destinate revanzarii  baza de impozitare  (Cota standard)", "COL8"},
    {"Bunuri destinate revanzarii Valoare TVA   (Cota standard, inclusiv TVA neexigibila)", "COL9"},
    {"Bunuri pt. nevoile firmei baza de impozitare  (Cota standard)", "COL10"},
    {"Bunuri pt. nevoile firmei Valoare TVA  (Cota standard, inclusiv TVA neexigibila)", "COL11"},
    {"Bunuri destinate revanzarii  baza de impozitare  (Cote reduse)", "COL12"},
    {"Bunuri destinate revanzarii Valoare TVA   (Cote reduse, inclusiv TVA neexigibila)", "COL13"},
    {"Bunuri pt. nevoile firmei baza de impozitare  (Cote reduse)", "COL14"},
    {"Bunuri pt. nevoile firmei Valoare TVA  (Cote reduse, inclusiv TVA neexigibila)", "COL15"},
    {"Achizitii de bunuri din tara si din import scutite", "COL16"},
    {"Bunuri din UE destinate revanzarii baza de impozitare", "COL17"},
    {"Bunuri din UE destinate revanzarii Valoarea TVA", "COL18"},
    {"Bunuri din UE destinate revanzarii scutite", "COL19"},
    {"Bunuri din UE destinate revanzarii Neimpozabile", "COL20"},
    {"Bunuri din UE pt. nevoile firmei Baza de impozitare", "COL21"},
    {"Bunuri din UE pt. nevoile firmei Valoarea TVA", "COL22"},
    {"Bunuri din UE pt. nevoile firmei Scutite", "COL23"},
    {"Bunuri din UE pt. nevoile firmei Neimpozabile", "COL24"},
    {"Bunuri pt. care cumparatorul este obligat la plata taxei Baza de impozitare", "COL25"},
    {"Bunuri pt. care cumparatorul este obligat la plata taxei Valoare TVA", "COL26"},
};

// The same COLn means something else here than in k2007, so a row can't be carried over with its
// number: COL8 is the reduced-rate base here but the standard-rate base of goods for resale there,
// and COL16 is a VAT amount here but exempt purchases there. The 13 rows run from COL6 to COL18
// without a gap, and the last agrees with this layout's ultimaTotal of 18; a column added at the
// end changes both. Headings split over two literals are joined by the compiler, spaces included,
// so a comma between the pieces would turn the second into the column name.
constexpr RandSuma kOmf1372[] = {
    {"Achizitii de bunuri si servicii din tara si importuri de bunuri taxabile  baza de impozitare "
     " (Cota standard)",
     "COL6"},
    {"Achizitii de bunuri si servicii din tara si importuri de bunuri taxabile  Valoare TVA  (Cota "
     "standard, inclusiv TVA neexigibila)",
     "COL7"},
    {"Achizitii de bunuri si servicii din tara si importuri de bunuri taxabile Baza de impozitare  "
     "(Cote reduse)",
     "COL8"},
    {"Achizitii de bunuri si servicii din tara si importuri de bunuri taxabile   Valoare TVA  "
     "(Cote reduse, inclusiv TVA neexigibila)",
     "COL9"},
    {"Achizitii de bunuri din tara si din import scutite", "COL10"},
    {"Achizitii de bunuri din UE taxabile Baza de impozitare", "COL11"},
    {"Achizitii de bunuri din UE taxabile Valoarea TVA", "COL12"},
    {"Achizitii de bunuri din UE scutite", "COL13"},
    {"Achizitii de bunuri din UE Neimpozabile", "COL14"},
    {"Bunuri si servicii cnf. art 150/1 Baza de impozitare", "COL15"},
    {"Bunuri si servicii cnf. art 150/1 Valoarea TVA", "COL16"},
    {"Bunuri si servicii cnf. art 160/1 Baza de impozitare", "COL17"},
    {"Bunuri si servicii cnf. art 160/1 Valoarea TVA", "COL18"},
};

}  // namespace

// The 2007 layout sums its hidden COL27 and COL28 too.
const Jurnal jurnalCumparari{
    .numeGrila = "TDB",
    .tabel = "vu_jct_UE",
    .titluFereastra = "Jurnal de Cumparari",
    .codPartener = "Codul de inregistrare in scopuri de TVA al furnizorului /prestatorului",
    .fisierHtml = "Jurnal_Cumparari.htm",
    .comandaConstructor = "mnumnuRapmnuJCT",
    .v2007 = {.titluGrila = nullptr,
              .partener = "Furnizorul / Prestatorul",
              .sume = k2007,
              .ultimaTotal = 28},
    .v1372 = {.titluGrila = " JURNAL DE CUMPARARI",
              .partener = "Furnizorul / Prestatorul",
              .sume = kOmf1372,
              .ultimaTotal = 18},
};

}  // namespace vat
