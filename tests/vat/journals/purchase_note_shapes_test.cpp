#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "vat/journals/JournalRun.h"
#include "vat/journals/VatFixture.h"

using vat::Macheta;
using vat::Parte;
using vat_test::Linie;
using vat_test::Nota;
using vat_test::VatCompany;

namespace {

constexpr Macheta kModel2007 = Macheta::Model2007;
constexpr Macheta kOmf = Macheta::Omf1372;
constexpr Macheta kIncasare = Macheta::Incasare;

// Fuel without partner paid by bank, in purchase journal JC: a domestic purchase.
Nota combustibil() {
    return {.jurnal = QStringLiteral("JC"),
            .doc = QStringLiteral("FUEL1"),
            .tert = std::nullopt,
            .linii = {{QStringLiteral("6022.01"), 100, 0},
                      {QStringLiteral("4426.19"), 19, 0},
                      {QStringLiteral("5121.01"), 0, 119}}};
}

// The same paid from the till, in cash journal CL.
Nota numerar() {
    return {.jurnal = QStringLiteral("CL"),
            .doc = QStringLiteral("CASH1"),
            .tert = std::nullopt,
            .linii = {{QStringLiteral("6028.01"), 200, 0},
                      {QStringLiteral("4426.19"), 38, 0},
                      {QStringLiteral("5311.01"), 0, 238}}};
}

// Goods imported, their supplier on the 401 line, the VAT paid at customs (446).
Nota import() {
    return {.jurnal = QStringLiteral("JC"),
            .doc = QStringLiteral("IMP11"),
            .tert = std::nullopt,
            .linii = {{QStringLiteral("371"), 2000, 0},
                      {.cont = QStringLiteral("401.00012"), .credit = 2000, .tert = 1},
                      {QStringLiteral("4426.19"), 380, 0},
                      {QStringLiteral("446"), 0, 380}}};
}

// A reverse charge: the supplier's invoice and its VAT self-assessed in one note.
Nota taxareInversa(const char* jurnal = "JC", const char* cont = "19", double tva = 190) {
    const QString cota = QLatin1String(cont);
    return {.jurnal = QLatin1String(jurnal),
            .doc = QStringLiteral("RC11"),
            .tert = std::nullopt,
            .linii = {{QStringLiteral("6022.01"), 1000, 0},
                      {.cont = QStringLiteral("401.00010"), .credit = 1000, .tert = 1},
                      {QStringLiteral("4426.") + cota, tva, 0},
                      {QStringLiteral("4427.") + cota, 0, tva}}};
}

// The same bought for cash, without partner: its base line makes it one.
Nota taxareInversaNumerar() {
    return {.jurnal = QStringLiteral("CL"),
            .doc = QStringLiteral("RC12"),
            .tert = std::nullopt,
            .linii = {{QStringLiteral("6022.01"), 1000, 0},
                      {QStringLiteral("5311.01"), 0, 1000},
                      {QStringLiteral("4426.19"), 190, 0},
                      {QStringLiteral("4427.19"), 0, 190}}};
}

// Two rates typed line by line, each VAT rounded on its own base.
Nota rotunjiri() {
    return {.jurnal = QStringLiteral("JC"),
            .doc = QStringLiteral("R2"),
            .linii = {{QStringLiteral("371"), 1234.56, 0},
                      {QStringLiteral("4426.19"), 234.57, 0},
                      {QStringLiteral("628"), 333.33, 0},
                      {QStringLiteral("4426.09"), 30.00, 0},
                      {QStringLiteral("401"), 0, 1832.46}}};
}

// Base lines tied (one TVA_LINREF) to VAT of both rates, whose bases at those rates do not make
// them to the ban: 1,234.58 (from 234.57) and 333.33 (from 30) against 1,567.89.
Nota legateDouaCote(std::vector<Linie> baze) {
    double total = 234.57 + 30;
    for (const Linie& l : baze) total += l.debit;
    baze.push_back({QStringLiteral("4426.19"), 234.57, 0, 1, 19});
    baze.push_back({QStringLiteral("4426.09"), 30.00, 0, 1, 9});
    baze.push_back({QStringLiteral("401"), 0, total});
    return {.jurnal = QStringLiteral("JC"), .doc = QStringLiteral("L2"), .linii = std::move(baze)};
}

// Purchase journal JC of kind 3, JT of the reverse charge's kind 11, JI of the intra-Community
// acquisitions' kind 5, cash journal CL, sales journal JV of kind 12.
void jurnale(VatCompany& f) {
    f.jurnal(QStringLiteral("JC"), QStringLiteral("C"), 3);
    f.jurnal(QStringLiteral("JT"), QStringLiteral("C"), 11);
    f.jurnal(QStringLiteral("JI"), QStringLiteral("C"), 5);
    f.jurnal(QStringLiteral("CL"), QStringLiteral("R"), 21);
    f.jurnal(QStringLiteral("JV"), QStringLiteral("V"), 12);
}

QStringList construiesteForme(VatCompany& f, Macheta m) {
    return f.construieste(VatCompany::cerere(Parte::Cumparari, m));
}

const struct Caz {
    const char* name;
    Nota nota;
    QStringList c, c1, inc;
} kCazuri[] = {
    {"a purchase without partner paid by bank",
     combustibil(),
     {"FUEL1 : TOTAL 119, COL10 100, COL11 19"},
     {"FUEL1 : TOTAL 119, COL6 100, COL7 19"},
     {"FUEL1 : TOTAL 119, COL6 100, COL7 19, COL10 119, COL11 100, COL12 19, DOCPL FUEL1, "
      "DATAPL 10.03.2026"}},
    {"a purchase without partner paid from the till",
     numerar(),
     {"CASH1 : TOTAL 238, COL10 200, COL11 38"},
     {"CASH1 : TOTAL 238, COL6 200, COL7 38"},
     {"CASH1 : TOTAL 238, COL6 200, COL7 38, COL10 238, COL11 200, COL12 38, DOCPL CASH1, "
      "DATAPL 10.03.2026"}},
    {"an import typed with its supplier",
     import(),
     {"IMP11 FURNIZOR SRL: TOTAL 2380, COL10 2000, COL11 380"},
     {"IMP11 FURNIZOR SRL: TOTAL 2380, COL6 2000, COL7 380"},
     {"IMP11 FURNIZOR SRL: TOTAL 2380, COL8 2000, COL9 380"}},
    {"a reverse charge in a purchase journal",
     taxareInversa(),
     {"RC11 FURNIZOR SRL: TOTAL 1000, COL31 1000, COL32 190"},
     {"RC11 FURNIZOR SRL: TOTAL 1000, COL17 1000, COL18 190"},
     {"RC11 FURNIZOR SRL: TOTAL 1000, COL24 1000, COL25 190"}},
    {"a reverse charge at the reduced rate",
     taxareInversa("JC", "09", 90),
     {"RC11 FURNIZOR SRL: TOTAL 1000, COL31 1000, COL32 90"},
     {"RC11 FURNIZOR SRL: TOTAL 1000, COL17 1000, COL18 90"},
     {"RC11 FURNIZOR SRL: TOTAL 1000, COL24 1000, COL25 90"}},
    {"a reverse charge bought for cash",
     taxareInversaNumerar(),
     {"RC12 : TOTAL 1000, COL31 1000, COL32 190"},
     {"RC12 : TOTAL 1000, COL17 1000, COL18 190"},
     {"RC12 : TOTAL 1000, COL10 1000, COL24 1000, COL25 190, DOCPL RC12, DATAPL 10.03.2026"}},
    {"an intra-Community acquisition at the reduced rate",
     taxareInversa("JI", "09", 90),
     {"RC11 FURNIZOR SRL: TOTAL 1000, COL17 1000, COL18 90"},
     {"RC11 FURNIZOR SRL: TOTAL 1000, COL11 1000, COL12 90"},
     {"RC11 FURNIZOR SRL: TOTAL 1000, COL16 1000, COL17 90"}},
    {"a reverse charge in the journal of its kind",
     taxareInversa("JT"),
     {"RC11 FURNIZOR SRL: TOTAL 1000, COL31 1000, COL32 190"},
     {"RC11 FURNIZOR SRL: TOTAL 1000, COL17 1000, COL18 190"},
     {"RC11 FURNIZOR SRL: TOTAL 1000, COL31 1000, COL32 190"}},
    {"two rates rounded on their own bases",
     rotunjiri(),
     {"R2 FURNIZOR SRL: TOTAL 1832.46, COL10 1234.56, COL11 234.57, COL14 333.33, COL15 30"},
     {"R2 FURNIZOR SRL: TOTAL 1832.46, COL6 1234.56, COL7 234.57, COL8 333.33, COL9 30"},
     {"R2 FURNIZOR SRL: TOTAL 1832.46, COL6 1567.89, COL7 264.57, COL11 1567.89, "
      "COL12 264.57"}},
    {"one base line tied to two rates",
     legateDouaCote({{QStringLiteral("6022.01"), 1567.89, 0, 1}}),
     {"L2 FURNIZOR SRL: TOTAL 1832.46, COL10 1234.58, COL11 234.57, COL14 333.31, COL15 30"},
     {"L2 FURNIZOR SRL: TOTAL 1832.46, COL6 1234.58, COL7 234.57, COL8 333.31, COL9 30"},
     {"L2 FURNIZOR SRL: TOTAL 1832.46, COL6 1567.89, COL7 264.57, COL11 1567.89, "
      "COL12 264.57"}},
    {"two base lines tied to two rates",
     legateDouaCote(
         {{QStringLiteral("371"), 1000.01, 0, 1}, {QStringLiteral("628"), 567.88, 0, 1}}),
     {"L2 FURNIZOR SRL: TOTAL 1832.46, COL10 1234.58, COL11 234.57, COL14 333.31, COL15 30"},
     {"L2 FURNIZOR SRL: TOTAL 1832.46, COL6 1234.58, COL7 234.57, COL8 333.31, COL9 30"},
     {"L2 FURNIZOR SRL: TOTAL 1832.46, COL6 1567.89, COL7 264.57, COL11 1567.89, "
      "COL12 264.57"}},
};

}  // namespace

// Whatever journal a note is typed in, what it does with its VAT chooses its columns: a purchase
// without partner paid by bank or cash is a domestic one; a note with a customs duties line pays
// its VAT at customs, whatever its partner; a note that self-assesses its VAT beside a partner or
// a base line is a reverse charge; untied bases that round to their VAT are those bases; base
// lines tied to VAT of two rates are split between them, the parts making the lines.
TEST(PurchaseNoteShapes, EachShapeTakesItsColumnsInEveryLayout) {
    for (const Caz& t : kCazuri) {
        SCOPED_TRACE(t.name);
        VatCompany f;
        jurnale(f);
        f.nota(t.nota);
        EXPECT_EQ(vat_test::text(construiesteForme(f, kModel2007)), vat_test::text(t.c));
        EXPECT_EQ(vat_test::text(construiesteForme(f, kOmf)), vat_test::text(t.c1));
        EXPECT_EQ(vat_test::text(construiesteForme(f, kIncasare)), vat_test::text(t.inc));
    }
}

// A black reversal (debit and credit exchanged) and a red one (amounts negated) of each note give
// its row negated, in every layout.
TEST(PurchaseNoteShapes, ReversalsGiveTheSameColumnsNegative) {
    for (const Caz& t : kCazuri) {
        for (const bool negru : {true, false}) {
            SCOPED_TRACE(t.name);
            SCOPED_TRACE(negru ? "black" : "red");
            VatCompany f;
            jurnale(f);
            f.nota(vat_test::stornata(t.nota, negru));
            for (const auto& [macheta, asteptat] :
                 {std::pair{kModel2007, &t.c}, std::pair{kOmf, &t.c1},
                  std::pair{kIncasare, &t.inc}}) {
                QStringList negate;
                for (const QString& r : *asteptat) negate << vat_test::negat(r);
                EXPECT_EQ(vat_test::text(construiesteForme(f, macheta)), vat_test::text(negate));
            }
        }
    }
}

// A note typed line by line with VAT of several rates: the untied base lines whose amount at a VAT
// line's rate is within half a ban of it are that VAT's base (equal VAT lines of one rate sharing
// their candidates), the lines left those of the one rate left when they round to its VAT; where
// nothing pairs, each VAT line's base is its VAT at its rate and the lines stay in the rest.
TEST(PurchaseNoteShapes, UntiedBasesPairWithTheirVat) {
    const auto nota = [](std::vector<Linie> linii) {
        double total = 0;
        for (const Linie& l : linii) total += l.debit;
        linii.push_back({QStringLiteral("401"), 0, total});
        return Nota{.jurnal = QStringLiteral("JC"), .linii = std::move(linii)};
    };
    const struct {
        const char* name;
        Nota nota;
        const char* expected;
    } cases[] = {
        {"one base line each, an exempt line left",
         nota({{QStringLiteral("604"), 50, 0},
               {QStringLiteral("371"), 1234.56, 0},
               {QStringLiteral("4426.19"), 234.57, 0},
               {QStringLiteral("628"), 333.33, 0},
               {QStringLiteral("4426.09"), 30.00, 0}}),
         "TOTAL 1882.46, COL6 1234.56, COL7 234.57, COL8 333.33, COL9 30, COL10 50"},
        {"the reduced rate over two lines beside a paired one",
         nota({{QStringLiteral("371"), 1234.56, 0},
               {QStringLiteral("4426.19"), 234.57, 0},
               {QStringLiteral("628"), 300.10, 0},
               {QStringLiteral("6022"), 200.05, 0},
               {QStringLiteral("4426.09"), 45.01, 0}}),
         "TOTAL 2014.29, COL6 1234.56, COL7 234.57, COL8 500.15, COL9 45.01"},
        {"two equal VAT lines of one rate beside another rate",
         nota({{QStringLiteral("371"), 100.02, 0},
               {QStringLiteral("4426.19"), 19, 0},
               {QStringLiteral("371"), 100, 0},
               {QStringLiteral("4426.19"), 19, 0},
               {QStringLiteral("628"), 333.33, 0},
               {QStringLiteral("4426.09"), 30.00, 0}}),
         "TOTAL 601.35, COL6 200.02, COL7 38, COL8 333.33, COL9 30"},
        {"a line either rate could take pairs with neither",
         nota({{QStringLiteral("371"), 100, 0},
               {QStringLiteral("4426.19"), 19, 0},
               {QStringLiteral("628"), 100.02, 0},
               {QStringLiteral("4426.09"), 9, 0},
               {QStringLiteral("604"), 211.11, 0},
               {QStringLiteral("4426.09"), 19, 0}}),
         "TOTAL 458.13, COL6 100, COL7 19, COL8 311.11, COL9 28, COL10 0.02"},
        {"nothing pairs: each VAT at its rate",
         nota({{QStringLiteral("371"), 1500.01, 0},
               {QStringLiteral("4426.19"), 190, 0},
               {QStringLiteral("4426.09"), 45, 0}}),
         "TOTAL 1735.01, COL6 1000, COL7 190, COL8 500, COL9 45, COL10 0.01"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        VatCompany f;
        jurnale(f);
        f.nota(t.nota);
        EXPECT_EQ(vat_test::text(construiesteForme(f, kOmf)),
                  "F1 FURNIZOR SRL: " + std::string(t.expected));
    }
}

// A sale and a purchase of one partner typed in one note of a purchase, a sales or a cash journal,
// as typed and reversed black or red: the run of every purchase journal lists its purchase, that
// of every sales journal its sale, each once, in the columns of its rate; a run of one journal
// reads that journal alone. A reverse charge typed in one note stays one, in the purchases alone.
TEST(PurchaseNoteShapes, ASaleAndAPurchaseInOneNoteAreListedByBothJournals) {
    const QString cumparare = QStringLiteral("F1 FURNIZOR SRL: TOTAL 595, %1 500, %2 95");
    const QString vanzare = QStringLiteral("F1 FURNIZOR SRL: TOTAL 1190, COL6 1000, COL7 190");
    const QStringList c2007 = {cumparare.arg(QStringLiteral("COL10"), QStringLiteral("COL11"))};
    const QStringList cOmf = {cumparare.arg(QStringLiteral("COL6"), QStringLiteral("COL7"))};
    const struct {
        const char* name;
        Nota nota;
        QStringList c, c1, v;  // the purchases in both layouts, the sales in both
    } cases[] = {
        {"in a purchase journal",
         vat_test::vanzareSiCumparare(QStringLiteral("JC")),
         c2007,
         cOmf,
         {vanzare}},
        {"in a sales journal",
         vat_test::vanzareSiCumparare(QStringLiteral("JV")),
         c2007,
         cOmf,
         {vanzare}},
        {"in a cash journal",
         vat_test::vanzareSiCumparare(QStringLiteral("CL")),
         c2007,
         cOmf,
         {vanzare}},
        {"a reverse charge",
         taxareInversa(),
         {"RC11 FURNIZOR SRL: TOTAL 1000, COL31 1000, COL32 190"},
         {"RC11 FURNIZOR SRL: TOTAL 1000, COL17 1000, COL18 190"},
         {}},
    };
    const auto negate = [](const QStringList& randuri, bool stornare) {
        QStringList r;
        for (const QString& rand : randuri) r << (stornare ? vat_test::negat(rand) : rand);
        return r;
    };
    for (const auto& t : cases) {
        for (const int fel : {0, 1, 2}) {  // as typed, reversed black, reversed red
            SCOPED_TRACE(t.name);
            SCOPED_TRACE(fel);
            VatCompany f;
            jurnale(f);
            f.nota(fel == 0 ? t.nota : vat_test::stornata(t.nota, fel == 1));
            const QStringList c = negate(t.c, fel != 0), c1 = negate(t.c1, fel != 0),
                              v = negate(t.v, fel != 0);
            EXPECT_EQ(vat_test::text(construiesteForme(f, kModel2007)), vat_test::text(c));
            EXPECT_EQ(vat_test::text(construiesteForme(f, kOmf)), vat_test::text(c1));
            for (const Macheta m : {kModel2007, kOmf})
                EXPECT_EQ(vat_test::text(f.construieste(VatCompany::cerere(Parte::Vanzari, m))),
                          vat_test::text(v));
            // Its own journal alone: the side of that journal's kind.
            const QString jurnal = t.nota.jurnal;
            vat::CerereJurnal cumparari = VatCompany::cerere(Parte::Cumparari, kOmf);
            vat::CerereJurnal vanzari = VatCompany::cerere(Parte::Vanzari, kOmf);
            cumparari.jurnal = vanzari.jurnal = jurnal;
            EXPECT_EQ(vat_test::text(f.construieste(cumparari)),
                      vat_test::text(jurnal == QLatin1String("JV") ? QStringList() : c1));
            EXPECT_EQ(vat_test::text(f.construieste(vanzari)),
                      vat_test::text(jurnal == QLatin1String("JC") ? QStringList() : v));
        }
    }
}
