#include "vat/journals/GridColumns.h"

namespace vat {

namespace {

using enum InMacheta;

// The two layouts' amount columns in one table: they differ at COL11 and COL18.
constexpr RandSuma kSume[] = {
    {"Livrari de bunuri si servicii  Baza de impozitare  (Cota standard)", "COL6"},
    {"Livrari de bunuri si servicii  Valoare TVA  (Cota standard)", "COL7"},
    {"Livrari de bunuri si servicii  Baza de impozitare  (Cote reduse)", "COL8"},
    {"Livrari de bunuri si servicii  Valoare TVA (Cote reduse)", "COL9"},
    {"Livrari de bunuri si servicii  Baza de impozitare  (Taxa inversa)", "COL10"},
    {"Livrari de bunuri si servicii  Valoare TVA (Taxa inversa)", "COL11", Doar2007},
    {"Bunuri si servicii pt. care s-a aplicat un regim special cnf. art 152 din Codul fiscal",
     "COL11", Doar1372, FormatColoana::Text},
    {"Bunuri livrate in afara Romaniei Cu Deducere", "COL12"},
    {"Bunuri livrate in afara Romaniei Fara Deducere", "COL13"},
    {"Bunuri livrate Cu Deducere in UE Scutite art 143;a,d Baza de impozitare", "COL14"},
    {"Bunuri livrate Cu Deducere in UE Scutite art 143;b,c Baza de impozitare", "COL15"},
    {"Alte Bunuri livrate Cu Deducere in UE Scutite  Baza de impozitare", "COL16"},
    {"Bunuri livrate Scutite Fara drept de Deducere  Baza de impozitare", "COL17"},
    {"Operatiuni Neimpozabile Valoarea", "COL18", Doar2007},
    {"Operatiuni Neimpozabile sume neincluse in baza de impozitare Valoarea", "COL18", Doar1372},
};

}  // namespace

// The sales table has no COL27 and COL28: their hidden columns stay empty.
const Jurnal jurnalVanzari{
    .numeGrila = "TDBV",
    .tabel = "vu_jvt_UE",
    .titluFereastra = "Jurnal de Vanzari",
    .codPartener = "Codul de inregistrare in scopuri de TVA al clientului /beneficiarului",
    .fisierHtml = "Jurnal_Vanzari.htm",
    .comandaConstructor = "mnumnuRapmnuRapJVT",
    .v2007 = {.titluGrila = " ",
              .partener = "Denumirea Clientului/ Beneficiarului",
              .sume = kSume,
              .ultimaTotal = 18},
    .v1372 = {.titluGrila = " JURNAL PENTRU VANZARI",
              .partener = "Denumirea/ Numele/Clientului/ Beneficiarului",
              .sume = kSume,
              .ultimaTotal = 18},
};

}  // namespace vat
