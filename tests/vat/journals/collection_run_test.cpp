#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "vat/journals/JournalRun.h"
#include "vat/journals/VatFixture.h"

using vat::Macheta;
using vat::Parte;
using vat_test::Nota;
using vat_test::text;
using vat_test::VatCompany;

namespace {

// A purchase of journal C01 flagged for VAT on collection: 1190 = 1000 + 190.
Nota factura(int ndi, const char* doc, const char* data) {
    Nota n{.ndi = ndi,
           .doc = QLatin1String(doc),
           .linii = {{QStringLiteral("371"), 1000, 0, 1},
                     {QStringLiteral("4426.19"), 190, 0, 1, 19},
                     {QStringLiteral("401"), 0, 1190}},
           .data = QLatin1String(data)};
    for (vat_test::Linie& l : n.linii) l.tvainc = -1;
    return n;
}

// A payment of the supplier in bank journal B01, with the invoice's number as reference.
Nota plata(int ndi, const char* op, const char* factura, const char* data, double suma) {
    const QString marca = QLatin1String(factura);
    return {.ndi = ndi,
            .jurnal = QStringLiteral("B01"),
            .doc = QLatin1String(op),
            .linii = {{QStringLiteral("401"), suma, 0, {}, {}, marca},
                      {QStringLiteral("5121"), 0, suma, {}, {}, marca}},
            .data = QLatin1String(data)};
}

// March 2026: F1 of the period paid in part in it; F5 of the period and F2 of January paid in
// part before and in the period; F3 of January paid in full before.
void facturi(VatCompany& f) {
    f.jurnal(QStringLiteral("C01"), QStringLiteral("C"), 3);
    f.jurnal(QStringLiteral("B01"), QStringLiteral("B"), platform::Variant::null());
    f.nota(factura(1, "F1", "2026-03-10"));
    f.nota(factura(2, "F2", "2026-01-15"));
    f.nota(factura(3, "F3", "2026-01-20"));
    f.nota(factura(5, "F5", "2026-03-12"));
    f.nota(plata(10, "OP1", "F1", "2026-03-20", 595));
    f.nota(plata(11, "OP2", "F2", "2026-02-10", 238));
    f.nota(plata(12, "OP3", "F2", "2026-03-05", 357));
    f.nota(plata(13, "OP4", "F3", "2026-02-10", 1190));
    f.nota(plata(14, "OP5", "F5", "2026-02-10", 238));
    f.nota(plata(15, "OP6", "F5", "2026-03-15", 357));
}

// A sale of journal V01: 1190 = 1000 + 190.
Nota vanzare(int ndi, const char* doc, const char* data) {
    return {.ndi = ndi,
            .jurnal = QStringLiteral("V01"),
            .doc = QLatin1String(doc),
            .tert = 2,
            .linii = {{QStringLiteral("4111"), 1190, 0},
                      {QStringLiteral("707"), 0, 1000, {}, 19},
                      {QStringLiteral("4427.19"), 0, 190, {}, 19}},
            .data = QLatin1String(data)};
}

// March 2026: a sale of January still open.
void vanzari(VatCompany& f) {
    f.jurnal(QStringLiteral("V01"), QStringLiteral("V"), 12);
    f.nota(vanzare(1, "S1", "2026-01-15"));
}

// Document D1 of March 2026 and its reversal: the sum of its three payable (receivable) lines
// 7,004.66, 5,980.90 and 13,955.46 falls a hair short of the 26,941.02 reversed.
void anulat(VatCompany& f, Parte parte) {
    const bool cumparari = parte == Parte::Cumparari;
    const QString jurnal = cumparari ? QStringLiteral("C01") : QStringLiteral("V01");
    f.jurnal(jurnal, cumparari ? QStringLiteral("C") : QStringLiteral("V"), cumparari ? 3 : 12);
    const auto linie = [cumparari](const char* cont, double suma, bool partener) {
        const bool debit = cumparari != partener;
        return vat_test::Linie{QLatin1String(cont), debit ? suma : 0, debit ? 0 : suma};
    };
    const char* partener = cumparari ? "401" : "4111";
    const char* baza = cumparari ? "371" : "707";
    const char* tva = cumparari ? "4426.19" : "4427.19";
    const double sume[] = {7004.66, 5980.90, 13955.46};
    Nota n{.jurnal = jurnal, .doc = QStringLiteral("D1"), .tert = cumparari ? 1 : 2, .linii = {}};
    for (const double suma : sume) n.linii.push_back(linie(partener, suma, true));
    n.linii.push_back(linie(baza, 22639.51, false));
    n.linii.push_back(linie(tva, 4301.51, false));
    n.linii.push_back(linie(partener, -26941.02, true));
    n.linii.push_back(linie(baza, -22639.51, false));
    n.linii.push_back(linie(tva, -4301.51, false));
    for (vat_test::Linie& l : n.linii) l.tvainc = cumparari ? -1 : 0;
    f.nota(n);
}

// The collection journal of `parte` for month `luna` of 2026, one row after another: the
// document, what it paid in the month and before it, the VAT made exigible and the VAT still
// pending, the month's last payment.
std::string luna2026(VatCompany& f, Parte parte, int luna) {
    vat::CerereJurnal c = VatCompany::cerere(parte, Macheta::Incasare);
    c.inceput = QDate(2026, luna, 1);
    c.sfarsit = c.inceput.addMonths(1).addDays(-1);
    f.construieste(c);
    return f.db
        .scalar(QStringLiteral("SELECT group_concat(r, ' | ') FROM (SELECT printf("
                               "'%s %.2f %.2f %.2f %.2f %s', NDP, COL10, SOLDI, COL12, COL14,"
                               " ifnull(DOCPL, '-')) AS r FROM %1 WHERE UTILIZATOR = 'ana'"
                               " ORDER BY ID)")
                    .arg(vat::tabelJurnal(parte)))
        .textOrEmpty()
        .toStdString();
}

}  // namespace

// A document whose total is 0 to the ban has no row.
TEST(CollectionRun, ADocumentWithoutTotalHasNoRow) {
    for (const Parte parte : {Parte::Cumparari, Parte::Vanzari}) {
        SCOPED_TRACE(parte == Parte::Cumparari ? "purchases" : "sales");
        VatCompany f;
        anulat(f, parte);
        EXPECT_EQ(text(f.construieste(VatCompany::cerere(parte, Macheta::Incasare))), "");
    }
}

// The period's invoices and the open one of January carry what was paid before and in the
// period and their exigible and pending parts; the one settled before is left out. A second
// run gives the same rows; the journal lines stay as they were.
TEST(CollectionRun, PurchasesPaidBeforeAndInThePeriod) {
    VatCompany f;
    facturi(f);
    const QString linii = f.liniiText();
    const std::string expected =
        text({"F1 FURNIZOR SRL: TOTAL 1190, COL6 1000, COL7 190, COL10 595, COL11 500, COL12 95, "
              "COL13 500, COL14 95, DOCPL OP1, DATAPL 20.03.2026",
              "F5 FURNIZOR SRL: TOTAL 1190, COL6 1000, COL7 190, COL10 357, COL11 300, COL12 57, "
              "COL13 500, COL14 95, SOLDI 238, DOCPL OP6, DATAPL 15.03.2026",
              "F2 FURNIZOR SRL: TOTAL 1190, COL6 1000, COL7 190, COL10 357, COL11 300, COL12 57, "
              "COL13 500, COL14 95, SOLDI 238, DOCPL OP3, DATAPL 05.03.2026"});
    const vat::CerereJurnal c = VatCompany::cerere(Parte::Cumparari, Macheta::Incasare);
    EXPECT_EQ(text(f.construieste(c)), expected);
    EXPECT_EQ(text(f.construieste(c)), expected);
    EXPECT_EQ(f.liniiText(), linii);
}

// A failure while the earlier documents are added leaves the user's previous rows and names
// the stage; the journal lines stay as they were.
TEST(CollectionRun, FailureInTheEarlierPassKeepsThePreviousRows) {
    const struct {
        Parte parte;
        void (*societate)(VatCompany&);
        Nota noua;  // of the period, added before the failing run
        const char* tabel;
        const char* etapa;
    } cases[] = {
        {Parte::Cumparari, facturi, factura(20, "F4", "2026-03-25"), "vu_jct_UE",
         "JCOMTVA_UETVAINC_II"},
        {Parte::Vanzari, vanzari, vanzare(20, "S2", "2026-03-25"), "vu_jvt_UE", "JVTVA_UE_INC_II"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.etapa);
        VatCompany f;
        t.societate(f);
        const vat::CerereJurnal c = VatCompany::cerere(t.parte, Macheta::Incasare);
        const QStringList inainte = f.construieste(c);
        ASSERT_FALSE(inainte.isEmpty());
        f.nota(t.noua);
        f.db.execute(QStringLiteral("CREATE TRIGGER strica BEFORE INSERT ON %1"
                                    " WHEN NEW.DATA < '2026-03-01'"
                                    " BEGIN SELECT RAISE(ABORT, 'stricat'); END")
                         .arg(QLatin1String(t.tabel)));
        const QString linii = f.liniiText();
        const vat::RezultatJurnal r = vat::construiesteJurnal(f.db, c);
        ASSERT_TRUE(r.eroare);
        EXPECT_EQ(r.eroare->source(), QLatin1String(t.etapa));
        EXPECT_TRUE(r.eroare->description().contains(QLatin1String("stricat")))
            << r.eroare->description().toStdString();
        EXPECT_EQ(text(f.randuri(QLatin1String(t.tabel))), text(inainte));
        EXPECT_EQ(f.liniiText(), linii);
    }
}

// A period whose start follows its end gives no row, as without VAT on collection; a run with
// an empty non-exigible VAT account is refused naming it as the company parameters show it,
// and leaves the user's previous rows.
TEST(CollectionRun, ReversedPeriodAndEmptyNonExigibleAccount) {
    const struct {
        Parte parte;
        void (*societate)(VatCompany&);
        const char* tabel;
        const char* etapa;
    } cases[] = {
        {Parte::Cumparari, facturi, "vu_jct_UE", "JCOMTVA_UE"},
        {Parte::Vanzari, vanzari, "vu_jvt_UE", "JVTVA_UE"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.etapa);
        VatCompany f;
        t.societate(f);
        vat::CerereJurnal c = VatCompany::cerere(t.parte, Macheta::Incasare);
        const QStringList luna = f.construieste(c);
        ASSERT_FALSE(luna.isEmpty());

        std::swap(c.inceput, c.sfarsit);
        for (const Macheta m : {Macheta::Omf1372, Macheta::Incasare}) {
            c.laIncasare = m == Macheta::Incasare;
            EXPECT_EQ(text(f.construieste(c)), "");
        }

        std::swap(c.inceput, c.sfarsit);
        f.construieste(c);
        c.conturi.tvaNeexigibila = QStringLiteral(" ");
        const vat::RezultatJurnal r = vat::construiesteJurnal(f.db, c);
        ASSERT_TRUE(r.eroare);
        EXPECT_EQ(r.eroare->source(), QLatin1String(t.etapa));
        EXPECT_EQ(r.eroare->description(),
                  QStringLiteral("Va rog completati in parametrii societatii, pagina "
                                 "\"Configurare1\": TVA Neexigibila"));
        EXPECT_EQ(text(f.randuri(QLatin1String(t.tabel))), text(luna));
    }
}

// Sales of January, each with its collections in bank journal B01 (by `tert`, Null for a
// sale without partner): only those still open on 1 March have a row, with what was collected
// before and in March; collections by another partner count for nothing.
TEST(CollectionRun, SalesOfEarlierMonthsStillOpenAtThePeriodsStart) {
    struct Incasare {
        const char* data;
        double suma;
        int tert = 2;
    };
    const struct {
        const char* doc;
        std::optional<int> tert;
        std::vector<Incasare> incasari;
        const char* rand;  // Null when the sale has no row
    } cases[] = {
        {"S1", 2, {{"2026-02-10", 1190}}, nullptr},
        {"S2",
         2,
         {{"2026-02-10", 1189.99}},
         "S2 CLIENT SRL: TOTAL 1190, COL6 1000, COL7 190, COL13 0.00840336134453, COL14 "
         "0.00159663865546, "
         "SOLDI 1189.99, DATAEX 15.04.2026"},
        {"S3", 2, {{"2026-02-10", 700}, {"2026-02-20", 490}}, nullptr},
        {"S4", 2, {{"2026-02-01", 1190.01}}, nullptr},
        {"S5",
         2,
         {{"2026-02-10", 595}, {"2026-03-05", 595}},
         "S5 CLIENT SRL: TOTAL 1190, COL6 1000, COL7 190, COL10 595, COL11 500, COL12 95, "
         "SOLDI 595, DOCPL I2, DATAPL 05.03.2026, DATAEX 15.04.2026"},
        {"S6",
         2,
         {{"2026-02-10", 1190, 3}},
         "S6 CLIENT SRL: TOTAL 1190, COL6 1000, COL7 190, COL13 1000, COL14 190, "
         "DATAEX 15.04.2026"},
        {"S7", std::nullopt, {}, nullptr},
        {"S8",
         2,
         {{"2026-03-20", 1190}},
         "S8 CLIENT SRL: TOTAL 1190, COL6 1000, COL7 190, COL10 1190, COL11 1000, COL12 190, "
         "DOCPL I1, DATAPL 20.03.2026, DATAEX 15.04.2026"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.doc);
        VatCompany f;
        f.jurnal(QStringLiteral("V01"), QStringLiteral("V"), 12);
        f.db.execute(
            QStringLiteral("INSERT INTO Vu_TER (COD, NUME, TIP, CODFISCAL) VALUES"
                           " (3, 'ALT PARTENER SRL', 'C', 'RO33')"));
        f.jurnal(QStringLiteral("B01"), QStringLiteral("B"), platform::Variant::null());
        Nota n = vanzare(1, t.doc, "2026-01-15");
        n.tert = t.tert;
        f.nota(n);
        int ndi = 10;
        for (const Incasare& i : t.incasari) {
            const QString marca = QLatin1String(t.doc);
            f.nota({.ndi = ndi,
                    .jurnal = QStringLiteral("B01"),
                    .doc = QStringLiteral("I%1").arg(ndi - 9),
                    .tert = i.tert,
                    .linii = {{QStringLiteral("5121"), i.suma, 0, {}, {}, marca},
                              {QStringLiteral("4111"), 0, i.suma, {}, {}, marca}},
                    .data = QLatin1String(i.data)});
            ++ndi;
        }
        EXPECT_EQ(text(f.construieste(VatCompany::cerere(Parte::Vanzari, Macheta::Incasare))),
                  t.rand ? text({QLatin1String(t.rand)}) : "");
    }
}

// Two partners' documents DUP1 of one number and date, each paid in part by its own partner:
// each row carries its own payments, exigible and pending parts; on purchases each its own flag,
// also when both are formulas of one note, as the cash register writes them.
TEST(CollectionRun, PartnersDocumentsOfOneNumberAndDateHaveTheirOwnPayments) {
    const char* primul =
        "DUP1 %1: TOTAL 1190.12, COL6 1000.1, COL7 190.02, COL10 595.06, "
        "COL11 500.05, COL12 95.01, COL13 500.05, COL14 95.01, DOCPL OP1, "
        "DATAPL 20.03.2026%2";
    const char* alDoilea =
        "DUP1 %1: TOTAL 595.6, COL6 500.5, COL7 95.1, COL10 148.9, "
        "COL11 125.125, COL12 23.775, COL13 375.375, COL14 71.325, DOCPL OP2, "
        "DATAPL 25.03.2026%2";
    const QString scadenta = QStringLiteral(", DATAEX 08.06.2026");
    const struct {
        const char* name;
        Parte parte;
        int tvaincAlDoilea;  // the flag of the second partner's lines
        QStringList expected;
        bool oNota = false;  // one note, ID_Formula 1 and 2
    } cases[] = {
        {"purchases",
         Parte::Cumparari,
         -1,
         {QString::fromLatin1(alDoilea).arg("ALT PARTENER SRL", ""),
          QString::fromLatin1(primul).arg("FURNIZOR SRL", "")}},
        {"purchases, the second supplier outside VAT on collection",
         Parte::Cumparari,
         0,
         {"DUP1 ALT PARTENER SRL: TOTAL 595.6, COL6 500.5, COL7 95.1, COL10 148.9, COL11 500.5, "
          "COL12 95.1, DOCPL OP2, DATAPL 25.03.2026",
          QString::fromLatin1(primul).arg("FURNIZOR SRL", "")}},
        {"purchases of one note, the second supplier outside VAT on collection",
         Parte::Cumparari,
         0,
         {"DUP1 ALT PARTENER SRL: TOTAL 595.6, COL6 500.5, COL7 95.1, COL10 148.9, COL11 500.5, "
          "COL12 95.1, DOCPL OP2, DATAPL 25.03.2026",
          QString::fromLatin1(primul).arg("FURNIZOR SRL", "")},
         true},
        {"sales",
         Parte::Vanzari,
         0,
         {QString::fromLatin1(alDoilea).arg("ALT PARTENER SRL", scadenta),
          QString::fromLatin1(primul).arg("CLIENT SRL", scadenta)}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        const bool cumparari = t.parte == Parte::Cumparari;
        VatCompany f;
        f.db.execute(
            QStringLiteral("INSERT INTO Vu_TER (COD, NUME, TIP, CODFISCAL) VALUES"
                           " (3, 'ALT PARTENER SRL', 'F', 'RO33')"));
        const QString jurnal = cumparari ? QStringLiteral("C01") : QStringLiteral("V01");
        f.jurnal(jurnal, cumparari ? QStringLiteral("C") : QStringLiteral("V"), cumparari ? 3 : 12);
        f.jurnal(QStringLiteral("B01"), QStringLiteral("B"), platform::Variant::null());
        const QString partener = cumparari ? QStringLiteral("401") : QStringLiteral("4111");
        // A debit on purchases, a credit on sales, of the partner's account when `invers`.
        const auto linie = [cumparari](const QString& cont, double suma, bool invers) {
            const bool debit = cumparari != invers;
            return vat_test::Linie{cont, debit ? suma : 0, debit ? 0 : suma};
        };
        const auto document = [&](int ndi, int tert, double baza, double tva, int tvainc) {
            Nota n{.ndi = ndi,
                   .jurnal = jurnal,
                   .doc = QStringLiteral("DUP1"),
                   .tert = tert,
                   .linii = {linie(cumparari ? "371" : "707", baza, false),
                             linie(cumparari ? "4426.19" : "4427.19", tva, false),
                             linie(partener, baza + tva, true)},
                   .data = QStringLiteral("2026-03-10")};
            n.linii[0].linref = n.linii[1].linref = 1;
            n.linii[0].cota = n.linii[1].cota = 19;
            for (vat_test::Linie& l : n.linii) l.tvainc = tvainc;
            return n;
        };
        const auto plata = [&](int ndi, const char* op, int tert, const char* data, double suma) {
            Nota n{.ndi = ndi,
                   .jurnal = QStringLiteral("B01"),
                   .doc = QLatin1String(op),
                   .tert = tert,
                   .linii = {linie(partener, suma, false), linie("5121", suma, true)},
                   .data = QLatin1String(data)};
            for (vat_test::Linie& l : n.linii) l.marca = QStringLiteral("DUP1");
            return n;
        };
        const int primulPartener = cumparari ? 1 : 2;
        Nota primulDocument = document(1, primulPartener, 1000.10, 190.02, cumparari ? -1 : 0);
        Nota alDoileaDocument = document(t.oNota ? 1 : 2, 3, 500.50, 95.10, t.tvaincAlDoilea);
        if (t.oNota)
            for (int formula : {1, 2})
                for (vat_test::Linie& l : (formula == 1 ? primulDocument : alDoileaDocument).linii)
                    l.formula = formula;
        f.nota(primulDocument);
        f.nota(alDoileaDocument);
        f.nota(plata(10, "OP1", primulPartener, "2026-03-20", 595.06));
        f.nota(plata(11, "OP2", 3, "2026-03-25", 148.90));
        EXPECT_EQ(text(f.construieste(VatCompany::cerere(t.parte, Macheta::Incasare))),
                  text(t.expected));
    }
}

// An invoice TWO1 posted as two notes under one number and partner, 1,000 + 190 and 500 + 95,
// or as one note of two formulas as the cash register writes one per VAT group, is one row and
// its payments count once: of May, paid in full in May, all its VAT is exigible; of April, paid
// 1,190 before May, it stays with its 95 of VAT pending. A purchase is under VAT on collection
// when any of its notes is flagged.
TEST(CollectionRun, ADocumentOfSeveralNotesIsOneRow) {
    const char* platit =
        "TWO1 %1: TOTAL 1785, COL6 1500, COL7 285, COL10 1785, COL11 1500, COL12 285, "
        "DOCPL OP1, DATAPL 26.05.2026%2";
    const char* deschis =
        "TWO1 %1: TOTAL 1785, COL6 1500, COL7 285, COL13 500, COL14 95, "
        "SOLDI 1190%2";
    const struct {
        const char* name;
        Parte parte;
        const char* data;   // of the invoice
        const char* plata;  // of the payment
        double suma;
        QString expected;
        bool primaNesemnalata = false;  // the first note's lines without the flag
        bool oNota = false;             // one note, ID_Formula 1 and 2
    } cases[] = {
        {"purchase of May", Parte::Cumparari, "2026-05-21", "2026-05-26", 1785,
         QString::fromLatin1(platit).arg("FURNIZOR SRL", "")},
        {"purchase of April", Parte::Cumparari, "2026-04-21", "2026-04-28", 1190,
         QString::fromLatin1(deschis).arg("FURNIZOR SRL", "")},
        {"purchase of April, its first note not flagged", Parte::Cumparari, "2026-04-21",
         "2026-04-28", 1190, QString::fromLatin1(deschis).arg("FURNIZOR SRL", ""), true},
        {"sale of May", Parte::Vanzari, "2026-05-21", "2026-05-26", 1785,
         QString::fromLatin1(platit).arg("CLIENT SRL", ", DATAEX 19.08.2026")},
        {"sale of April", Parte::Vanzari, "2026-04-21", "2026-04-28", 1190,
         QString::fromLatin1(deschis).arg("CLIENT SRL", ", DATAEX 20.07.2026")},
        {"purchase of April, one note of two formulas", Parte::Cumparari, "2026-04-21",
         "2026-04-28", 1190, QString::fromLatin1(deschis).arg("FURNIZOR SRL", ""), false, true},
        {"sale of May, one note of two formulas", Parte::Vanzari, "2026-05-21", "2026-05-26", 1785,
         QString::fromLatin1(platit).arg("CLIENT SRL", ", DATAEX 19.08.2026"), false, true},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        const bool cumparari = t.parte == Parte::Cumparari;
        VatCompany f;
        f.db.execute(
            QStringLiteral("INSERT INTO vu_COTE (COD, CONT, PROCENT) VALUES (5, '4428', 19)"));
        const QString jurnal = cumparari ? QStringLiteral("C01") : QStringLiteral("V01");
        f.jurnal(jurnal, cumparari ? QStringLiteral("C") : QStringLiteral("V"), cumparari ? 3 : 12);
        f.jurnal(QStringLiteral("B01"), QStringLiteral("B"), platform::Variant::null());
        const QString partener = cumparari ? QStringLiteral("401") : QStringLiteral("4111");
        // A debit on purchases, a credit on sales; the partner's line the other way.
        const auto linie = [cumparari](const QString& cont, double suma, bool partenerului) {
            const bool debit = cumparari != partenerului;
            return vat_test::Linie{cont, debit ? suma : 0, debit ? 0 : suma};
        };
        const auto nota = [&](int ndi, const char* cont, double baza, double tva) {
            Nota n{.ndi = ndi,
                   .jurnal = jurnal,
                   .doc = QStringLiteral("TWO1"),
                   .tert = cumparari ? 1 : 2,
                   .linii = {linie(QLatin1String(cont), baza, false),
                             linie(cumparari ? "4428" : "4427.19", tva, false),
                             linie(partener, baza + tva, true)},
                   .data = QLatin1String(t.data)};
            n.linii[0].linref = n.linii[1].linref = 1;
            n.linii[0].cota = n.linii[1].cota = 19;
            for (vat_test::Linie& l : n.linii) l.tvainc = cumparari ? -1 : 0;
            return n;
        };
        Nota prima = nota(1, cumparari ? "6022" : "707", 1000, 190);
        if (t.primaNesemnalata)
            for (vat_test::Linie& l : prima.linii) l.tvainc = 0;
        Nota adoua = nota(t.oNota ? 1 : 2, cumparari ? "6028" : "708", 500, 95);
        if (t.oNota)
            for (int formula : {1, 2})
                for (vat_test::Linie& l : (formula == 1 ? prima : adoua).linii) l.formula = formula;
        f.nota(prima);
        f.nota(adoua);
        Nota plata{.ndi = 10,
                   .jurnal = QStringLiteral("B01"),
                   .doc = QStringLiteral("OP1"),
                   .tert = cumparari ? 1 : 2,
                   .linii = {linie(partener, t.suma, false), linie("5121", t.suma, true)},
                   .data = QLatin1String(t.plata)};
        for (vat_test::Linie& l : plata.linii) l.marca = QStringLiteral("TWO1");
        f.nota(plata);
        vat::CerereJurnal c = VatCompany::cerere(t.parte, Macheta::Incasare);
        c.inceput = QDate(2026, 5, 1);
        c.sfarsit = QDate(2026, 5, 31);
        EXPECT_EQ(text(f.construieste(c)), text({t.expected}));
    }
}

// Purchase TRI1 in three flagged notes (2,003 = 1,700 + 303) and sale FVT1 in two (1,785 =
// 1,500 + 285) of one partner, both of February: paid in part by bank in March, 700 of each
// compensated by a voucher 401 = 4111 on both references in April, the rest paid by bank in
// May. Each month makes exigible the VAT of what it settled, April's by the compensation; from
// June both documents are settled and have no row.
TEST(CollectionRun, ACompensationPaysThePurchaseAndTheSale) {
    VatCompany f;
    f.db.execute(QStringLiteral(
        "INSERT INTO vu_COTE (COD, CONT, PROCENT) VALUES (5, '4428', 19);"
        "INSERT INTO Vu_TER (COD, NUME, TIP, CODFISCAL) VALUES (3, 'MIXT SRL', 'M', 'RO33')"));
    f.jurnal(QStringLiteral("C01"), QStringLiteral("C"), 3);
    f.jurnal(QStringLiteral("V01"), QStringLiteral("V"), 12);
    f.jurnal(QStringLiteral("B01"), QStringLiteral("B"), platform::Variant::null());
    f.jurnal(QStringLiteral("D01"), QStringLiteral("D"), platform::Variant::null());
    int ndi = 0;
    const auto nota = [&](const char* jurnal, const char* doc, const char* data,
                          std::vector<vat_test::Linie> linii) {
        f.nota({.ndi = ++ndi,
                .jurnal = QLatin1String(jurnal),
                .doc = QLatin1String(doc),
                .tert = 3,
                .linii = std::move(linii),
                .data = QLatin1String(data)});
    };
    const auto cumparare = [&](const char* cont, double baza, double tva) {
        std::vector<vat_test::Linie> linii = {{QLatin1String(cont), baza, 0, 1},
                                              {QStringLiteral("4428"), tva, 0, 1, 19},
                                              {QStringLiteral("401"), 0, baza + tva}};
        for (vat_test::Linie& l : linii) l.tvainc = -1;
        nota("C01", "TRI1", "2026-02-10", linii);
    };
    cumparare("371", 1000, 190);
    cumparare("6022", 500, 95);
    cumparare("628", 200, 18);
    for (const auto& [baza, tva] : {std::pair{1000.0, 190.0}, std::pair{500.0, 95.0}})
        nota("V01", "FVT1", "2026-02-12",
             {{QStringLiteral("4111"), baza + tva, 0},
              {QStringLiteral("707"), 0, baza, 1, 19},
              {QStringLiteral("4427.19"), 0, tva, 1, 19}});
    const QString tri = QStringLiteral("TRI1");
    const QString fvt = QStringLiteral("FVT1");
    const auto banca = [&](const char* doc, const char* data, double plata, double incasare) {
        nota("B01", doc, data,
             {{QStringLiteral("401"), plata, 0, {}, {}, tri},
              {QStringLiteral("5121"), 0, plata, {}, {}, tri},
              {QStringLiteral("5121"), incasare, 0, {}, {}, fvt},
              {QStringLiteral("4111"), 0, incasare, {}, {}, fvt}});
    };
    banca("EX1", "2026-03-16", 1000, 500);
    nota("D01", "NC1", "2026-04-15",
         {{QStringLiteral("401"), 700, 0, {}, {}, tri},
          {QStringLiteral("4111"), 0, 700, {}, {}, fvt}});
    banca("EX2", "2026-05-18", 303, 585);

    const struct {
        int luna;
        const char* cumparari;
        const char* vanzari;
    } cases[] = {
        {3, "TRI1 1000.00 0.00 151.27 151.73 EX1", "FVT1 500.00 0.00 79.83 205.17 EX1"},
        {4, "TRI1 700.00 1000.00 105.89 45.84 NC1", "FVT1 700.00 500.00 111.76 93.40 NC1"},
        {5, "TRI1 303.00 1700.00 45.84 0.00 EX2", "FVT1 585.00 1200.00 93.40 0.00 EX2"},
        {6, "", ""},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.luna);
        EXPECT_EQ(luna2026(f, Parte::Cumparari, t.luna), t.cumparari);
        EXPECT_EQ(luna2026(f, Parte::Vanzari, t.luna), t.vanzari);
    }
}

// Documents of March, each 1,190 = 1,000 + 190, each met in March by one note of 595 on its
// reference in the bank (B01), the cash (R01) or a sundry voucher (D01), written here for a
// purchase and mirrored for a sale (the partner's account for the other's, debit for credit).
// Whatever settles the document's partner line on the other side counts as paid: bank, cash, a
// compensation, an advance offset, also beside the VAT it makes exigible. A bill of exchange
// accepted on the reference pays nothing until it is itself settled (BillsOfExchange below). A
// credit note, typed with debit and credit exchanged or in red, pays nothing: it lowers the
// document itself. Nor does another partner's payment, or an advance paid with the document's
// reference until it is offset.
TEST(CollectionRun, WhatSettlesTheDocumentsPartnerLineIsPaid) {
    using vat_test::Linie;
    const QString r = QStringLiteral("R");  // the document's own reference
    const struct {
        const char* nume;
        const char* jurnal;
        std::vector<Linie> linii;
        double platit;
        int tert = 1;
    } cases[] = {
        {"bank", "B01", {{"401", 595, 0, {}, {}, r}, {"5121", 0, 595, {}, {}, r}}, 595},
        {"cash", "R01", {{"401", 595, 0, {}, {}, r}, {"5311", 0, 595, {}, {}, r}}, 595},
        {"compensation", "D01", {{"401", 595, 0, {}, {}, r}, {"4111", 0, 595, {}, {}, "FX9"}}, 595},
        {"bill of exchange accepted",
         "D01",
         {{"401", 595, 0, {}, {}, r}, {"403", 0, 595, {}, {}, r}},
         0},
        {"advance offset", "D01", {{"401", 595, 0, {}, {}, r}, {"409", 0, 595, {}, {}, r}}, 595},
        {"bank typed in a voucher, the VAT made exigible beside it",
         "D01",
         {{"401", 595, 0, {}, {}, r},
          {"5121", 0, 595, {}, {}, r},
          {"4426.19", 95, 0},
          {"4428", 0, 95}},
         595},
        {"credit note, debit and credit exchanged",
         "D01",
         {{"401", 595, 0, {}, {}, r}, {"371", 0, 500, 1}, {"4426.19", 0, 95, 1, 19}},
         0},
        {"credit note in red",
         "D01",
         {{"401", 0, -595, {}, {}, r}, {"371", -500, 0, 1}, {"4426.19", -95, 0, 1, 19}},
         0},
        {"another partner's payment",
         "B01",
         {{"401", 595, 0, {}, {}, r}, {"5121", 0, 595, {}, {}, r}},
         0,
         2},
        {"advance paid with the reference",
         "B01",
         {{"409", 595, 0, {}, {}, r}, {"5121", 0, 595, {}, {}, r}},
         0},
    };
    const std::pair<const char*, const char*> oglinda[] = {{"401", "4111"}, {"4111", "401"},
                                                           {"403", "413"},  {"409", "419"},
                                                           {"371", "707"},  {"4426.19", "4427.19"}};
    for (const Parte parte : {Parte::Cumparari, Parte::Vanzari}) {
        const bool cumparari = parte == Parte::Cumparari;
        SCOPED_TRACE(cumparari ? "purchases" : "sales");
        VatCompany f;
        f.jurnal(cumparari ? QStringLiteral("C01") : QStringLiteral("V01"),
                 cumparari ? QStringLiteral("C") : QStringLiteral("V"), cumparari ? 3 : 12);
        for (const char* tip : {"B", "R", "D"})
            f.jurnal(QLatin1String(tip) + QStringLiteral("01"), QLatin1String(tip),
                     platform::Variant::null());
        int ndi = 0;
        for (const auto& t : cases) {
            const QString doc = QStringLiteral("D%1").arg(++ndi);
            Nota document =
                cumparari ? factura(ndi, "", "2026-03-10") : vanzare(ndi, "", "2026-03-10");
            document.doc = doc;
            document.tert = 1;
            f.nota(document);
            Nota decontare{.ndi = 100 + ndi,
                           .jurnal = QLatin1String(t.jurnal),
                           .doc = QStringLiteral("OP%1").arg(ndi),
                           .tert = t.tert,
                           .linii = t.linii,
                           .data = QStringLiteral("2026-03-20")};
            for (Linie& l : decontare.linii) {
                if (l.marca == r) l.marca = doc;
                if (cumparari) continue;
                std::swap(l.debit, l.credit);
                for (const auto& [a, b] : oglinda)
                    if (l.cont == QLatin1String(a)) {
                        l.cont = QLatin1String(b);
                        break;
                    }
            }
            f.nota(decontare);
        }
        f.construieste(VatCompany::cerere(parte, Macheta::Incasare));
        ndi = 0;
        for (const auto& t : cases)
            EXPECT_EQ(f.db.scalar(QStringLiteral("SELECT COL10 FROM %1 WHERE NDP = ?")
                                      .arg(vat::tabelJurnal(parte)),
                                  {QStringLiteral("D%1").arg(++ndi)})
                          .toDouble(),
                      t.platit)
                << t.nume;
    }
}

// Purchase P2 (of 5 August, supplier 1) and sale S2 (of 6 August, client 2) under VAT on
// collection, 1,190 = 1,000 + 190 each, settled through a bill of exchange: each step a note of
// the document's partner, its lines on the document's reference unless they name another, the
// bank's without partner. The bill pays the document when it is paid or collected (the bank's
// date), endorsed to a creditor, or collected or discounted by the bank it was handed to; not
// when accepted, renewed, handed to the bank, or when it goes back to the partner's account. A
// bill whose lines carry no reference can't be followed: its acceptance settles the document.
TEST(CollectionRun, BillsOfExchange) {
    using vat_test::Linie;
    struct Pas {
        const char* data;
        const char* jurnal;
        std::vector<Linie> linii;
    };
    const QString r = QStringLiteral("R");  // the document's own reference
    const Pas acceptatP{
        "2026-08-10", "D01", {{"401", 1190, 0, {}, {}, r}, {"403", 0, 1190, {}, {}, r}}};
    const Pas acceptatS{
        "2026-08-12", "D01", {{"413", 1190, 0, {}, {}, r}, {"4111", 0, 1190, {}, {}, r}}};
    const char* deschisP = "P2 0.00 0.00 0.00 190.00 -";
    const char* deschisS = "S2 0.00 0.00 0.00 190.00 -";
    const struct {
        const char* nume;
        Parte parte;
        std::vector<Pas> pasi;
        const char* august;
        const char* septembrie;
        const char* octombrie;
    } cases[] = {
        {"paid from the bank",
         Parte::Cumparari,
         {acceptatP, {"2026-09-20", "B01", {{"403", 1190, 0, {}, {}, r}, {"5121", 0, 1190}}}},
         deschisP,
         "P2 1190.00 0.00 190.00 0.00 N2",
         ""},
        {"renewed, then paid",
         Parte::Cumparari,
         {acceptatP,
          {"2026-09-15", "D01", {{"403", 1190, 0, {}, {}, r}, {"403", 0, 1190, {}, {}, r}}},
          {"2026-10-10", "B01", {{"403", 1190, 0, {}, {}, r}, {"5121", 0, 1190}}}},
         deschisP,
         deschisP,
         "P2 1190.00 0.00 190.00 0.00 N3"},
        {"cancelled, the debt back on the supplier, then paid",
         Parte::Cumparari,
         {acceptatP,
          {"2026-09-15", "D01", {{"403", 1190, 0, {}, {}, r}, {"401", 0, 1190, {}, {}, r}}},
          {"2026-10-10", "B01", {{"401", 1190, 0, {}, {}, r}, {"5121", 0, 1190}}}},
         deschisP,
         deschisP,
         "P2 1190.00 0.00 190.00 0.00 N3"},
        {"its lines without reference",
         Parte::Cumparari,
         {{"2026-08-10", "D01", {{"401", 1190, 0, {}, {}, r}, {"403", 0, 1190}}},
          {"2026-09-20", "B01", {{"403", 1190, 0}, {"5121", 0, 1190}}}},
         "P2 1190.00 0.00 190.00 0.00 N1",
         "",
         ""},
        {"collected by the bank",
         Parte::Vanzari,
         {acceptatS, {"2026-09-25", "B01", {{"5121", 1190, 0}, {"413", 0, 1190, {}, {}, r}}}},
         deschisS,
         "S2 1190.00 0.00 190.00 0.00 N2",
         ""},
        {"endorsed to a supplier",
         Parte::Vanzari,
         {acceptatS,
          {"2026-09-15", "D01", {{"401", 1190, 0, {}, {}, "FX1"}, {"413", 0, 1190, {}, {}, r}}}},
         deschisS,
         "S2 1190.00 0.00 190.00 0.00 N2",
         ""},
        {"handed to the bank for collection, collected later",
         Parte::Vanzari,
         {acceptatS,
          {"2026-09-15", "B01", {{"5113", 1190, 0, {}, {}, r}, {"413", 0, 1190, {}, {}, r}}},
          {"2026-10-05", "B01", {{"5121", 1190, 0}, {"5113", 0, 1190, {}, {}, r}}}},
         deschisS,
         deschisS,
         "S2 1190.00 0.00 190.00 0.00 N3"},
        {"handed to the bank for discount, discounted later",
         Parte::Vanzari,
         {acceptatS,
          {"2026-09-15", "B01", {{"5114", 1190, 0, {}, {}, r}, {"413", 0, 1190, {}, {}, r}}},
          {"2026-10-05", "B01", {{"5121", 1150, 0}, {"666", 40, 0}, {"5114", 0, 1190, {}, {}, r}}}},
         deschisS,
         deschisS,
         "S2 1190.00 0.00 190.00 0.00 N3"},
        {"refused, the debt back on the client, then collected",
         Parte::Vanzari,
         {acceptatS,
          {"2026-09-20", "D01", {{"4111", 1190, 0, {}, {}, r}, {"413", 0, 1190, {}, {}, r}}},
          {"2026-10-10", "B01", {{"5121", 1190, 0}, {"4111", 0, 1190, {}, {}, r}}}},
         deschisS,
         deschisS,
         "S2 1190.00 0.00 190.00 0.00 N3"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.nume);
        const bool cumparari = t.parte == Parte::Cumparari;
        VatCompany f;
        f.jurnal(cumparari ? QStringLiteral("C01") : QStringLiteral("V01"),
                 cumparari ? QStringLiteral("C") : QStringLiteral("V"), cumparari ? 3 : 12);
        for (const char* tip : {"B", "D"})
            f.jurnal(QLatin1String(tip) + QStringLiteral("01"), QLatin1String(tip),
                     platform::Variant::null());
        const QString doc = cumparari ? QStringLiteral("P2") : QStringLiteral("S2");
        Nota document = cumparari ? factura(1, "", "2026-08-05") : vanzare(1, "", "2026-08-06");
        document.doc = doc;
        f.nota(document);
        int ndi = 10;
        for (const Pas& pas : t.pasi) {
            Nota n{.ndi = ndi,
                   .jurnal = QLatin1String(pas.jurnal),
                   .doc = QStringLiteral("N%1").arg(ndi - 9),
                   .tert = document.tert,
                   .linii = pas.linii,
                   .data = QLatin1String(pas.data)};
            for (Linie& l : n.linii)
                if (l.marca == r) l.marca = doc;
            f.nota(n);
            ++ndi;
        }
        f.db.execute(QStringLiteral("UPDATE Vu_LINII SET TERT = NULL WHERE CONT LIKE '5%'"));
        EXPECT_EQ(luna2026(f, t.parte, 8), t.august);
        EXPECT_EQ(luna2026(f, t.parte, 9), t.septembrie);
        EXPECT_EQ(luna2026(f, t.parte, 10), t.octombrie);
    }
}

// Documents of July 2026 under VAT on collection, each settled in July and August, written for
// a sale and mirrored for a purchase. SE1 of 1,190 EUR booked at 5.00 (5,950 = 5,000 + 950) is
// collected 595 EUR at 5.10 (3,034.50 lei) and 595 EUR at 5.20 (3,094 lei), the partner's line
// at the day's lei: each half pays half of it, 2,975 lei at its own rate, and makes 475 of its
// VAT exigible. S3 of 1,190 lei is paid 700 and then 600: August makes exigible only the 78.24
// of VAT still pending.
TEST(CollectionRun, WhatIsPaidIsTheDocumentsShareAndNoMoreThanPending) {
    using vat_test::Linie;
    const struct {
        const char* doc;
        std::vector<Linie> document;
        Linie plata1, plata2;
        const char* iulie;
        const char* august;
    } cases[] = {
        {"SE1",
         {{"4111.00009", 5950, 0, {}, {}, {}, 0, {}, "EUR", 1190},
          {"707.01", 0, 5000, 1, 19},
          {"4428.19", 0, 950, 1, 19}},
         {"4111.00009", 0, 3034.50, {}, {}, {}, 0, {}, "EUR", 0, 595},
         {"4111.00009", 0, 3094, {}, {}, {}, 0, {}, "EUR", 0, 595},
         "SE1 2975.00 0.00 475.00 475.00 I1",
         "SE1 2975.00 2975.00 475.00 0.00 I2"},
        {"S3",
         {{"4111", 1190, 0}, {"707", 0, 1000, 1, 19}, {"4428.19", 0, 190, 1, 19}},
         {"4111", 0, 700},
         {"4111", 0, 600},
         "S3 700.00 0.00 111.76 78.24 I1",
         "S3 600.00 700.00 78.24 0.00 I2"},
    };
    const std::pair<const char*, const char*> oglinda[] = {{"4111.00009", "401.00009"},
                                                           {"4111", "401"},
                                                           {"707.01", "371"},
                                                           {"707", "371"},
                                                           {"5121", "5121"},
                                                           {"4428.19", "4428.19"}};
    for (const Parte parte : {Parte::Vanzari, Parte::Cumparari}) {
        const bool cumparari = parte == Parte::Cumparari;
        SCOPED_TRACE(cumparari ? "purchases" : "sales");
        // A purchase's lines mirror the sale's, the document's flagged.
        const auto linie = [cumparari, &oglinda](Linie l, bool document) {
            if (!cumparari) return l;
            std::swap(l.debit, l.credit);
            std::swap(l.devDebit, l.devCredit);
            for (const auto& [a, b] : oglinda)
                if (l.cont == QLatin1String(a)) {
                    l.cont = QLatin1String(b);
                    break;
                }
            l.tvainc = document ? -1 : 0;
            return l;
        };
        for (const auto& t : cases) {
            SCOPED_TRACE(t.doc);
            VatCompany f;
            f.db.execute(QStringLiteral(
                "INSERT INTO vu_COTE (COD, CONT, PROCENT) VALUES (5, '4428.19', 19)"));
            f.jurnal(cumparari ? QStringLiteral("C01") : QStringLiteral("V01"),
                     cumparari ? QStringLiteral("C") : QStringLiteral("V"), cumparari ? 3 : 12);
            f.jurnal(QStringLiteral("B01"), QStringLiteral("B"), platform::Variant::null());
            const int tert = cumparari ? 1 : 2;
            Nota document{.ndi = 1,
                          .jurnal = cumparari ? QStringLiteral("C01") : QStringLiteral("V01"),
                          .doc = QLatin1String(t.doc),
                          .tert = tert,
                          .linii = {},
                          .data = QStringLiteral("2026-07-10")};
            for (const Linie& l : t.document) document.linii.push_back(linie(l, true));
            f.nota(document);
            int ndi = 10;
            for (const auto& [plata, data] :
                 {std::pair{t.plata1, "2026-07-20"}, std::pair{t.plata2, "2026-08-20"}}) {
                Linie partener = plata;
                partener.marca = QLatin1String(t.doc);
                Linie banca{QStringLiteral("5121"), partener.credit, 0};
                f.nota({.ndi = ndi,
                        .jurnal = QStringLiteral("B01"),
                        .doc = QStringLiteral("I%1").arg(ndi - 9),
                        .tert = tert,
                        .linii = {linie(banca, false), linie(partener, false)},
                        .data = QLatin1String(data)});
                ++ndi;
            }
            EXPECT_EQ(luna2026(f, parte, 7), t.iulie);
            EXPECT_EQ(luna2026(f, parte, 8), t.august);
        }
    }
}
