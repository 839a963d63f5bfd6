#include "vat/journals/GridColumns.h"

namespace vat {

namespace {

using enum FormatColoana;

// The sales table has no COL27 and COL28: their hidden columns stay empty.
constexpr RandColoana k2007[] = {
    {"ID", "ID", Text, true},
    {"Nr. Crt", "NRC", Text},
    {"Data", "DATA", Text},
    {"Nr. de ordine", "NDP", Text},
    {"Denumirea Clientului/ Beneficiarului", "NUME", Text},
    {"Codul de inregistrare in scopuri de TVA al clientului /beneficiarului", "CODF", Text},
    {"Total document (inclusiv T.V.A.)", "TOTAL", Standard},
    {"Livrari de bunuri si servicii  Baza de impozitare  (Cota 19%)", "COL6", Standard},
    {"Livrari de bunuri si servicii  Valoare TVA  (Cota 19%)", "COL7", Standard},
    {"Livrari de bunuri si servicii  Baza de impozitare  (Cota 9%)", "COL8", Standard},
    {"Livrari de bunuri si servicii  Valoare TVA (Cota 9%)", "COL9", Standard},
    {"Livrari de bunuri si servicii  Baza de impozitare  (Taxa inversa)", "COL10", Standard},
    {"Livrari de bunuri si servicii  Valoare TVA (Taxa inversa)", "COL11", Standard},
    {"Bunuri livrate in afara Romaniei Cu Deducere", "COL12", Standard},
    {"Bunuri livrate in afara Romaniei Fara Deducere", "COL13", Standard},
    {"Bunuri livrate Cu Deducere in UE Scutite art 143;a,d Baza de impozitare", "COL14", Standard},
    {"Bunuri livrate Cu Deducere in UE Scutite art 143;b,c Baza de impozitare", "COL15", Standard},
    {"Alte Bunuri livrate Cu Deducere in UE Scutite  Baza de impozitare", "COL16", Standard},
    {"Bunuri livrate Scutite Fara drept de Deducere  Baza de impozitare", "COL17", Standard},
    {"Operatiuni Neimpozabile Valoarea", "COL18", Standard},
    {"COL27", "COL27", Standard, true},
    {"COL28", "COL28", Standard, true},
};

constexpr RandColoana kOmf1372[] = {
    {"ID", "ID", Text, true},
    {"Nr. Crt", "NRC", Text},
    {"Nr. de ordine", "NDP", Text},
    {"Data", "DATA", Text},
    {"Denumirea/ Numele/Clientului/ Beneficiarului", "NUME", Text},
    {"Codul de inregistrare in scopuri de TVA al clientului /beneficiarului", "CODF", Text},
    {"Total document (inclusiv T.V.A.)", "TOTAL", Standard},
    {"Livrari de bunuri si servicii  Baza de impozitare  (Cota standard)", "COL6", Standard},
    {"Livrari de bunuri si servicii  Valoare TVA  (Cota standard)", "COL7", Standard},
    {"Livrari de bunuri si servicii  Baza de impozitare  (Cota 9%)", "COL8", Standard},
    {"Livrari de bunuri si servicii  Valoare TVA (Cota 9%)", "COL9", Standard},
    {"Livrari de bunuri si servicii  Baza de impozitare  (Taxa inversa)", "COL10", Standard},
    {"Bunuri si servicii pt. care s-a aplicat un regim special cnf. art 152 din Codul fiscal",
     "COL11", Text},
    {"Bunuri livrate in afara Romaniei Cu Deducere", "COL12", Standard},
    {"Bunuri livrate in afara Romaniei Fara Deducere", "COL13", Standard},
    {"Bunuri livrate Cu Deducere in UE Scutite art 143;a,d Baza de impozitare", "COL14", Standard},
    {"Bunuri livrate Cu Deducere in UE Scutite art 143;b,c Baza de impozitare", "COL15", Standard},
    {"Alte Bunuri livrate Cu Deducere in UE Scutite  Baza de impozitare", "COL16", Standard},
    {"Bunuri livrate Scutite Fara drept de Deducere  Baza de impozitare", "COL17", Standard},
    {"Operatiuni Neimpozabile sume neincluse in baza de impozitare Valoarea", "COL18", Standard},
    {"COL27", "COL27", Standard, true},
    {"COL28", "COL28", Standard, true},
};

}  // namespace

MachetaGrila grilaVanzari(bool omf1372) {
    return {.numeGrila = omf1372 ? QStringLiteral("TDBV_Ordin_1372") : QStringLiteral("TDBV"),
            .tabel = QStringLiteral("vu_jvt_UE"),
            .titluFereastra = QStringLiteral("Jurnal de Vanzari"),
            .titluGrila = omf1372 ? QStringLiteral(" JURNAL PENTRU VANZARI") : QStringLiteral(" "),
            .coloane = omf1372 ? coloaneGrila(kOmf1372) : coloaneGrila(k2007),
            .totaluri = campuriTotal(18),
            .fisierHtml = QStringLiteral("Jurnal_Vanzari.htm"),
            .separatorPerioada = QStringLiteral("  "),
            .comandaConstructor = QStringLiteral("mnumnuRapmnuRapJVT")};
}

}  // namespace vat
