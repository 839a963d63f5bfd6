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

const Jurnal kCumparari{
    true,
    {"vu_jct_UE", "COL6 + COL8 + COL10 + COL12 + COL14 + COL17",
     "COL7 + COL9 + COL11 + COL13 + COL15 + COL18", "COL17",
     "COL7 <> 0 OR COL9 <> 0 OR COL11 <> 0 OR COL13 <> 0 OR COL15 <> 0 OR COL17 <> 0"},
    "C",
    "A"};
const Jurnal kVanzari{false,
                      {"vu_jvt_UE", "COL6 + COL8 + COL10",
                       "COL7 + COL9 + CASE WHEN COL10 <> 0 THEN TOTAL - COL10 ELSE 0 END", "COL10",
                       "COL7 <> 0 OR COL9 <> 0 OR COL10 <> 0"},
                      "V",
                      "L"};

// Purchases keep codes of 2 to 10 characters, sales of at most 10.
bool lungimeAdmisa(const Jurnal& j, const QString& cod) {
    return cod.size() <= 10 && (!j.cumparare || cod.size() >= 2);
}

// The groups with a name and a code under 13 characters, each code trimmed of blanks, of
// payers whose code without its prefix has an admitted length.
void adaugaInregistrari(std::vector<InregistrareD394>& r, platform::db::Connection& db,
                        const PlatitoriTVA& platitori, const Jurnal& j, const QString& utilizator,
                        const QDate& de, const QDate& la) {
    for (const GrupJurnalD394& g : grupuriJurnalD394(db, j.sume, utilizator, de, la)) {
        if (g.nume.isNull() || g.cod.isNull() || g.cod.toText().size() >= 13) continue;
        const QString cod = faraBlancuri(g.cod.toText());
        const bool platitor = platitori.platitor(cod);
        const QString partener = codPartenerD394(cod);
        if (!platitor || !lungimeAdmisa(j, partener)) continue;
        const QString nume = g.nume.toText();
        r.push_back({j.cumparare, QLatin1String(g.taxare != 0 ? j.tipTaxare : j.tipObisnuit),
                     partener, nume.isEmpty() ? QStringLiteral("0") : nume, g.randuri,
                     platform::laBan(g.baza), platform::laBan(g.tva)});
    }
}

}  // namespace

std::vector<InregistrareD394> inregistrariD394(platform::db::Connection& db,
                                               const QString& utilizator, const QDate& de,
                                               const QDate& la) {
    const PlatitoriTVA platitori(db);
    std::vector<InregistrareD394> r;
    for (const Jurnal* j : {&kCumparari, &kVanzari})
        adaugaInregistrari(r, db, platitori, *j, utilizator, de, la);
    return r;
}

}  // namespace vat::declarations
