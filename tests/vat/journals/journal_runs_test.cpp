#include <gtest/gtest.h>

#include "data/VatJournalRuns.h"
#include "vat/journals/JournalRun.h"
#include "vat/journals/VatFixture.h"

using data::JurnalTva;
using vat::Parte;
using vat_test::VatCompany;

namespace {

// The user's last run of one journal as "from - to", "none" before the first.
QString rulare(platform::db::Connection& db, const QString& utilizator, JurnalTva jurnal) {
    const auto r = data::rulareJurnal(db, utilizator, jurnal);
    return r ? r->de.toString(Qt::ISODate) + QStringLiteral(" - ") + r->panaLa.toString(Qt::ISODate)
             : QStringLiteral("none");
}

}  // namespace

// Each run records its user's period for its side, the latest of either side being the one the
// declaration opens on; another user's run or a failed run leaves the record as it was.
TEST(JournalRuns, EachRunRecordsItsUsersPeriodAndSide) {
    VatCompany f;
    const auto ruleaza = [&f](Parte parte, const QDate& de, const QDate& la,
                              const QString& utilizator) {
        vat::CerereJurnal c = VatCompany::cerere(parte, vat::Macheta::Omf1372);
        c.inceput = de;
        c.sfarsit = la;
        c.utilizator = utilizator;
        return vat::construiesteJurnal(f.db, c);
    };
    EXPECT_FALSE(
        ruleaza(Parte::Cumparari, {2026, 3, 1}, {2026, 3, 31}, QStringLiteral("ana")).eroare);
    EXPECT_EQ(rulare(f.db, QStringLiteral("ana"), JurnalTva::Cumparari), "2026-03-01 - 2026-03-31");
    EXPECT_EQ(rulare(f.db, QStringLiteral("ana"), JurnalTva::Vanzari), "none");

    EXPECT_FALSE(
        ruleaza(Parte::Vanzari, {2026, 2, 1}, {2026, 2, 28}, QStringLiteral("ANA")).eroare);
    EXPECT_FALSE(
        ruleaza(Parte::Cumparari, {2026, 4, 1}, {2026, 4, 30}, QStringLiteral("bob")).eroare);
    vat::CerereJurnal refuzat = VatCompany::cerere(Parte::Cumparari, vat::Macheta::Omf1372);
    refuzat.inceput = QDate(2026, 1, 1);
    refuzat.conturi.furnizori.clear();
    EXPECT_TRUE(vat::construiesteJurnal(f.db, refuzat).eroare);

    EXPECT_EQ(rulare(f.db, QStringLiteral("ana"), JurnalTva::Cumparari), "2026-03-01 - 2026-03-31");
    EXPECT_EQ(rulare(f.db, QStringLiteral("ana"), JurnalTva::Vanzari), "2026-02-01 - 2026-02-28");
    const auto ultima = data::ultimaRulareJurnale(f.db, QStringLiteral("ana"));
    ASSERT_TRUE(ultima);
    EXPECT_EQ(ultima->de, QDate(2026, 2, 1));
}

// Each run records the layout it built, the collection one whatever "Conform OMF 1372/2008" says.
TEST(JournalRuns, EachRunRecordsItsLayout) {
    VatCompany f;
    for (const Parte parte : {Parte::Cumparari, Parte::Vanzari}) {
        const JurnalTva jurnal =
            parte == Parte::Cumparari ? JurnalTva::Cumparari : JurnalTva::Vanzari;
        for (const vat::Macheta m :
             {vat::Macheta::Model2007, vat::Macheta::Omf1372, vat::Macheta::Incasare}) {
            vat::CerereJurnal c = VatCompany::cerere(parte, m);
            if (m == vat::Macheta::Incasare) c.omf1372 = false;
            EXPECT_FALSE(vat::construiesteJurnal(f.db, c).eroare);
            EXPECT_EQ(data::rulareJurnal(f.db, QStringLiteral("ana"), jurnal)->macheta, m);
        }
    }
}
