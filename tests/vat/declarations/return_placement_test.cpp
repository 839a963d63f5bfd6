#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "vat/NoteShape.h"
#include "vat/declarations/ReturnFixture.h"
#include "vat/declarations/ReturnNoteShape.h"
#include "vat/declarations/ReturnRun.h"
#include "vat/declarations/ReturnUnread.h"
#include "vat/journals/VatFixture.h"

using vat_test::Linie;
using vat_test::VatCompany;
namespace d = vat::declarations;

namespace {

// A company of the template's layout, VAT at 19 % and 9 % on 4426.19/4427.19 and 4426.09/4427.09,
// its journals: purchases JC (an ordinary kind), "Diverse" JD, sales JV, the reverse charge JT
// and the intra-Community acquisitions JI.
struct Decont {
    VatCompany f;
    Decont() {
        f.jurnal(QStringLiteral("JC"), QStringLiteral("C"), 3);
        f.jurnal(QStringLiteral("JD"), QStringLiteral("D"), 0);
        f.jurnal(QStringLiteral("JV"), QStringLiteral("V"), 12);
        f.jurnal(QStringLiteral("JT"), QStringLiteral("C"), 11);
        f.jurnal(QStringLiteral("JI"), QStringLiteral("C"), 5);
    }
    // A note of `jurnal` dated `data`, with a partner on every line when `tert`.
    void nota(int ndi, const char* jurnal, const char* doc, const char* data,
              std::vector<Linie> linii, std::optional<int> tert = std::nullopt) {
        f.nota({.ndi = ndi,
                .jurnal = QString::fromUtf8(jurnal),
                .doc = QString::fromUtf8(doc),
                .tert = tert,
                .linii = std::move(linii),
                .data = QString::fromUtf8(data)});
    }
    // The return of `luna` of 2026, monthly or for the quarter ending with it.
    void calculeaza(int luna, bool trimestrial = false) {
        const d::RezultatDecont r = d::calculeazaDecont(f.db, cerere(luna, trimestrial));
        ASSERT_FALSE(r.eroareRulare || r.eroareCalcul || r.actualizare.eroare);
    }
    static d::CerereDecont cerere(int luna, bool trimestrial = false) {
        return return_test::ReturnCompany::cerere(luna, 2026, trimestrial);
    }
    double celula(int nrow, const char* coloana) {
        return f.db
            .scalar(QStringLiteral("SELECT coalesce(%1, 0) FROM VU_LTVA WHERE USERNAME = 'ana' "
                                   "AND NRow = ?")
                        .arg(QLatin1String(coloana)),
                    {nrow})
            .toDouble();
    }
    // The rows that hold something, "row base/VAT", -1 (does not apply) left out.
    QStringList randuri() {
        QStringList out;
        for (int nrow = 1; nrow <= 29; ++nrow) {
            if (nrow == 5 || nrow == 10 || nrow == 16 || nrow == 17 || nrow == 24 || nrow == 25)
                continue;
            const double val = celula(nrow, "VAL"), tva = celula(nrow, "TVA");
            const QString v = val == -1 ? QString() : QString::number(val, 'f', 2);
            const QString t = tva == -1 ? QString() : QString::number(tva, 'f', 2);
            if ((!v.isEmpty() && v != QLatin1String("0.00")) ||
                (!t.isEmpty() && t != QLatin1String("0.00")))
                out << QStringLiteral("%1 %2/%3").arg(nrow).arg(v, t);
        }
        return out;
    }
};

Linie l(const char* cont, double debit, double credit) {
    return {QString::fromUtf8(cont), debit, credit};
}

}  // namespace

// The place of a VAT line by what its note holds, whatever its text: each shape with the line on
// its usual side, and its reversal typed black (the other side) where it matters.
TEST(ReturnPlacement, ALineIsPlacedByWhatItsNoteHolds) {
    using F = d::FelTva;
    const auto forma = [](auto... flaguri) {
        vat::FormaNota n;
        (flaguri(n), ...);
        return n;
    };
    const auto partener = [](vat::FormaNota& n) { n.partener = true; };
    const auto vama = [](vat::FormaNota& n) { n.vama = true; };
    const auto trezorerie = [](vat::FormaNota& n) { n.trezorerie = true; };
    const auto neex = [](vat::FormaNota& n) { n.neexigibila = true; };
    const auto k = [](vat::FormaNota& n) { n.colectata = true; };
    const auto dd = [](vat::FormaNota& n) { n.deductibila = true; };
    const auto bazaD = [](vat::FormaNota& n) { n.bazaDebit = n.costDebit = true; };
    const auto bazaC = [](vat::FormaNota& n) { n.bazaCredit = n.costCredit = true; };
    const auto costD = [](vat::FormaNota& n) { n.costDebit = true; };
    const auto afara = [](vat::FormaNota& n) { n.inafaraStat = true; };
    const auto stat = [](vat::FormaNota& n) { n.alteStat = true; };
    const auto fel = [](int f) { return [f](vat::FormaNota& n) { n.fel = f; }; };
    // In bani: 4111 D 1,190 / 707 C 1,000 / 4427 C 190 / 371 D 500 / 4426 D 95 / 401 C 595.
    const auto vanzare = [](vat::FormaNota& n) {
        n.parteneri[0] = 119000, n.parteneri[1] = 59500;
        n.tva[0] = 9500, n.tva[1] = 19000;
        n.bazeVenituri[0] = 50000, n.bazeVenituri[1] = 100000;
    };
    // 6022 D 1,000 / 401 C 1,000 / 4426 D 190 / 4427 C 190 / 401 D 300 / 5121 C 300.
    const auto platita = [](vat::FormaNota& n) {
        n.parteneri[0] = 30000, n.parteneri[1] = 100000;
        n.tva[0] = n.tva[1] = 19000;
        n.bazeVenituri[0] = 100000;
    };
    const struct {
        const char* nume;
        vat::FormaNota nota;
        bool colectata, debit;
        F fel;
    } cazuri[] = {
        {"a sale", forma(partener, k, afara), true, false, F::Obisnuita},
        {"its credit note typed black", forma(partener, k, afara), true, true, F::Obisnuita},
        {"a sale in cash", forma(k, trezorerie, afara), true, false, F::Obisnuita},
        {"VAT on collection made exigible", forma(k, neex), true, false, F::Obisnuita},
        {"and its reversal", forma(k, neex), true, true, F::Obisnuita},
        {"collected VAT between its own accounts", forma(k), true, true, F::Obisnuita},
        {"collected VAT against customs duties", forma(k, vama, stat), true, false, F::Neincadrata},
        {"a purchase", forma(partener, dd, bazaD, afara), false, true, F::Obisnuita},
        {"paid by bank", forma(dd, bazaD, trezorerie, afara), false, true, F::Obisnuita},
        {"its reversal typed black", forma(dd, bazaC, trezorerie, afara), false, false,
         F::Obisnuita},
        {"VAT at customs", forma(dd, vama, stat), false, true, F::Import},
        {"its reversal typed black", forma(dd, vama, stat), false, false, F::Import},
        {"an import with its supplier", forma(partener, dd, vama, bazaD, afara, stat), false, true,
         F::Import},
        {"VAT alone paid by bank", forma(dd, trezorerie, afara), false, true, F::Import},
        {"VAT on collection made deductible", forma(dd, neex), false, true, F::Obisnuita},
        {"non-deductible into an expense", forma(dd, costD, afara), false, false, F::Regularizare},
        {"into an asset or stock", forma(dd, bazaD, afara), false, false, F::Regularizare},
        {"and back", forma(dd, bazaC, afara), false, true, F::Regularizare},
        {"deductible VAT against another settlement", forma(dd, stat), false, true, F::Neincadrata},
        {"a reverse charge in one note, deducted", forma(partener, k, dd, bazaD, afara), false,
         true, F::TaxareInversa},
        {"and collected", forma(partener, k, dd, bazaD, afara), true, false, F::TaxareInversa},
        {"in the reverse charge's journal", forma(k, dd, fel(11)), true, false, F::TaxareInversa},
        {"an intra-Community acquisition", forma(partener, k, dd, bazaD, afara, fel(5)), false,
         true, F::IntracomunitarC},
        {"VAT alone paid by bank in its journal", forma(dd, trezorerie, afara, fel(5)), false, true,
         F::Import},
        {"a sale and a purchase of one partner", forma(partener, k, dd, bazaD, afara, vanzare),
         true, false, F::Obisnuita},
        {"and its purchase", forma(partener, k, dd, bazaD, afara, vanzare), false, true,
         F::Obisnuita},
        {"a reverse charge paid in its note", forma(partener, k, dd, bazaD, afara, platita), false,
         true, F::TaxareInversa},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        EXPECT_EQ(d::felLinieTva(caz.nota, caz.colectata, caz.debit), caz.fel);
    }
}

// Customs VAT of November reversed by hand in December under its own text, VAT on collection
// made exigible and its reversal typed by hand, and a sale: December declares the sale's VAT
// collected and the customs VAT reversed, as the accounts move; November the import; the
// quarter nothing of the customs.
TEST(ReturnPlacement, ReversalsTypedByHandNetWhereTheirNoteIs) {
    Decont t;
    t.nota(1, "JC", "DVN1", "2026-11-03", {l("4426.19", 190, 0), l("446", 0, 190)});
    t.nota(2, "JD", "XG12", "2026-12-05", {l("4428.19", 100, 0), l("4427.19", 0, 100)});
    t.nota(3, "JD", "SXG12", "2026-12-06", {l("4427.19", 100, 0), l("4428.19", 0, 100)});
    t.nota(4, "JD", "SDVN1", "2026-12-10", {l("446", 190, 0), l("4426.19", 0, 190)});
    t.nota(5, "JV", "SD12", "2026-12-12",
           {l("4111", 1190, 0), l("707", 0, 1000), l("4427.19", 0, 190)}, 2);

    t.calculeaza(11);
    EXPECT_EQ(vat_test::text(t.randuri()), "21 1000.00/190.00\n29 /190.00");
    t.calculeaza(12);
    EXPECT_EQ(vat_test::text(t.randuri()),
              "6 1000.00/190.00\n12 1000.00/190.00\n21 -1000.00/-190.00\n29 /-190.00");
    EXPECT_DOUBLE_EQ(t.celula(31, "TVA"), 380);
    t.calculeaza(12, true);
    EXPECT_EQ(vat_test::text(t.randuri()), "6 1000.00/190.00\n12 1000.00/190.00");
    EXPECT_DOUBLE_EQ(t.celula(31, "TVA"), 190);
}

// A reverse charge, its invoice and its VAT self-assessed in one note, goes to the reverse
// charge's rows on both sides, whatever its journal: a purchase journal of an ordinary kind, the
// reverse charge's own; an intra-Community acquisition's journal to those of the acquisitions of
// goods. Typed black by hand under any text, its reversal nets it there. The payable stays 0.
TEST(ReturnPlacement, AReverseChargeGoesToItsRowsHoweverItIsEntered) {
    const std::vector<Linie> factura = {l("6022.01", 1000, 0), l("401.00010", 0, 1000),
                                        l("4426.19", 190, 0), l("4427.19", 0, 190)};
    const std::vector<Linie> storno = {l("6022.01", 0, 1000), l("401.00010", 1000, 0),
                                       l("4426.19", 0, 190), l("4427.19", 190, 0)};
    const struct {
        const char* jurnal;
        const char* randuri;
    } cazuri[] = {
        {"JC", "4 1000.00/190.00\n12 1000.00/190.00\n14 1000.00/190.00\n29 /190.00"},
        {"JT", "4 1000.00/190.00\n12 1000.00/190.00\n14 1000.00/190.00\n29 /190.00"},
        {"JI", "3 1000.00/190.00\n12 1000.00/190.00\n13 1000.00/190.00\n29 /190.00"},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.jurnal);
        Decont t;
        t.nota(1, caz.jurnal, "RC11", "2026-11-10", factura, 10);
        t.calculeaza(11);
        EXPECT_EQ(vat_test::text(t.randuri()), caz.randuri);
        EXPECT_DOUBLE_EQ(t.celula(30, "TVA") + t.celula(31, "TVA"), 0);
        t.nota(2, caz.jurnal, "ANULARE", "2026-11-20", storno, 10);
        t.calculeaza(11);
        EXPECT_EQ(vat_test::text(t.randuri()), "");
    }
}

// What no rule places (collected VAT against customs duties) and the VAT of the accounts no row
// of a rate reads (the deducted VAT's rows without their accounts) go to the adjustments, and the
// warning names them; the declared VAT is the accounts' still.
TEST(ReturnPlacement, WhatNoRuleOrRowPlacesGoesToTheAdjustmentsAndIsNamed) {
    Decont t;
    t.nota(1, "JV", "F1", "2026-05-04",
           {l("4111", 1190, 0), l("707", 0, 1000), l("4427.19", 0, 190)}, 2);
    t.nota(2, "JD", "NC7", "2026-05-20", {l("446", 38, 0), l("4427.19", 0, 38)});
    t.nota(3, "JC", "P1", "2026-05-06", {l("371", 500, 0), l("4426.09", 45, 0), l("401", 0, 545)},
           1);
    t.f.db.execute(QStringLiteral("DELETE FROM VU_TDES WHERE NROW IN (18, 19)"));

    t.calculeaza(5);
    EXPECT_EQ(vat_test::text(t.randuri()),
              "6 1000.00/190.00\n11 200.00/38.00\n12 1200.00/228.00\n27 /45.00\n29 /45.00");
    const d::Neincadrate n = d::neincadrate(t.f.db, Decont::cerere(5));
    EXPECT_EQ(n.laRegularizari, QStringList{QStringLiteral("4426.09")});
    EXPECT_EQ(n.documente, QStringList{QStringLiteral("NC7 din 20.05.2026")});
    EXPECT_EQ(d::avertismentNecitite(n),
              QStringLiteral(
                  "Conturile de TVA 4426.09 au rulaj in perioada, dar niciun rand al decontului "
                  "nu le citeste la o cota: TVA lor este trecuta la regularizari (rd. 11 si "
                  "rd. 27).\n\nTVA din documentele urmatoare nu se incadreaza in niciun rand al "
                  "decontului dupa conturile notei si este trecuta la regularizari (rd. 11 si "
                  "rd. 27):\nNC7 din 20.05.2026."));
}

// The opening note carries the VAT accounts' balances into the year as they stood, December's VAT
// not closed among them: January declares January's operations alone, whichever of them the
// opening note holds (a sale's and a purchase's VAT, customs duties, VAT payable), and names no
// document; VAT payable carried is row 32's balance before the period. As in every book, the
// opening note is the one of the period's first day: a note typed under its document later is
// an operation of its day.
TEST(ReturnPlacement, TheOpeningNoteIsNoMovementOfItsPeriod) {
    Decont t;
    t.nota(1, "JV", "SD12", "2026-12-10",
           {l("4111", 1190, 0), l("707", 0, 1000), l("4427.19", 0, 190)}, 2);
    t.nota(2, "JC", "PD12", "2026-12-11",
           {l("6022", 500, 0), l("4426.19", 95, 0), l("401", 0, 595)}, 1);
    t.nota(3, "JC", "DV12", "2026-12-12", {l("4426.19", 38, 0), l("446", 0, 38)});
    // Without VAT payable carried, then with it.
    const struct {
        const char* doc;
        double plata;
    } cazuri[] = {{"REDESCHIDERE", 0}, {"Redeschidere", 300}};
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.doc);
        t.f.db.execute(QStringLiteral("DELETE FROM Vu_LINII WHERE NDI >= 4"));
        std::vector<Linie> deschidere = {l("4111", 1190, 0),   l("401", 0, 595),
                                         l("4427.19", 0, 190), l("4426.19", 133, 0),
                                         l("446", 0, 38),      l("1012", 0, 500 - caz.plata)};
        if (caz.plata != 0) deschidere.push_back(l("4423", 0, caz.plata));
        t.nota(4, "OD", caz.doc, "2027-01-01", deschidere);
        t.f.db.execute(
            QStringLiteral("UPDATE Vu_LINII SET TERT = 2 WHERE NDI = 4 AND CONT = "
                           "'4111'; UPDATE Vu_LINII SET TERT = 1 WHERE NDI = 4 AND "
                           "CONT = '401'"));
        t.nota(5, "JV", "SI1", "2027-01-15",
               {l("4111", 119, 0), l("707", 0, 100), l("4427.19", 0, 19)}, 2);
        // Typed under the opening note's document after the first day: a sale of its day.
        t.nota(6, "JV", caz.doc, "2027-01-20",
               {l("4111", 59.5, 0), l("707", 0, 50), l("4427.19", 0, 9.5)}, 2);
        for (const bool trimestrial : {false, true}) {
            d::CerereDecont c =
                return_test::ReturnCompany::cerere(trimestrial ? 3 : 1, 2027, trimestrial);
            c.inceputExercitiu = QDate(2027, 1, 1);
            const d::RezultatDecont r = d::calculeazaDecont(t.f.db, c);
            ASSERT_FALSE(r.eroareRulare || r.eroareCalcul || r.actualizare.eroare);
            EXPECT_EQ(vat_test::text(t.randuri()), "6 150.00/28.50\n12 150.00/28.50");
            EXPECT_DOUBLE_EQ(t.celula(31, "TVA"), 28.5);
            EXPECT_DOUBLE_EQ(t.celula(32, "TVA"), caz.plata);
            EXPECT_EQ(d::avertismentNecitite(d::neincadrate(t.f.db, c),
                                             d::documenteFaraJurnalTva(t.f.db, c)),
                      QString());
        }
    }
}

// A note that moves VAT payable closes only the VAT lines that go into it: VAT on collection made
// exigible in the closing note is August's collected and payable VAT. Where those lines cannot
// be told apart, the note is taken as a closing and the warning names it.
TEST(ReturnPlacement, AClosingClosesOnlyTheVatLinesThatGoIntoVatPayable) {
    Decont t;
    t.nota(1, "JV", "SI1", "2026-07-10",
           {l("4111", 1190, 0), l("707", 0, 1000), l("4428.19", 0, 190)}, 2);
    t.nota(2, "JD", "INC1", "2026-08-05", {l("5121", 1190, 0), l("4111", 0, 1190)}, 2);
    t.nota(3, "JD", "NC8", "2026-08-31",
           {l("4428.19", 190, 0), l("4427.19", 0, 190), l("4427.19", 190, 0), l("4423", 0, 190)});
    t.calculeaza(8);
    EXPECT_EQ(vat_test::text(t.randuri()), "6 1000.00/190.00\n12 1000.00/190.00");
    EXPECT_DOUBLE_EQ(t.celula(31, "TVA"), 190);
    EXPECT_EQ(d::neincadrate(t.f.db, Decont::cerere(8)).inchideri, QStringList());

    // Paid in the closing note: the payment is VAT payable's.
    t.nota(4, "JD", "NC9", "2026-09-30",
           {l("4428.19", 100, 0), l("4427.19", 0, 100), l("4427.19", 100, 0), l("4423", 0, 100),
            l("4423", 290, 0), l("5121", 0, 290)});
    t.calculeaza(9);
    EXPECT_EQ(vat_test::text(t.randuri()), "6 526.32/100.00\n12 526.32/100.00");

    t.nota(5, "JD", "NC10", "2026-10-31",
           {l("4428.19", 100, 0), l("4427.19", 90, 0), l("4423", 0, 190)});
    t.calculeaza(10);
    EXPECT_EQ(vat_test::text(t.randuri()), "");
    EXPECT_EQ(d::neincadrate(t.f.db, Decont::cerere(10)).inchideri,
              QStringList{QStringLiteral("NC10 din 31.10.2026")});
}

// A sale and a purchase of one partner in one note, each partner line carrying its VAT, are a
// sale and a purchase, whatever their VAT amounts; their red reversal nets them there.
TEST(ReturnPlacement, ASaleAndAPurchaseOfOnePartnerInOneNoteAreNoReverseCharge) {
    const struct {
        double vanzare, cumparare;
        const char* randuri;
    } cazuri[] = {
        {1000, 500, "6 1000.00/190.00\n12 1000.00/190.00\n18 500.00/95.00\n29 /95.00"},
        {500, 500, "6 500.00/95.00\n12 500.00/95.00\n18 500.00/95.00\n29 /95.00"},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.vanzare);
        Decont t;
        const double kv = caz.vanzare * 0.19, kc = caz.cumparare * 0.19;
        const auto linii = [&](double semn) {
            return std::vector<Linie>{l("4111.00009", semn * (caz.vanzare + kv), 0),
                                      l("707.01", 0, semn * caz.vanzare),
                                      l("4427.19", 0, semn * kv),
                                      l("371", semn * caz.cumparare, 0),
                                      l("4426.19", semn * kc, 0),
                                      l("401.00009", 0, semn * (caz.cumparare + kc))};
        };
        t.nota(1, "JC", "C1", "2026-05-10", linii(1), 1);
        t.calculeaza(5);
        EXPECT_EQ(vat_test::text(t.randuri()), caz.randuri);
        t.nota(2, "JC", "SC1", "2026-05-20", linii(-1), 1);
        t.calculeaza(5);
        EXPECT_EQ(vat_test::text(t.randuri()), "");
    }
}

// In a journal of a reverse-charge regime, the VAT self-assessed in a note of its own is that
// journal's reverse charge; outside one, such a note is a compensation and counts nowhere. VAT
// alone paid by bank is paid at customs in any journal.
TEST(ReturnPlacement, VatSelfAssessedApartIsItsJournalsReverseCharge) {
    const struct {
        const char* jurnal;
        const char* randuri;
    } cazuri[] = {
        {"JT", "4 1000.00/190.00\n12 1000.00/190.00\n14 1000.00/190.00\n29 /190.00"},
        {"JD", ""},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.jurnal);
        Decont t;
        t.nota(1, caz.jurnal, "RC5", "2026-05-10", {l("6022.01", 1000, 0), l("401.00010", 0, 1000)},
               1);
        t.nota(2, caz.jurnal, "RC5T", "2026-05-10", {l("4426.19", 190, 0), l("4427.19", 0, 190)});
        t.calculeaza(5);
        EXPECT_EQ(vat_test::text(t.randuri()), caz.randuri);
    }
    Decont t;
    t.nota(1, "JI", "DV5", "2026-05-12", {l("4426.19", 190, 0), l("5121", 0, 190)});
    t.calculeaza(5);
    EXPECT_EQ(vat_test::text(t.randuri()), "21 1000.00/190.00\n29 /190.00");
}
