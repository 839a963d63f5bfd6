#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdint>

#include "SyntheticVat.h"
#include "vat/journals/ColumnAssignment.h"
#include "vat/journals/JournalRun.h"

using platform::db::Connection;
using vat::Macheta;
using vat::Parte;

namespace {

// A layout and the VAT its columns show: the `coloane` of the rows of the period's documents
// sum `suma` of the period's lines on `conturi` (the VAT's side less the other, where a credit
// note typed with debit and credit exchanged books its VAT), in the journals whose regime
// (`feluri`) writes VAT in that layout; a purchase's VAT on 4426 or, from a supplier under VAT
// on collection, on 4428. It holds whole because the generator's purchase, sales and cash
// journals hold documents whose VAT stands beside its base on an account with a rate: invoices,
// their credit notes and receipts with a total; purchases typed in "Diverse" that pay their VAT at
// customs (446), with or without their supplier, whose VAT the 2007 layout and order 1372's show
// among the purchases and the layout of VAT on collection among the imports; purchases under the
// reverse charge, typed in the ordinary purchase journal or in their own (regime 11), whose
// deducted VAT stands in the reverse charge's columns; purchases without partner paid in cash;
// and sales under the reverse charge (regime 13), without VAT. A document without total or in a
// settlement entry shows no VAT. The columns `intalnite` (the imports', the reverse charges') each
// hold an amount over January to May.
struct Latura {
    const char* nume;
    Parte parte;
    Macheta macheta;
    const char* coloane;
    const char* suma;
    QStringList conturi;
    QList<int> feluri;
    QStringList perechi;  // the base and the VAT column of each rate group
    QStringList intalnite;
};

const Latura kLaturi[] = {
    {"PurchasesC",
     Parte::Cumparari,
     Macheta::Model2007,
     "COL11 + COL15 + COL32",
     "DEBIT - CREDIT",
     {"4426", "4428"},
     {3, 11, 21},
     {"COL10 COL11", "COL14 COL15", "COL31 COL32"},
     {"COL32"}},
    {"PurchasesC1",
     Parte::Cumparari,
     Macheta::Omf1372,
     "COL7 + COL9 + COL18",
     "DEBIT - CREDIT",
     {"4426", "4428"},
     {3, 11, 21},
     {"COL6 COL7", "COL8 COL9", "COL17 COL18"},
     {"COL18"}},
    {"PurchasesOnCollection",
     Parte::Cumparari,
     Macheta::Incasare,
     "COL7 + COL9 + COL25 + COL32",
     "DEBIT - CREDIT",
     {"4426", "4428"},
     {3, 11, 21},
     {"COL6 COL7", "COL8 COL9", "COL24 COL25", "COL31 COL32"},
     {"COL9", "COL25", "COL32"}},
    {"SalesV1",
     Parte::Vanzari,
     Macheta::Omf1372,
     "COL7 + COL9",
     "CREDIT - DEBIT",
     {"4427"},
     {12, 13, 21},
     {"COL6 COL7", "COL8 COL9"},
     {"COL10"}},
    {"SalesOnCollection",
     Parte::Vanzari,
     Macheta::Incasare,
     "COL7",
     "CREDIT - DEBIT",
     {"4427", "4428"},
     {12, 13, 21},
     {"COL6 COL7"},
     {"COL8"}},
};

constexpr double kToleranta = 0.005;

struct Sume {
    double coloane = 0;
    double linii = 0;
    std::int64_t randuri = 0;
};

class JournalProperty : public ::testing::TestWithParam<std::uint64_t> {
protected:
    void SetUp() override { vat_test::companieSintetica(path(), GetParam()); }
    QString path() const { return dir.filePath(QStringLiteral("Sintetic.mdb")); }

    // The user's rows of the period after a run, and the VAT of the period's lines of `jurnal`.
    static Sume sume(Connection& db, const Latura& l, const vat::CerereJurnal& c,
                     const QString& jurnal) {
        const QString tabel = vat::tabelJurnal(l.parte);
        Sume s;
        s.coloane =
            db.scalar(QStringLiteral("SELECT coalesce(sum(%1), 0) FROM %2 WHERE UTILIZATOR = ? "
                                     "AND DATA >= ?")
                          .arg(QLatin1String(l.coloane), tabel),
                      {c.utilizator, c.inceput})
                .toDouble();
        s.randuri = db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE UTILIZATOR = ? AND "
                                             "DATA >= ?")
                                  .arg(tabel),
                              {c.utilizator, c.inceput})
                        .toInt64();
        QStringList conturi;
        for (const QString& cont : l.conturi)
            conturi << QStringLiteral("CONT LIKE '%1%'").arg(cont);
        s.linii = db.scalar(QStringLiteral("SELECT coalesce(sum(%1), 0) FROM Vu_LINII WHERE "
                                           "JURNAL = ? AND DATAINR >= ? AND DATAINR < ? AND (%2)")
                                .arg(QLatin1String(l.suma), conturi.join(QStringLiteral(" OR "))),
                            {jurnal, c.inceput, c.sfarsit.addDays(1)})
                      .toDouble();
        return s;
    }

    QTemporaryDir dir;
};

// Run for each of the side's journals and then for all of them, over May and over January to
// May: one row per document of the journal, the VAT columns of the period's rows sum the VAT of
// those documents' lines, and the run of every journal is the union of the runs of each.
TEST_P(JournalProperty, VatColumnsSumTheDocumentsVatLinesOncePerDocument) {
    Connection db(path());
    const QString linii = vat_test::liniiText(db);
    for (const QDate& inceput : {QDate(2026, 5, 1), QDate(2026, 1, 1)}) {
        SCOPED_TRACE(inceput.toString(Qt::ISODate).toStdString());
        for (const Latura& l : kLaturi) {
            SCOPED_TRACE(l.nume);
            const QString tabel = vat::tabelJurnal(l.parte);
            const auto cerere = [&](const QString& jurnal) {
                vat::CerereJurnal c =
                    vat_test::cerereMai(l.parte, l.macheta, QStringLiteral("ana"), jurnal);
                c.inceput = inceput;
                return c;
            };
            Sume toate;
            platform::db::Recordset j = db.query(
                QStringLiteral("SELECT COD, coalesce(FEL, 0) FROM Vu_JUR WHERE TIP IN (?, 'R') "
                               "ORDER BY COD"),
                {l.parte == Parte::Cumparari ? QStringLiteral("C") : QStringLiteral("V")});
            for (; !j.eof(); j.moveNext()) {
                const QString jurnal = j.value(0).toText();
                SCOPED_TRACE(jurnal.toStdString());
                const vat::CerereJurnal c = cerere(jurnal);
                ASSERT_FALSE(vat::construiesteJurnal(db, c).eroare.has_value());
                EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM %1 WHERE "
                                                   "UTILIZATOR = ? GROUP BY DATA, NDP HAVING "
                                                   "count(*) > 1)")
                                        .arg(tabel),
                                    {c.utilizator})
                              .toInt64(),
                          0);
                const Sume s = sume(db, l, c, jurnal);
                if (l.feluri.contains(j.value(1).toInt())) {
                    EXPECT_NEAR(s.coloane, s.linii, kToleranta);
                    toate.linii += s.linii;
                }
                toate.coloane += s.coloane;
                toate.randuri += s.randuri;
            }
            EXPECT_GT(toate.linii, 0);
            const vat::CerereJurnal c = cerere(QString());
            ASSERT_FALSE(vat::construiesteJurnal(db, c).eroare.has_value());
            const Sume s = sume(db, l, c, QString());
            EXPECT_NEAR(s.coloane, toate.coloane, kToleranta);
            EXPECT_NEAR(s.coloane, toate.linii, kToleranta);
            EXPECT_EQ(s.randuri, toate.randuri);
            // Typed line by line or through the VAT button, VAT stands beside its base.
            for (const QString& pereche : l.perechi) {
                const QStringList baza = pereche.split(QLatin1Char(' '));
                EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE UTILIZATOR = ? "
                                                   "AND round(%3, 2) <> 0 AND round(%2, 2) = 0")
                                        .arg(tabel, baza[0], baza[1]),
                                    {c.utilizator})
                              .toInt64(),
                          0)
                    << pereche.toStdString();
            }
            if (inceput.month() != 1) continue;
            for (const QString& coloana : l.intalnite)
                EXPECT_GT(db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE UTILIZATOR = ? "
                                                   "AND round(%2, 2) <> 0")
                                        .arg(tabel, coloana),
                                    {c.utilizator})
                              .toInt64(),
                          0)
                    << coloana.toStdString();
        }
    }
    EXPECT_EQ(vat_test::liniiText(db), linii);
}

// Under VAT on collection a document's SOLDI and COL10 are what settled its partner line before
// the period and within it, summed here from the lines: its partner's lines with its reference
// on the account of its own partner line, net of the other side, outside its own notes and any
// note that books VAT (a credit note); a line in the document's currency pays that currency at
// the document's own rate (its partner lines' lei over their currency), not at the lei it
// moves. The company's compensations, vouchers 401 = 4111 on both references, are among them: on
// each side some rows of May or of January to May are paid by one.
TEST_P(JournalProperty, OnCollectionADocumentIsPaidByWhateverSettlesItsPartnerLine) {
    Connection db(path());
    for (const Parte parte : {Parte::Cumparari, Parte::Vanzari}) {
        const bool cumparari = parte == Parte::Cumparari;
        SCOPED_TRACE(cumparari ? "purchases" : "sales");
        int compensate = 0;
        for (const QDate& inceput : {QDate(2026, 5, 1), QDate(2026, 1, 1)}) {
            SCOPED_TRACE(inceput.toString(Qt::ISODate).toStdString());
            vat::CerereJurnal c =
                vat_test::cerereMai(parte, Macheta::Incasare, QStringLiteral("ana"));
            c.inceput = inceput;
            ASSERT_FALSE(vat::construiesteJurnal(db, c).eroare.has_value());
            platform::db::Recordset r = db.query(
                QStringLiteral(
                    "WITH r AS (SELECT w.ID, w.NDP, w.DATA, w.COL10, w.SOLDI, t.COD AS Tert"
                    "  FROM %1 w JOIN Vu_TER t ON t.NUME = w.NUME WHERE w.UTILIZATOR = ?1),"
                    " proprii AS (SELECT r.ID, p.NDI, p.CONT, p.COD, p.%3 AS Lei, p.DEV%3 AS Valuta"
                    "  FROM r JOIN Vu_LINII p"
                    "  ON p.DOC = r.NDP AND p.DATAINR = r.DATA AND p.TERT = r.Tert),"
                    " decontari AS (SELECT r.ID, l.DATAINR, coalesce(CASE WHEN l.COD <> 'LEI'"
                    "  THEN (%4) * (SELECT sum(o.Lei) / nullif(sum(o.Valuta), 0) FROM proprii o"
                    "  WHERE o.ID = r.ID AND o.COD = l.COD) END, %2) AS Suma, NOT EXISTS (SELECT 1"
                    "  FROM Vu_LINII b WHERE b.NDI = l.NDI AND b.CONT LIKE '5%') AS Compensare"
                    "  FROM r JOIN Vu_LINII l ON l.TERT = r.Tert AND ltrim(l.MARCA) = r.NDP"
                    "  WHERE l.DATAINR >= ?2 AND l.DATAINR <= ?4"
                    "  AND l.CONT IN (SELECT CONT FROM proprii o WHERE o.ID = r.ID)"
                    "  AND l.NDI NOT IN (SELECT NDI FROM proprii o WHERE o.ID = r.ID)"
                    "  AND NOT EXISTS (SELECT 1 FROM Vu_LINII v WHERE v.NDI = l.NDI"
                    "  AND v.CONT LIKE '442%'))"
                    " SELECT r.NDP, r.COL10, r.SOLDI,"
                    " (SELECT total(Suma) FROM decontari d WHERE d.ID = r.ID AND d.DATAINR >= ?3),"
                    " (SELECT total(Suma) FROM decontari d WHERE d.ID = r.ID AND d.DATAINR < ?3),"
                    " (SELECT count(*) FROM decontari d WHERE d.ID = r.ID AND d.Compensare)"
                    " FROM r ORDER BY r.ID")
                    .arg(vat::tabelJurnal(parte),
                         cumparari ? QStringLiteral("l.DEBIT - l.CREDIT")
                                   : QStringLiteral("l.CREDIT - l.DEBIT"),
                         cumparari ? QStringLiteral("CREDIT") : QStringLiteral("DEBIT"),
                         cumparari ? QStringLiteral("l.DEVDEBIT - l.DEVCREDIT")
                                   : QStringLiteral("l.DEVCREDIT - l.DEVDEBIT")),
                {c.utilizator, c.inceputExercitiu, c.inceput, c.sfarsit});
            int randuri = 0;
            for (; !r.eof(); r.moveNext(), ++randuri) {
                SCOPED_TRACE(r.value(0).toText().toStdString());
                EXPECT_NEAR(r.value(1).toDouble(), r.value(3).toDouble(), kToleranta);
                EXPECT_NEAR(r.value(2).toDouble(), r.value(4).toDouble(), kToleranta);
                if (r.value(5).toInt() > 0) ++compensate;
            }
            EXPECT_GT(randuri, 0);
        }
        EXPECT_GT(compensate, 0);
    }
}

// Seeds whose year holds on each side a document of January to May settled by a compensation.
INSTANTIATE_TEST_SUITE_P(Seeds, JournalProperty, ::testing::Values(1, 3, 6));

}  // namespace
