#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "vat/declarations/D394Partners.h"
#include "vat/declarations/ReturnFixture.h"
#include "vat/declarations/ReturnRun.h"
#include "vat/journals/ColumnAssignment.h"
#include "vat/journals/VatFixture.h"

using vat_test::Linie;
using vat_test::Nota;
using vat_test::VatCompany;
namespace d = vat::declarations;

namespace {

// The VAT account of `cota` under `radacina`: "4427.09" for 9 %.
QString cont(const char* radacina, int cota) {
    return QStringLiteral("%1.%2").arg(QLatin1String(radacina)).arg(cota, 2, 10, QLatin1Char('0'));
}

// March 2026: two sales at the standard and the reduced rate, a credit note on the first, a
// purchase at both rates and a sale of April; every VAT amount exact to the cent.
void luna(VatCompany& f, int standard, int redusa) {
    f.jurnal(QStringLiteral("V01"), QStringLiteral("V"), 12);
    f.jurnal(QStringLiteral("C01"), QStringLiteral("C"), 3);
    const auto vanzare = [&](int ndi, const char* doc, const char* data, double bazaS,
                             double bazaR) {
        f.nota({.ndi = ndi,
                .jurnal = QStringLiteral("V01"),
                .doc = QString::fromUtf8(doc),
                .tert = 2,
                .linii = {{QStringLiteral("4111"),
                           bazaS * (100 + standard) / 100 + bazaR * (100 + redusa) / 100, 0},
                          {QStringLiteral("707"), 0, bazaS, {}, standard},
                          {cont("4427", standard), 0, bazaS * standard / 100, {}, standard},
                          {QStringLiteral("707"), 0, bazaR, {}, redusa},
                          {cont("4427", redusa), 0, bazaR * redusa / 100, {}, redusa}},
                .data = QString::fromUtf8(data)});
    };
    vanzare(1, "F1", "2026-03-10", 1000, 150);
    vanzare(2, "F2", "2026-03-20 16:45:00", 1234, 0);
    vanzare(3, "F3", "2026-03-25", -200, 0);
    vanzare(4, "F4", "2026-04-01", 5000, 500);
    f.nota({.ndi = 5,
            .doc = QStringLiteral("P1"),
            .linii = {{QStringLiteral("371"), 1000, 0, 1},
                      {cont("4426", standard), 10.0 * standard, 0, 1, standard},
                      {QStringLiteral("628"), 100, 0, 2},
                      {cont("4426", redusa), 1.0 * redusa, 0, 2, redusa},
                      {QStringLiteral("401"), 0, 1100 + 10.0 * standard + redusa}},
            .data = QStringLiteral("2026-03-12")});
}

double suma(VatCompany& f, vat::Parte parte, const char* coloana) {
    return f.db
        .scalar(QStringLiteral("SELECT total(%1) FROM %2 WHERE UTILIZATOR = 'ana'")
                    .arg(QString::fromUtf8(coloana), vat::tabelJurnal(parte)),
                {})
        .toDouble();
}

// Both journals of month `lunaCeruta` of 2026 built, the return computed; the declaration 394
// records of the month, "c" or "v", then code, rows, base and VAT, and the return's rows of each
// rate checked against the journals, with `fiecareCota` each of them holding VAT.
QStringList lunaDeclarata(VatCompany& f, int lunaCeruta, bool fiecareCota = false) {
    for (const vat::Parte parte : {vat::Parte::Vanzari, vat::Parte::Cumparari}) {
        vat::CerereJurnal c = VatCompany::cerere(parte, vat::Macheta::Omf1372);
        c.inceput = QDate(2026, lunaCeruta, 1);
        c.sfarsit = c.inceput.addMonths(1).addDays(-1);
        f.construieste(c);
    }
    const d::RezultatDecont r =
        d::calculeazaDecont(f.db, return_test::ReturnCompany::cerere(lunaCeruta, 2026));
    EXPECT_FALSE(r.eroareCalcul || r.actualizare.eroare);
    const struct {
        int nrow;
        vat::Parte parte;
        const char* baza;
        const char* tva;
    } randuri[] = {{6, vat::Parte::Vanzari, "COL6", "COL7"},
                   {7, vat::Parte::Vanzari, "COL8", "COL9"},
                   {18, vat::Parte::Cumparari, "COL6", "COL7"},
                   {19, vat::Parte::Cumparari, "COL8", "COL9"}};
    for (const auto& rand : randuri) {
        SCOPED_TRACE(rand.nrow);
        if (fiecareCota) {
            EXPECT_GT(suma(f, rand.parte, rand.tva), 0);
        }
        for (const auto& [coloana, jurnal] : {std::pair("VAL", rand.baza), {"TVA", rand.tva}})
            EXPECT_NEAR(f.db.scalar(QStringLiteral("SELECT coalesce(%1, 0) FROM VU_LTVA WHERE "
                                                   "NRow = ?")
                                        .arg(QLatin1String(coloana)),
                                    {rand.nrow})
                            .toDouble(),
                        suma(f, rand.parte, jurnal), 0.005)
                << coloana;
    }
    QStringList t;
    for (const d::InregistrareD394& i :
         d::inregistrariD394(f.db, QStringLiteral("ana"), QDate(2026, lunaCeruta, 1),
                             QDate(2026, lunaCeruta, 1).addMonths(1).addDays(-1))
             .inregistrari)
        t << QStringLiteral("%1 %2|%3|%4|%5")
                 .arg(i.cumparare ? QLatin1Char('c') : QLatin1Char('v'))
                 .arg(i.cod)
                 .arg(i.nrFact)
                 .arg(i.baza, 0, 'g', 15)
                 .arg(i.tva, 0, 'g', 15);
    return t;
}

// A company of VAT payers whose invoices are typed line by line in its purchase and sales
// journals; `linii` of note `ndi` dated `data`, the partner on the first line's note.
struct Tastate {
    VatCompany f;
    Tastate() {
        f.db.execute(QStringLiteral("UPDATE Vu_TER SET CT = 'RO'"));
        f.jurnal(QStringLiteral("V01"), QStringLiteral("V"), 12);
        f.jurnal(QStringLiteral("C01"), QStringLiteral("C"), 3);
    }
    void nota(int ndi, bool vanzare, const char* data, std::vector<Linie> linii) {
        f.nota({.ndi = ndi,
                .jurnal = vanzare ? QStringLiteral("V01") : QStringLiteral("C01"),
                .doc = QStringLiteral("F%1").arg(ndi),
                .tert = vanzare ? 2 : 1,
                .linii = std::move(linii),
                .data = QLatin1String(data)});
    }
};

}  // namespace

// Invoices typed line by line without the VAT button beside one entered with it: each rate's
// base and VAT agree in the journals, the return and declaration 394.
TEST(ReturnReconciliation, InvoicesTypedLineByLineAgreeInJournalsReturnAndD394) {
    Tastate t;
    const QString s19 = QStringLiteral("4426.19");
    const QString s9 = QStringLiteral("4426.09");
    t.nota(1, false, "2026-07-03",
           {{QStringLiteral("6022.01"), 1000, 0}, {s19, 190, 0}, {QStringLiteral("401"), 0, 1190}});
    t.nota(2, false, "2026-07-08",
           {{QStringLiteral("6022"), 1000, 0},
            {s19, 190, 0},
            {QStringLiteral("628"), 500, 0},
            {s9, 45, 0},
            {QStringLiteral("401"), 0, 1735}});
    t.nota(3, false, "2026-07-09",
           {{QStringLiteral("371"), 1000, 0, 1},
            {s19, 190, 0, 1, 19},
            {QStringLiteral("628"), 500, 0, 2},
            {s9, 45, 0, 2, 9},
            {QStringLiteral("401"), 0, 1735}});
    t.nota(4, true, "2026-07-10",
           {{QStringLiteral("4111"), 1090, 0},
            {QStringLiteral("707"), 0, 1000},
            {QStringLiteral("4427.09"), 0, 90}});
    t.nota(5, true, "2026-07-20",
           {{QStringLiteral("4111"), 2280, 0},
            {QStringLiteral("707"), 0, 2000},
            {QStringLiteral("4427.19"), 0, 190},
            {QStringLiteral("4427.09"), 0, 90}});
    EXPECT_EQ(vat_test::text(lunaDeclarata(t.f, 7)),
              vat_test::text({"c 11|3|4000|660", "v 22|2|3000|370"}));
}

// An advance invoiced in August, the final invoice of September less the advance reversed in
// red, an advance invoiced on its VAT alone in November and a credit note on an advance typed in
// December with debit and credit exchanged: each month's base and VAT agree in the sales journal,
// the return and declaration 394.
TEST(ReturnReconciliation, AdvanceInvoicesAgreeInJournalsReturnAndD394EachMonth) {
    Tastate t;
    const QString tva = QStringLiteral("4427.19");
    t.nota(1, true, "2026-08-05",
           {{QStringLiteral("4111"), 1190, 0}, {QStringLiteral("419"), 0, 1000}, {tva, 0, 190}});
    t.nota(2, true, "2026-09-10",
           {{QStringLiteral("4111"), 1785, 0},
            {QStringLiteral("707"), 0, 2500},
            {tva, 0, 475},
            {QStringLiteral("419"), 0, -1000},
            {tva, 0, -190}});
    t.nota(3, true, "2026-11-12", {{QStringLiteral("4111"), 190, 0}, {tva, 0, 190}});
    t.nota(4, true, "2026-12-03",
           {{QStringLiteral("419"), 1000, 0}, {tva, 190, 0}, {QStringLiteral("4111"), 0, 1190}});
    for (const auto& [nr, d394] : {std::pair(8, "v 22|1|1000|190"),
                                   {9, "v 22|1|1500|285"},
                                   {11, "v 22|1|1000|190"},
                                   {12, "v 22|1|-1000|-190"}}) {
        SCOPED_TRACE(nr);
        EXPECT_EQ(vat_test::text(lunaDeclarata(t.f, nr)), d394);
    }
}

// The shipped layout's rows of the VAT collected and deducted at each rate, each rate on its own
// analytic account, give the VAT and the bases of the month's sales and purchase journals, at
// today's rates and at those before August 2025.
TEST(ReturnReconciliation, RowsOfEachRateAgreeWithTheVatJournals) {
    for (const auto& [standard, redusa] : {std::pair(21, 11), std::pair(19, 9)}) {
        SCOPED_TRACE(standard);
        VatCompany f;
        f.db.execute(
            QStringLiteral("INSERT INTO vu_COTE (COD, CONT, PROCENT) VALUES (5, '4426.21', 21), "
                           "(6, '4427.21', 21), (7, '4426.11', 11), (8, '4427.11', 11)"));
        luna(f, standard, redusa);
        lunaDeclarata(f, 3, true);
    }
}

// A company that keeps its VAT on the synthetic account, at 19 % and at the 21 % added to it,
// with a credit note typed in the sales journal with debit and credit exchanged, its VAT line at
// 21 % or without a rate: the row of the standard rates gives the base and the VAT of the sales
// journal.
TEST(ReturnReconciliation, TheSyntheticAccountAtTwoRatesWithACreditNoteTypedBlack) {
    for (const std::optional<double> cotaStorno :
         {std::optional<double>(21), std::optional<double>()}) {
        SCOPED_TRACE(cotaStorno.value_or(-1));
        VatCompany f;
        f.db.execute(QStringLiteral(
            "INSERT INTO vu_COTE (COD, CONT, PROCENT) VALUES (5, '4427', 19), (6, '4427', 21)"));
        f.jurnal(QStringLiteral("V01"), QStringLiteral("V"), 12);
        const auto nota = [&f](int ndi, double baza, int cota, std::optional<double> cotaTva) {
            const double tva = baza * cota / 100;
            f.nota({.ndi = ndi,
                    .jurnal = QStringLiteral("V01"),
                    .doc = QStringLiteral("F%1").arg(ndi),
                    .tert = 2,
                    .linii = {
                        {QStringLiteral("4111"), baza > 0 ? baza + tva : 0,
                         baza > 0 ? 0 : -baza - tva},
                        {QStringLiteral("707"), baza > 0 ? 0 : -baza, baza > 0 ? baza : 0, 1, cota},
                        {QStringLiteral("4427"), baza > 0 ? 0 : -tva, baza > 0 ? tva : 0, 1,
                         cotaTva}}});
        };
        nota(1, 1000, 19, 19);
        nota(2, 1000, 21, 21);
        nota(3, -200, 21, cotaStorno);
        f.construieste(VatCompany::cerere(vat::Parte::Vanzari, vat::Macheta::Omf1372));
        const d::RezultatDecont r = d::calculeazaDecont(
            f.db, {QStringLiteral("ana"), 3, 2026, false, QStringLiteral("100"), QDate(2026, 1, 1),
                   QStringLiteral("4427"), QStringLiteral("4426")});
        ASSERT_FALSE(r.eroareCalcul || r.actualizare.eroare);

        EXPECT_NEAR(suma(f, vat::Parte::Vanzari, "COL6"), 1800, 0.005);
        EXPECT_NEAR(suma(f, vat::Parte::Vanzari, "COL7"), 358, 0.005);
        EXPECT_NEAR(
            f.db.scalar(QStringLiteral("SELECT VAL FROM VU_LTVA WHERE NRow = 6")).toDouble(), 1800,
            0.005);
        EXPECT_NEAR(
            f.db.scalar(QStringLiteral("SELECT TVA FROM VU_LTVA WHERE NRow = 6")).toDouble(), 358,
            0.005);
    }
}
