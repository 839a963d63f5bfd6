#include "platform/Rounding.h"
#include "platform/db/Recordset.h"
#include "vat/declarations/D394Partners.h"

namespace vat::declarations {

namespace {

// One journal's groups: the table, its base and VAT sums, its reverse-charge column, the rows
// that carry VAT and its type letters (reverse charge, then ordinary).
struct JurnalD394 {
    bool cumparare;
    const char* tabel;
    const char* baza;
    const char* tva;
    const char* taxare;
    const char* cuTva;
    const char* tipTaxare;
    const char* tipObisnuit;
};

const JurnalD394 kCumparari{
    true,
    "vu_jct_UE",
    "COL6 + COL8 + COL10 + COL12 + COL14 + COL17",
    "COL7 + COL9 + COL11 + COL13 + COL15 + COL18",
    "COL17",
    "COL7 <> 0 OR COL9 <> 0 OR COL11 <> 0 OR COL13 <> 0 OR COL15 <> 0 OR COL17 <> 0",
    "C",
    "A"};
const JurnalD394 kVanzari{false,
                          "vu_jvt_UE",
                          "COL6 + COL8 + COL10",
                          "COL7 + COL9 + CASE WHEN COL10 <> 0 THEN TOTAL - COL10 ELSE 0 END",
                          "COL10",
                          "COL7 <> 0 OR COL9 <> 0 OR COL10 <> 0",
                          "V",
                          "L"};

// Purchases keep codes of 2 to 10 characters, sales of at most 10.
bool lungimeAdmisa(const JurnalD394& j, const QString& cod) {
    return cod.size() <= 10 && (!j.cumparare || cod.size() >= 2);
}

// The groups by name and code (without regard to case) of the user's rows in the period that
// carry VAT, with a name and a code under 13 characters; the trimmed code beside each.
platform::db::Recordset grupuri(platform::db::Connection& db, const JurnalD394& j,
                                const QString& utilizator, const QDate& de, const QDate& la) {
    return db.query(
        QStringLiteral(
            "SELECT min(NUME COLLATE BINARY), trim(min(CODF COLLATE BINARY)),"
            " count(CODF), coalesce(sum(%2), 0), coalesce(sum(%3), 0), coalesce(sum(%4), 0)"
            " FROM %1 WHERE UTILIZATOR = ? AND DATA >= ? AND DATA < ? AND (%5)"
            " AND NUME IS NOT NULL AND CODF IS NOT NULL AND length(CODF) < 13"
            " GROUP BY NUME COLLATE RO_NOCASE, CODF COLLATE NOCASE"
            " ORDER BY NUME COLLATE RO_NOCASE, CODF COLLATE NOCASE")
            .arg(QLatin1String(j.tabel), QLatin1String(j.baza), QLatin1String(j.tva),
                 QLatin1String(j.taxare), QLatin1String(j.cuTva)),
        {utilizator, de, la.addDays(1)});
}

void adaugaInregistrari(std::vector<InregistrareD394>& r, platform::db::Connection& db,
                        const PlatitoriTVA& platitori, const JurnalD394& j,
                        const QString& utilizator, const QDate& de, const QDate& la) {
    for (platform::db::Recordset rs = grupuri(db, j, utilizator, de, la); !rs.eof();
         rs.moveNext()) {
        const QString cod = rs.value(1).toText();
        const bool platitor = platitori.platitor(cod);
        const QString partener = codPartenerD394(cod);
        if (!platitor || !lungimeAdmisa(j, partener)) continue;
        const QString nume = rs.value(0).toText();
        r.push_back(
            {j.cumparare, QLatin1String(rs.value(5).toDouble() != 0 ? j.tipTaxare : j.tipObisnuit),
             partener, nume.isEmpty() ? QStringLiteral("0") : nume, rs.value(2).toInt64(),
             platform::laBan(rs.value(3).toDouble()), platform::laBan(rs.value(4).toDouble())});
    }
}

}  // namespace

std::vector<InregistrareD394> inregistrariD394(platform::db::Connection& db,
                                               const QString& utilizator, const QDate& de,
                                               const QDate& la) {
    const PlatitoriTVA platitori(db);
    std::vector<InregistrareD394> r;
    for (const JurnalD394* j : {&kCumparari, &kVanzari})
        adaugaInregistrari(r, db, platitori, *j, utilizator, de, la);
    return r;
}

}  // namespace vat::declarations
