/*
 * Four constant tables tie the controls of the company parameters form to database columns. An
 * entry's position is the index of its control, so the order carries meaning that the compiler
 * does not check. Account and class positions must also agree with the index values in the plan
 * defaults of PlanConturi.cpp. The date columns are the names under which ParamSocRows::writeDates
 * stores the six dates.
 */
#include "shell/ParamSocFields.h"

#include "data/PostingChecks.h"

namespace shell {

// Positions 12 to 22 are the registered office and 23 to 32 the place of business. SECTOR1 has no
// counterpart in the second group, so the distance between twin fields changes: ORAS1 is 16 and
// ORAS2 27, but JUDET1 is 18 and JUDET2 28. An entry too many fails to compile; one too few leaves
// a last entry with a null column.
const std::array<InfoField, kInfoFieldCount> kInfoFields{{
    {"DENUMIRE", 35, "Denumire", InfoPlace::Company},
    {"NREGCOM", 30, "Nr.Reg.Comert", InfoPlace::Company},
    {"CAPSOC", 20, "Capital social", InfoPlace::Company},
    {"FP", 4, "Fp", InfoPlace::Company},
    {"RAMURA", 4, "Cod CAEN", InfoPlace::Company},
    {"PLATITVA", 1, "Platitor TVA", InfoPlace::Company},
    {"TIP", 4, "Tip", InfoPlace::Company},
    {"CODFISCAL", 14, "Cod fiscal", InfoPlace::Company},
    {"BANCA", 35, "Banca", InfoPlace::Company},
    {"CONTBANCAR", 30, "Cont bancar", InfoPlace::Company},
    {"TITULAR", 4, "", InfoPlace::Hidden},
    {"DEPARTAMEN", 10, "", InfoPlace::Hidden},
    {"STRADA1", 30, "Strada", InfoPlace::RegisteredOffice},
    {"NR1", 4, "Nr.", InfoPlace::RegisteredOffice},
    {"BLOC1", 4, "Bl.", InfoPlace::RegisteredOffice},
    {"AP1", 4, "Ap.", InfoPlace::RegisteredOffice},
    {"ORAS1", 35, "Oras", InfoPlace::RegisteredOffice},
    {"SECTOR1", 3, "Sector", InfoPlace::RegisteredOffice},
    {"JUDET1", 2, "Judet", InfoPlace::RegisteredOffice},
    {"CODPOSTAL1", 10, "Cod postal", InfoPlace::RegisteredOffice},
    {"TELEFON1", 15, "Telefon", InfoPlace::RegisteredOffice},
    {"FAX1", 15, "Fax", InfoPlace::RegisteredOffice},
    {"EMAIL1", 30, "E-mail", InfoPlace::RegisteredOffice},
    {"STRADA2", 30, "Strada", InfoPlace::PlaceOfBusiness},
    {"NR2", 4, "Nr.", InfoPlace::PlaceOfBusiness},
    {"BLOC2", 4, "Bl.", InfoPlace::PlaceOfBusiness},
    {"AP2", 4, "Ap.", InfoPlace::PlaceOfBusiness},
    {"ORAS2", 35, "Oras", InfoPlace::PlaceOfBusiness},
    {"JUDET2", 2, "Judet", InfoPlace::PlaceOfBusiness},
    {"CODPOSTAL2", 10, "Cod postal", InfoPlace::PlaceOfBusiness},
    {"TELEFON2", 15, "Telefon", InfoPlace::PlaceOfBusiness},
    {"FAX2", 15, "Fax", InfoPlace::PlaceOfBusiness},
    {"EMAIL2", 30, "E-mail", InfoPlace::PlaceOfBusiness},
}};

// A moved entry needs the same move in generalDefaults: PROFIT, for example, is position 5 here
// and index 5 there.
const std::array<AccountField, kAccountCount> kAccountFields{{
    {"VENEXPORT", "Avans trezorerie", AccountPlace::Roots},
    {"VENSCCUDED", "Cont venituri scutite cu deducere", AccountPlace::HiddenRoots},
    {"VENSCFARADED", "Cont venituri scutite fara deducere", AccountPlace::HiddenRoots},
    {"CDIFCONV", data::kContCDifCurs.eticheta, AccountPlace::Roots},
    {"VDIFCONV", data::kContVDifCurs.eticheta, AccountPlace::Roots},
    {"PROFIT", "Cont de profit si pierdere", AccountPlace::Roots},
    {"Furniz", data::kContFurnizori.eticheta, AccountPlace::Roots},
    {"Client", data::kContClienti.eticheta, AccountPlace::Roots},
    {"Debitori", "Debitori ", AccountPlace::Roots},
    {"Banca", "Banca", AccountPlace::Roots},
    {"Casa", "Casa", AccountPlace::Roots},
    {"Creditori", "Creditori", AccountPlace::Roots},
    {"TVAVanzare", data::kContTvaVanzare.eticheta, AccountPlace::Roots},
    {"TVACumparare", data::kContTvaCumparare.eticheta, AccountPlace::Roots},
    {"FurnizoriImobilizari", data::kContFurnizoriImobilizari.eticheta, AccountPlace::Roots},
    {"TVANeexigibila", data::kContTvaNeexigibila.eticheta, AccountPlace::Roots},
    {"CONTVenitDifConversie", data::kContVDifConversie.eticheta,
     AccountPlace::ConversionDifference},
    {"CONTCheltDifConversie", data::kContCDifConversie.eticheta,
     AccountPlace::ConversionDifference},
}};

// Positions 0 to 4 are the class indexes of the plan defaults, where Capital is 3 and STOC is 4.
const std::array<ClassField, kClassCount> kClassFields{{
    {"CHELT", "Clasa cheltuieli"},
    {"VENIT", "Clasa venituri"},
    {"IMO", "Imobilizari"},
    {"Capital", "Capitaluri "},
    {"STOC", "Stocuri "},
}};

// Same order as ExerciseDate and as the SELECT in ParamSocRows::open, because dates() reads by
// position while writeDates() writes by these names.
const std::array<const char*, kDateCount> kDateColumns{
    {"DATAIN", "DATASN", "DATAIN1", "DATASN1", "DATAIC", "DATASC"}};

}  // namespace shell
