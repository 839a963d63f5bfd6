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
// journals hold only invoices, their credit notes and receipts with a total, each VAT line beside
// its base on an account with a rate; a document without total or in a settlement entry shows
// no VAT.
struct Latura {
    const char* nume;
    Parte parte;
    Macheta macheta;
    const char* coloane;
    const char* suma;
    QStringList conturi;
    QList<int> feluri;
};

const Latura kLaturi[] = {
    {"PurchasesC",
     Parte::Cumparari,
     Macheta::Model2007,
     "COL11 + COL15",
     "DEBIT - CREDIT",
     {"4426", "4428"},
     {3, 21}},
    {"PurchasesC1",
     Parte::Cumparari,
     Macheta::Omf1372,
     "COL7 + COL9",
     "DEBIT - CREDIT",
     {"4426", "4428"},
     {3, 21}},
    {"PurchasesOnCollection",
     Parte::Cumparari,
     Macheta::Incasare,
     "COL7",
     "DEBIT - CREDIT",
     {"4426", "4428"},
     {3, 21}},
    {"SalesV1",
     Parte::Vanzari,
     Macheta::Omf1372,
     "COL7 + COL9",
     "CREDIT - DEBIT",
     {"4427"},
     {12, 21}},
    {"SalesOnCollection",
     Parte::Vanzari,
     Macheta::Incasare,
     "COL7",
     "CREDIT - DEBIT",
     {"4427", "4428"},
     {12, 21}},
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

// Run for each of the side's journals and then for all of them: one row per document of the
// journal, the VAT columns of the period's rows sum the VAT of those documents' lines, and the
// run of every journal is the union of the runs of each.
TEST_P(JournalProperty, VatColumnsSumTheDocumentsVatLinesOncePerDocument) {
    Connection db(path());
    const QString linii = vat_test::liniiText(db);
    for (const Latura& l : kLaturi) {
        SCOPED_TRACE(l.nume);
        const QString tabel = vat::tabelJurnal(l.parte);
        Sume toate;
        platform::db::Recordset j = db.query(
            QStringLiteral("SELECT COD, coalesce(FEL, 0) FROM Vu_JUR WHERE TIP IN (?, 'R') "
                           "ORDER BY COD"),
            {l.parte == Parte::Cumparari ? QStringLiteral("C") : QStringLiteral("V")});
        for (; !j.eof(); j.moveNext()) {
            const QString jurnal = j.value(0).toText();
            SCOPED_TRACE(jurnal.toStdString());
            const vat::CerereJurnal c =
                vat_test::cerereMai(l.parte, l.macheta, QStringLiteral("ana"), jurnal);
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
        const vat::CerereJurnal c = vat_test::cerereMai(l.parte, l.macheta, QStringLiteral("ana"));
        ASSERT_FALSE(vat::construiesteJurnal(db, c).eroare.has_value());
        const Sume s = sume(db, l, c, QString());
        EXPECT_NEAR(s.coloane, toate.coloane, kToleranta);
        EXPECT_NEAR(s.coloane, toate.linii, kToleranta);
        EXPECT_EQ(s.randuri, toate.randuri);
    }
    EXPECT_EQ(vat_test::liniiText(db), linii);
}

INSTANTIATE_TEST_SUITE_P(Seeds, JournalProperty, ::testing::Values(1, 2, 3));

}  // namespace
