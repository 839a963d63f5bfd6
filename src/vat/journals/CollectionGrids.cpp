/*
 * Turns the two column tables below, purchases and sales, into grid descriptions: coloaneGrila
 * converts the rows, and each function adds the table to read, the totalled fields, the title and
 * the HTML file name. Nothing is calculated here. The amounts come from the work tables, whose
 * columns the lists of ColumnAssignment.cpp fill and whose COL11 to COL14 incheieIncasare then
 * completes. A field renamed or given another meaning there has to be changed here as well. The
 * two functions share no state and can be called in any order.
 */
#include "vat/journals/GridColumns.h"

// The grids of VAT on collection.
namespace vat {

namespace {

using enum FormatColoana;

// Each row gives a caption, the work table's field and its format; a fourth value of true hides
// the column. The amounts of a row hang together: TOTAL 1190 with COL6 1000 and COL7 190, SOLDI
// 595 paid before the period and COL10 238 paid in it, gives COL11 200 and COL12 38 as exigible.
// The unpaid 357 gives COL13 300 and COL14 57. When TVAINC is 0 the whole base and VAT go to COL11
// and COL12, and the pending pair is 0.
constexpr RandColoana kCumparari[] = {
    {"ID", "ID", Text, true},
    {"Nr. Crt", "NRC", Text},
    {"Nr. Document", "NDP", Text},
    {"Data Document", "DATA", Text},
    {"Document de Plata", "DOCPL", Text},
    {"Data Platii", "DATAPL", Text},
    {"Furnizorul / Prestatorul", "NUME", Text},
    {"Codul de inregistrare in scopuri de TVA al furnizorului /prestatorului", "CODF", Text},
    {"Valoare platita inclusiv TVA", "COL10", Standard},
    {"Total document (inclusiv T.V.A.)", "TOTAL", Standard},
    {"Achizitii de bunuri si servicii din tara taxabile  baza de impozitare ", "COL6", Standard},
    {"Achizitii de bunuri si servicii din tara taxabile  TVA  ", "COL7", Standard},
    {"Importuri de bunuri taxabile Baza de impozitare", "COL8", Standard},
    {"Importuri de bunuri taxabile TVA", "COL9", Standard},
    {"Operatiuni exigibile Baza de impozitare", "COL11", Standard},
    {"Operatiuni exigibile TVA", "COL12", Standard},
    {"Operatiuni neexigibile Baza de impozitare", "COL13", Standard},
    {"Operatiuni neexigibile TVA", "COL14", Standard},
    {"Achizitii de bunuri din tara si din import scutite sau neimpozabile", "COL15", Standard},
    {"Achizitii intracomunitare de bunuri Baza de impozitare", "COL16", Standard},
    {"Achizitii intracomunitare de bunuri - TVA", "COL17", Standard},
    {"Achizitii intracomunitare de servicii Baza de impozitare", "COL18", Standard},
    {"Achizitii intracomunitare de servicii TVA", "COL19", Standard, true},
    {"Achizitii intracomunitare de bunuri si servicii scutite", "COL20", Standard, true},
    {"Achizitii intracomunitare de bunuri si servicii neimpozabile", "COL21", Standard},
    {"Alte achizitii pt. care benef. este obligat la plata TVA Baza de impozitare", "COL22",
     Standard},
    {"Alte achizitii pt. care benef. este obligat la plata TVA TVA", "COL23", Standard},
    {"Operatiuni supuse taxarii inverse conf. art 160 Baza de impozitare", "COL24", Standard},
    {"Operatiuni supuse taxarii inverse conf. art 160 TVA", "COL25", Standard},
    {"Achizitie de la societate cu regim TVA la Incasare", "TVAINC", DaNu},
    {"Total Plati Anterioare", "SOLDI", Standard},
};

// The sales table has no COL21: its hidden column stays empty.
constexpr RandColoana kVanzari[] = {
    {"ID", "ID", Text, true},
    {"Nr. Crt", "NRC", Text},
    {"Nr. Document", "NDP", Text},
    {"Data Document", "DATA", Text},
    {"Denumirea/ Numele/Clientului/ Beneficiarului", "NUME", Text},
    {"Codul de inregistrare in scopuri de TVA al clientului /beneficiarului", "CODF", Text},
    {"Document Incasare", "DOCPL", Text},
    {"Data Incasarii", "DATAPL", Text},
    {"Suma incasata inclusiv TVA", "COL10", Standard},
    {"Total document (inclusiv T.V.A.)", "TOTAL", Standard},
    {"Livrari de bunuri si servicii taxabile - Baza de impozitare ", "COL6", Standard},
    {"Livrari de bunuri si servicii taxbile - Valoare TVA ", "COL7", Standard},
    {"Livrari de bunuri si servicii  Baza de impozitare  op. supuse taxarii inverse", "COL8",
     Standard},
    {"Operatiuni taxabile supuse regimurilor sp. de TVA", "COL9", Standard},
    {"Operatiuni exigibile Baza de impozitare ", "COL11", Standard},
    {"Operatiuni exigibile TVA", "COL12", Standard},
    {"Operatiuni neexigibile  Baza de impozitare", "COL13", Standard},
    {"Operatiuni neexigibile TVA", "COL14", Standard},
    {"Prestari in UE Cu drept de deducere ", "COL15", Standard},
    {"Prestari in UE fara drept de deducere", "COL16", Standard},
    {"Prestari in UE Cu drept de deducere  (art. 143, lit a) si d) din CF)", "COL17", Standard},
    {"Prestari in UE Cu drept de deducere  (art. 143, lit b) si c) din CF)", "COL18", Standard},
    {"Exporturi si alte  livrari si prestari scutite cu drept de deducere", "COL19", Standard},
    {"Exporturi si alte  livrari si prestari scutite fara drept de deducere", "COL20", Standard,
     true},
    {"Operatiuni neimpozabile in Romania", "COL21", Standard, true},
    {"Data Exigibilitatii", "DATAEX", Text},
    {"Incasari Anterioare perioadei curente", "SOLDI", Standard},
};

}  // namespace

// No totals under COL25 and SOLDI.
MachetaGrila grilaCumparariIncasare() {
    // The table name has to stay the one tabelJurnal returns for purchases, since the rows are
    // written and completed under that name. The 24 is the last COL number to be totalled, so it
    // must follow any change in the numbering of the columns. Designated initialisers have to keep
    // the order in which MachetaGrila declares its members, or the code does not compile.
    return {.numeGrila = QStringLiteral("TDBC_TVAINC"),
            .tabel = QStringLiteral("vu_jct_UE"),
            // The window's caption is "Perioada: " and the period, which the window writes.
            .titluFereastra = {},
            .titluGrila = QStringLiteral(" JURNAL DE CUMPARARI PENTRU TVA LA INCASARE"),
            .coloane = coloaneGrila(kCumparari),
            .totaluri = campuriTotal(24),
            .fisierHtml = QStringLiteral("Jurnal_Cumparari_TVAINC.htm"),
            .separatorPerioada = QStringLiteral("  "),
            .comandaConstructor = QStringLiteral("mnumnuRapmnuJCT")};
}

// No totals under COL19 and SOLDI; the page header has one blank before the period.
MachetaGrila grilaVanzariIncasare() {
    // The totals stop at 18 here, not 24, because the same COL names hold other amounts on sales:
    // COL8 is an import's base in the purchases' grid but the base of reverse-charge sales in this
    // one. Neither the column table nor the limit can therefore be shared between the two grids.
    return {.numeGrila = QStringLiteral("TDBV_TVAINC"),
            .tabel = QStringLiteral("vu_jvt_UE"),
            .titluFereastra = {},  // as the purchases'
            .titluGrila = QStringLiteral(" JURNAL DE VANZARI PENTRU TVA LA INCASARE"),
            .coloane = coloaneGrila(kVanzari),
            .totaluri = campuriTotal(18),
            .fisierHtml = QStringLiteral("Jurnal_Vanzari_TVA_INC.htm"),
            .separatorPerioada = QStringLiteral(" "),
            .comandaConstructor = QStringLiteral("mnumnuRapmnuRapJVT")};
}

}  // namespace vat
