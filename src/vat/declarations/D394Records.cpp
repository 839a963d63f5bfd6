#include <utility>

#include "platform/Rounding.h"
#include "platform/db/Recordset.h"
#include "vat/declarations/D394Journal.h"
#include "vat/declarations/D394Partners.h"

namespace vat::declarations {

namespace {

// One journal's records: whether it holds purchases, its groups' sums and its type letters
// (reverse charge, then ordinary).
struct Jurnal {
    bool cumparare;
    JurnalD394 sume;
    const char* tipTaxare;
    const char* tipObisnuit;
};

// The 2007 layout holds the domestic purchases in COL6 to COL15, by destination and rate, and
// the reverse charge in COL31 and COL32; that of OMF 1372/2008 the domestic ones by rate in
// COL6 to COL9 and the reverse charge in COL17 and COL18. The declaration leaves out the exempt
// purchases and the intra-Community acquisitions (the 2007 layout's COL16 to COL24, the other's
// COL10 to COL14). The supplier's VAT includes what the buyer does not deduct (TVANED).
const Jurnal kCumparari{
    true,
    {data::JurnalTva::Cumparari,
     "vu_jct_UE",
     {"COL6 + COL8 + COL10 + COL12 + COL14 + COL31",
      "COL7 + COL9 + COL11 + COL13 + COL15 + COL32 + TVANED", "COL31",
      "COL7 COL9 COL11 COL13 COL15 COL31 TVANED"},
     {"COL6 + COL8 + COL17", "COL7 + COL9 + COL18 + TVANED", "COL17", "COL7 COL9 COL17 TVANED"}},
    "C",
    "A"};
// Both layouts hold the domestic sales in COL6 to COL10.
constexpr SumeD394 kSumeVanzari{
    "COL6 + COL8 + COL10",
    "COL7 + COL9 + CASE WHEN round_half_even(COL10, 2) <> 0 THEN TOTAL - COL10 ELSE 0 END", "COL10",
    "COL7 COL9 COL10"};
const Jurnal kVanzari{
    false, {data::JurnalTva::Vanzari, "vu_jvt_UE", kSumeVanzari, kSumeVanzari}, "V", "L"};

// The groups of the payers the declaration takes, one record for each kind of their rows
// (ordinary first), and the payers refused for their code.
void adaugaInregistrari(InregistrariD394& r, platform::db::Connection& db,
                        const PlatitoriTVA& platitori, const Jurnal& j, const QString& utilizator,
                        const QDate& de, const QDate& la) {
    for (const GrupJurnalD394& g : grupuriJurnalD394(db, j.sume, utilizator, de, la)) {
        const PartenerD394 p = partenerD394(platitori, g, j.cumparare);
        if (p.stare == PartenerD394::Stare::Respins)
            r.respinsi.push_back({j.cumparare, g.nume.toText(), g.cod, g.documente()});
        if (p.stare != PartenerD394::Stare::Declarat) continue;
        const QString nume = g.nume.toText();
        for (const auto& [o, tip] :
             {std::pair{&g.obisnuite, j.tipObisnuit}, std::pair{&g.taxareInversa, j.tipTaxare}}) {
            if (o->documente == 0) continue;
            r.inregistrari.push_back({j.cumparare, QLatin1String(tip), p.cod,
                                      nume.isEmpty() ? QStringLiteral("0") : nume, o->randuri,
                                      platform::laBan(o->baza), platform::laBan(o->tva)});
        }
    }
}

}  // namespace

InregistrariD394 inregistrariD394(platform::db::Connection& db, const QString& utilizator,
                                  const QDate& de, const QDate& la) {
    const PlatitoriTVA platitori(db);
    InregistrariD394 r;
    for (const Jurnal* j : {&kCumparari, &kVanzari})
        adaugaInregistrari(r, db, platitori, *j, utilizator, de, la);
    return r;
}

}  // namespace vat::declarations
