#include <gtest/gtest.h>

#include <map>

#include "SyntheticDeclarations.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "vat/declarations/D394Partners.h"
#include "vat/journals/synthetic/SyntheticVat.h"

using platform::db::Connection;
namespace d = vat::declarations;

namespace {

class D394Property : public vat_test::DeclaratiiSintetice {};

// The month's purchase and sales journals of every journal, in order 1372's layout.
void jurnaleLuna(Connection& db, const QDate& luna) {
    for (const vat::Parte parte : {vat::Parte::Cumparari, vat::Parte::Vanzari}) {
        vat::CerereJurnal c =
            vat_test::cerereMai(parte, vat::Macheta::Omf1372, QStringLiteral("ana"));
        c.inceput = luna;
        c.sfarsit = luna.addMonths(1).addDays(-1);
        c.inceputExercitiu = QDate(luna.year(), 1, 1);
        ASSERT_FALSE(vat::construiesteJurnal(db, c).eroare.has_value());
    }
}

}  // namespace

// Declaration 394 of each month of a synthetic company, from its VAT journals: the purchases
// under the reverse charge, typed in "Diverse" in the ordinary purchase journal or in their own,
// are one "C" record per supplier, their base and VAT those of the notes, read from the lines
// (the goods or service debited, the deductible VAT the note self-assesses beside the collected);
// the sales under the reverse charge (regime 13, no VAT) one "V" record per client, their base
// the revenue; and in some month a client has a "V" record beside its ordinary "L" one. Every
// partner of those notes is registered for VAT, and no payer is refused.
TEST_P(D394Property, ReverseChargesAreTheirOwnRecordsBesideTheOrdinaryOnes) {
    Connection db(path());
    int cuAmbele = 0;
    for (QDate luna(2025, 7, 1); luna <= QDate(2026, 5, 1); luna = luna.addMonths(1)) {
        SCOPED_TRACE(luna.toString(Qt::ISODate).toStdString());
        jurnaleLuna(db, luna);
        const QDate la = luna.addMonths(1).addDays(-1);
        const d::InregistrariD394 r = d::inregistrariD394(db, QStringLiteral("ana"), luna, la);
        EXPECT_TRUE(r.respinsi.empty());
        struct Sume {
            int inregistrari = 0;
            double baza = 0, tva = 0;
        };
        std::map<QString, Sume> peTip;
        for (const d::InregistrareD394& i : r.inregistrari) {
            Sume& s = peTip[i.tip];
            ++s.inregistrari;
            s.baza += i.baza;
            s.tva += i.tva;
        }
        // Each kind's notes, by their journal (j) and lines (l): their partners, base and VAT.
        const struct {
            const char* tip;
            const char* note;
            const char* baza;
            const char* tva;
        } tipuri[] = {
            {"C", "j.TIP = 'C' AND l.NDI IN (SELECT NDI FROM Vu_LINII WHERE CONT LIKE '4427%')",
             "CASE WHEN l.CONT GLOB '[236]*' THEN l.DEBIT - l.CREDIT END",
             "CASE WHEN l.CONT LIKE '4426%' THEN l.DEBIT - l.CREDIT END"},
            {"V", "j.FEL = 13", "CASE WHEN l.CONT LIKE '7%' THEN l.CREDIT - l.DEBIT END", "0"},
        };
        for (const auto& t : tipuri) {
            SCOPED_TRACE(t.tip);
            platform::db::Recordset note = db.query(
                QStringLiteral("SELECT count(DISTINCT l.TERT), total(%1), total(%2) FROM Vu_LINII "
                               "l JOIN Vu_JUR j ON j.COD = l.JURNAL WHERE l.DATAINR >= ? AND "
                               "l.DATAINR < ? AND %3")
                    .arg(QLatin1String(t.baza), QLatin1String(t.tva), QLatin1String(t.note)),
                {luna.toString(Qt::ISODate), la.addDays(1).toString(Qt::ISODate)});
            const Sume& s = peTip[QLatin1String(t.tip)];
            EXPECT_EQ(s.inregistrari, note.value(0).toInt());
            EXPECT_EQ(vat_test::bani(s.baza), vat_test::bani(note.value(1).toDouble()));
            EXPECT_EQ(vat_test::bani(s.tva), vat_test::bani(note.value(2).toDouble()));
        }
        for (const d::InregistrareD394& v : r.inregistrari)
            for (const d::InregistrareD394& l : r.inregistrari)
                if (v.tip == QLatin1String("V") && l.tip == QLatin1String("L") && v.cod == l.cod)
                    ++cuAmbele;
    }
    EXPECT_GT(cuAmbele, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, D394Property, ::testing::Values(2, 3, 4));
