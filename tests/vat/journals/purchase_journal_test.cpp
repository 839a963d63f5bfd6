/*
 * Runs the purchase VAT journal end to end against a test company and compares the rows it writes,
 * printed as text. A test sets up a VatCompany, adds a journal of some type and kind, posts notes
 * made of debit and credit lines, then builds the journal in one layout. The printed row leaves
 * out columns that are zero, so an amount landing in a wrong column changes the string. Journals,
 * notes and extra VAT rates have to be in place before the run. Table-driven tests take a new
 * company per case, while those about replaced rows keep one company across runs.
 */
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

// The layout decides where an amount lands. For a standard-rate base of 1000 in a journal of kind
// 3, C fills COL10 while C1 and INC fill COL6, so a row expected in one layout cannot be reused
// for another.
constexpr Macheta C = Macheta::Model2007;
constexpr Macheta C1 = Macheta::Omf1372;
constexpr Macheta INC = Macheta::Incasare;

// 1299 = 1000 + 190 (19 %) + 100 + 9 (9 %).
Nota cuDouaCote() {
    // The values of a line are account, debit, credit, group and VAT rate. A base line and its VAT
    // line share a group number: 371 and 4426.19 are in group 1, 628 and 4426.09 in group 2.
    return {.doc = QStringLiteral("P1"),
            .linii = {{QStringLiteral("371"), 1000, 0, 1},
                      {QStringLiteral("4426.19"), 190, 0, 1, 19},
                      {QStringLiteral("628"), 100, 0, 2},
                      {QStringLiteral("4426.09"), 9, 0, 2, 9},
                      {QStringLiteral("401"), 0, 1299}}};
}

// The same paid in cash: a supplier line in a cash journal settles, the cash credit is the total.
Nota inNumerar() {
    Nota n = cuDouaCote();
    // Overwrites the 401 line, which has to stay the last one in cuDouaCote(). With another order
    // this would drop a base or VAT line and leave the supplier credit in place.
    n.linii.back() = {QStringLiteral("5311"), 0, 1299};
    return n;
}

// 1190 = 1000 + 190, the VAT tied to no base line.
Nota faraBaza() {
    // The VAT line names group 1 but the 371 line names no group, so following the link finds no
    // base. The journal must still arrive at a base of 1000.
    return {.doc = QStringLiteral("U1"),
            .linii = {{QStringLiteral("371"), 1000, 0},
                      {QStringLiteral("4426.19"), 190, 0, 1, 19},
                      {QStringLiteral("401"), 0, 1190}}};
}

// 1578.24 = 1234.56 + 234.57 (19 %) + 100.10 + 9.01 (9 %) from a supplier under VAT on
// collection, its VAT on the non-exigible account.
Nota laIncasareFurnizor() {
    // The trailing -1 sits on all five lines, the 401 line included, and flags the invoice as one
    // under VAT on collection. VAT is rounded per rate: 1234.56 x 19 % = 234.5664 is entered as
    // 234.57, and 100.10 x 9 % = 9.009 as 9.01.
    return {.doc = QStringLiteral("N1"),
            .linii = {{QStringLiteral("371"), 1234.56, 0, 1, {}, {}, -1},
                      {QStringLiteral("4428.19"), 234.57, 0, 1, 19, {}, -1},
                      {QStringLiteral("628"), 100.10, 0, 2, {}, {}, -1},
                      {QStringLiteral("4428.09"), 9.01, 0, 2, 9, {}, -1},
                      {QStringLiteral("401"), 0, 1578.24, {}, {}, {}, -1}}};
}

// 500 exempt.
Nota scutita() {
    // With no VAT line there is no rate to go by, and the kind 4 cases expect the 500 in one
    // column beside an equal total.
    return {.doc = QStringLiteral("E1"),
            .linii = {{QStringLiteral("371"), 500, 0}, {QStringLiteral("401"), 0, 500}}};
}

QStringList construieste(VatCompany& f, Macheta m, const QString& utilizator = "ana") {
    // Starts from the fixture's purchase request and changes the user alone. Tests that need a
    // particular journal or other account settings build the request themselves.
    vat::CerereJurnal c = VatCompany::cerere(Parte::Cumparari, m);
    c.utilizator = utilizator;
    return f.construieste(c);
}

}  // namespace

// Each journal regime's document in each layout: the columns it fills, the others 0.
TEST(PurchaseJournal, RegimeAndLayoutChooseTheColumns) {
    const platform::Variant nul = platform::Variant::null();
    // INC adds the rates together: 1000 + 100 = 1100 and 190 + 9 = 199, repeated in COL11 and
    // COL12. For the supplier under VAT on collection the sums 1234.56 + 100.10 = 1334.66 and
    // 234.57 + 9.01 = 243.58 are repeated in COL13 and COL14 instead. An empty expected list means
    // the journal gives no row, as when the 401 note sits in a cash journal.
    const struct {
        const char* name;
        Nota nota;
        QString tip;  // of the journal
        // A Variant and not an int, so that one case can store a null kind; such a journal lists
        // nothing.
        platform::Variant fel;
        Macheta macheta;
        QStringList expected;
    } cases[] = {
        {"P kind 3 C",
         cuDouaCote(),
         "C",
         3,
         C,
         {"P1 FURNIZOR SRL: TOTAL 1299, COL10 1000, COL11 190, COL14 100, COL15 9"}},
        {"P kind 3 C1",
         cuDouaCote(),
         "C",
         3,
         C1,
         {"P1 FURNIZOR SRL: TOTAL 1299, COL6 1000, COL7 190, COL8 100, COL9 9"}},
        {"P cash journal kind 21 C1",
         inNumerar(),
         "R",
         21,
         C1,
         {"P1 FURNIZOR SRL: TOTAL 1299, COL6 1000, COL7 190, COL8 100, COL9 9"}},
        {"P kind 3 collection",
         cuDouaCote(),
         "C",
         3,
         INC,
         {"P1 FURNIZOR SRL: TOTAL 1299, COL6 1100, COL7 199, COL11 1100, COL12 199"}},
        {"N kind 3 C",
         laIncasareFurnizor(),
         "C",
         3,
         C,
         {"N1 FURNIZOR SRL: TOTAL 1578.24, COL10 1234.56, COL11 234.57, COL14 100.1, COL15 9.01"}},
        {"N kind 3 C1",
         laIncasareFurnizor(),
         "C",
         3,
         C1,
         {"N1 FURNIZOR SRL: TOTAL 1578.24, COL6 1234.56, COL7 234.57, COL8 100.1, COL9 9.01"}},
        {"N kind 3 collection",
         laIncasareFurnizor(),
         "C",
         3,
         INC,
         {"N1 FURNIZOR SRL: TOTAL 1578.24, COL6 1334.66, COL7 243.58, COL13 1334.66, "
          "COL14 243.58"}},
        {"U kind 1 C", faraBaza(), "C", 1, C, {"U1 FURNIZOR SRL: TOTAL 1190, COL6 1000, COL7 190"}},
        {"U kind 3 C",
         faraBaza(),
         "C",
         3,
         C,
         {"U1 FURNIZOR SRL: TOTAL 1190, COL10 1000, COL11 190"}},
        {"E kind 4 C", scutita(), "C", 4, C, {"E1 FURNIZOR SRL: TOTAL 500, COL16 500"}},
        {"E kind 4 C1", scutita(), "C", 4, C1, {"E1 FURNIZOR SRL: TOTAL 500, COL10 500"}},
        {"E kind 4 collection", scutita(), "C", 4, INC, {"E1 FURNIZOR SRL: TOTAL 500, COL15 500"}},
        {"kind 8 collection", cuDouaCote(), "C", 8, INC, {}},
        {"kind 9 collection", cuDouaCote(), "C", 9, INC, {}},
        {"kind 0", cuDouaCote(), "C", 0, C1, {}},
        {"kind 12", cuDouaCote(), "C", 12, C1, {}},
        {"kind 20", cuDouaCote(), "C", 20, C, {}},
        {"kind Null", cuDouaCote(), "C", nul, C1, {}},
        {"supplier line in a cash journal", cuDouaCote(), "R", 21, C1, {}},
        {"sales journal", cuDouaCote(), "V", 3, C1, {}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        // The cases share journal code C01, so a common company would mix the notes of one case
        // into the rows of the next.
        VatCompany f;
        // Gives the non-exigible accounts of the N cases their rates. Accounts 4426.19 and 4426.09
        // need no insert, as tests using just those two run without one.
        f.db.execute(
            QStringLiteral("INSERT INTO vu_COTE (COD, CONT, PROCENT) VALUES "
                           "(5, '4428.19', 19), (6, '4428.09', 9)"));
        f.jurnal(QStringLiteral("C01"), t.tip, t.fel);
        f.nota(t.nota);
        EXPECT_EQ(vat_test::text(construieste(f, t.macheta)), vat_test::text(t.expected));
    }
}

// Two suppliers' invoices of one number and date are two rows, each under its supplier.
TEST(PurchaseJournal, PartnersDocumentsOfOneNumberAndDateAreTwo) {
    VatCompany f;
    // Partner 3 joins the one the other notes use. Its name sorts ahead of FURNIZOR SRL, and the
    // expected list relies on that.
    f.db.execute(QStringLiteral(
        "INSERT INTO Vu_TER (COD, NUME, TIP, CODFISCAL) VALUES (3, 'ALT FURNIZOR SRL', 'F', "
        "'RO33')"));
    f.jurnal(QStringLiteral("C01"), QStringLiteral("C"), 3);
    // Both notes carry number DUP1 and the same date, and differ in ndi, partner and amounts. The
    // supplier credit is computed: 1000.10 + 190.02 = 1190.12 and 500.05 + 95.01 = 595.06.
    const auto factura = [](int ndi, int tert, double baza, double tva) {
        return Nota{.ndi = ndi,
                    .doc = QStringLiteral("DUP1"),
                    .tert = tert,
                    .linii = {{QStringLiteral("371"), baza, 0, 1},
                              {QStringLiteral("4426.19"), tva, 0, 1, 19},
                              {QStringLiteral("401"), 0, baza + tva}},
                    .data = QStringLiteral("2026-03-30")};
    };
    f.nota(factura(1, 1, 1000.10, 190.02));
    f.nota(factura(2, 3, 500.05, 95.01));
    for (Macheta m : {C, C1}) {
        QStringList randuri = construieste(f, m);
        // Sorting makes the comparison independent of the order in which the rows were written.
        // Two documents merged into one would still fail, as the list would hold a single row.
        randuri.sort();
        // The two layouts differ here in column names alone, so the pattern leaves slots for base
        // and VAT. Amounts print without trailing zeros, hence 1000.1 for 1000.10.
        const QString c = m == C ? QStringLiteral("COL10 %1, COL11 %2") : "COL6 %1, COL7 %2";
        EXPECT_EQ(
            randuri,
            (QStringList{
                "DUP1 ALT FURNIZOR SRL: TOTAL 595.06, " + c.arg(QStringLiteral("500.05"), "95.01"),
                "DUP1 FURNIZOR SRL: TOTAL 1190.12, " + c.arg(QStringLiteral("1000.1"), "190.02")}));
    }
}

// A VAT line counts once, under one rate; a base line counts once, also beside a zero VAT; a
// settlement entry has no total.
TEST(PurchaseJournal, EachAmountCountsOnce) {
    // Two VAT lines of 95 in group 1 add up to 190, while the base of 1000 they share counts once
    // and not as 2000. For account 4426.99 the line's own 9 % decides, so the 100 goes to COL8 and
    // not to COL6 as well. Beside a zero VAT line the 1000 stays in COL6 and does not appear again
    // in COL10. The entry with the 473 line gives no row.
    const struct {
        const char* name;
        Nota nota;
        QStringList expected;
    } cases[] = {
        {"24 % only in the standard columns",
         {.linii = {{QStringLiteral("371"), 1000, 0, 1},
                    {QStringLiteral("4426.24"), 240, 0, 1, 24},
                    {QStringLiteral("401"), 0, 1240}}},
         {"F1 FURNIZOR SRL: TOTAL 1240, COL6 1000, COL7 240"}},
        {"today's 21 % in the standard columns, 11 % in the reduced ones",
         {.linii = {{QStringLiteral("371"), 1000, 0, 1},
                    {QStringLiteral("4426.21"), 210, 0, 1, 21},
                    {QStringLiteral("628"), 100, 0, 2},
                    {QStringLiteral("4426.11"), 11, 0, 2, 11},
                    {QStringLiteral("401"), 0, 1321}}},
         {"F1 FURNIZOR SRL: TOTAL 1321, COL6 1000, COL7 210, COL8 100, COL9 11"}},
        {"a base tied to two VAT lines",
         {.linii = {{QStringLiteral("371"), 1000, 0, 1},
                    {QStringLiteral("4426.19"), 95, 0, 1, 19},
                    {QStringLiteral("4426.19"), 95, 0, 1, 19},
                    {QStringLiteral("401"), 0, 1190}}},
         {"F1 FURNIZOR SRL: TOTAL 1190, COL6 1000, COL7 190"}},
        {"an account of rates 19 and 9, the line at 9",
         {.linii = {{QStringLiteral("371"), 100, 0, 1},
                    {QStringLiteral("4426.99"), 9, 0, 1, 9},
                    {QStringLiteral("401"), 0, 109}}},
         {"F1 FURNIZOR SRL: TOTAL 109, COL8 100, COL9 9"}},
        {"a zero VAT line ties its base",
         {.linii = {{QStringLiteral("371"), 1000, 0, 1},
                    {QStringLiteral("4426.19"), 0, 0, 1, 19},
                    {QStringLiteral("401"), 0, 1000}}},
         {"F1 FURNIZOR SRL: TOTAL 1000, COL6 1000"}},
        {"a 473 line in the entry",
         {.linii = {{QStringLiteral("371"), 1000, 0, 1},
                    {QStringLiteral("4426.19"), 190, 0, 1, 19},
                    {QStringLiteral("473"), 0, 100},
                    {QStringLiteral("401"), 0, 1090}}},
         {}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        VatCompany f;
        // Account 4426.99 is entered twice, at 19 and at 9, so the account alone does not settle
        // the rate. A lookup by account that took both entries would count the 9 of VAT twice.
        f.db.execute(QStringLiteral(
            "INSERT INTO vu_COTE (COD, CONT, PROCENT) VALUES "
            "(5, '4426.24', 24), (6, '4426.99', 19), (7, '4426.99', 9), (8, '4426.21', 21),"
            " (9, '4426.11', 11)"));
        f.jurnal(QStringLiteral("C01"), QStringLiteral("C"), 3);
        f.nota(t.nota);
        // The notes name neither document nor partner; F1 and FURNIZOR SRL come from the fixture's
        // defaults.
        EXPECT_EQ(construieste(f, C1), t.expected);
    }
}

// A note typed line by line, its VAT tied to no base line: with one rate its asset, stock and
// expense lines are that rate's base; with several each VAT line's base is its VAT at its rate,
// what is left of those lines outside the bases; a VAT line the button tied keeps its base.
TEST(PurchaseJournal, VatTypedWithoutItsBaseGetsABase) {
    // Adds the balancing supplier credit, so the cases list debits alone. The sum keeps its sign:
    // -1000 and -190 give a 401 credit of -1190, the negative total the red reversal expects.
    const auto nota = [](std::vector<Linie> linii) {
        double total = 0;
        for (const Linie& l : linii) total += l.debit;
        linii.push_back({QStringLiteral("401"), 0, total});
        return Nota{.linii = std::move(linii)};
    };
    // With two rates the bases are worked back from the VAT: 190 / 0.19 = 1000 and 45 / 0.09 =
    // 500. When a 604 line of 200 is added the lines come to 1700, and 1700 - 1500 leaves 200 for
    // COL10. Where the VAT line says rate 0, the rate has to come from its account. In the last
    // case the tied 1000 remains the base, so the 50 goes to COL10 and does not raise COL6 to
    // 1050.
    const struct {
        const char* name;
        Nota nota;
        const char* expected;
    } cases[] = {
        {"one rate, no line in a group",
         nota({{QStringLiteral("6022"), 1000, 0}, {QStringLiteral("4426.19"), 190, 0}}),
         "TOTAL 1190, COL6 1000, COL7 190"},
        {"one rate, each line in a group of its own and the VAT line at rate 0",
         nota({{QStringLiteral("6022"), 1000, 0, 1}, {QStringLiteral("4426.19"), 190, 0, 2, 0}}),
         "TOTAL 1190, COL6 1000, COL7 190"},
        {"the reduced rate over two lines",
         nota({{QStringLiteral("371"), 300, 0},
               {QStringLiteral("628"), 200, 0},
               {QStringLiteral("4426.09"), 45, 0}}),
         "TOTAL 545, COL8 500, COL9 45"},
        {"two rates",
         nota({{QStringLiteral("6022"), 1000, 0},
               {QStringLiteral("4426.19"), 190, 0},
               {QStringLiteral("628"), 500, 0},
               {QStringLiteral("4426.09"), 45, 0}}),
         "TOTAL 1735, COL6 1000, COL7 190, COL8 500, COL9 45"},
        {"two rates and an exempt line",
         nota({{QStringLiteral("6022"), 1000, 0},
               {QStringLiteral("604"), 200, 0},
               {QStringLiteral("4426.19"), 190, 0},
               {QStringLiteral("628"), 500, 0},
               {QStringLiteral("4426.09"), 45, 0}}),
         "TOTAL 1935, COL6 1000, COL7 190, COL8 500, COL9 45, COL10 200"},
        {"a reversal typed in red",
         nota({{QStringLiteral("6022"), -1000, 0}, {QStringLiteral("4426.19"), -190, 0}}),
         "TOTAL -1190, COL6 -1000, COL7 -190"},
        {"the reduced rate typed beside a standard one the button tied",
         nota({{QStringLiteral("371"), 1000, 0, 1},
               {QStringLiteral("4426.19"), 190, 0, 1, 19},
               {QStringLiteral("628"), 100, 0},
               {QStringLiteral("4426.09"), 9, 0}}),
         "TOTAL 1299, COL6 1000, COL7 190, COL8 100, COL9 9"},
        {"a line without VAT beside the button's",
         nota({{QStringLiteral("371"), 1000, 0, 1},
               {QStringLiteral("4426.19"), 190, 0, 1, 19},
               {QStringLiteral("628"), 50, 0}}),
         "TOTAL 1240, COL6 1000, COL7 190, COL10 50"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        VatCompany f;
        f.jurnal(QStringLiteral("C01"), QStringLiteral("C"), 3);
        f.nota(t.nota);
        EXPECT_EQ(vat_test::text(construieste(f, C1)),
                  "F1 FURNIZOR SRL: " + std::string(t.expected));
    }
}

// The same with debit and credit exchanged: a credit note so typed, or the program's black
// reversal, in note 2.
Nota inversata(Nota n, const char* doc) {
    // The note is taken by value, so the caller's original can be posted beside its reversal. The
    // two need different ndi values in one company, and the later date puts the reversal's row
    // second in the expected list.
    n.ndi = 2;
    n.doc = QLatin1String(doc);
    n.data = QStringLiteral("2026-03-20");
    // Amounts keep their sign and change side: the 401 credit of 1299 becomes a debit of 1299. The
    // minus in the expected rows therefore comes from the journal, not from the note.
    for (Linie& l : n.linii) std::swap(l.debit, l.credit);
    return n;
}

// An entry that debits the supplier or the cash and credits the deductible VAT, or the
// non-exigible VAT of a flagged invoice, is a negative purchase; other entries that debit the
// supplier or the cash are none.
TEST(PurchaseJournal, AReversalExchangingDebitAndCreditIsANegativePurchase) {
    const Nota factura = cuDouaCote();
    // Credits supplier account 404, so recognising a purchase or its reversal cannot rest on 401
    // alone.
    const Nota imobilizare{.doc = QStringLiteral("I1"),
                           .linii = {{QStringLiteral("2131"), 1000, 0, 1},
                                     {QStringLiteral("4426.19"), 190, 0, 1, 19},
                                     {QStringLiteral("404"), 0, 1190}}};
    // In the first case 200 + 42 = 242 is debited to 401 and comes out as -242, -200 and -42. The
    // two empty cases mark the limits. The cash sale also debits 5311 and credits 4428.19, but its
    // lines lack the -1 flag, so that VAT is not a purchase's. The supplier payment debits 401
    // with no VAT line beside it.
    const struct {
        const char* name;
        int fel;
        std::vector<Nota> note;
        QStringList expected;  // in C1
    } cases[] = {
        {"a credit note typed reversed",
         3,
         {{.linii = {{QStringLiteral("401"), 242, 0},
                     {QStringLiteral("6022"), 0, 200, 1},
                     {QStringLiteral("4426.21"), 0, 42, 1, 21}}}},
         {"F1 FURNIZOR SRL: TOTAL -242, COL6 -200, COL7 -42"}},
        {"a black reversal",
         3,
         {factura, inversata(factura, "ST1")},
         {"P1 FURNIZOR SRL: TOTAL 1299, COL6 1000, COL7 190, COL8 100, COL9 9",
          "ST1 FURNIZOR SRL: TOTAL -1299, COL6 -1000, COL7 -190, COL8 -100, COL9 -9"}},
        {"a black reversal on the non-exigible VAT",
         3,
         {laIncasareFurnizor(), inversata(laIncasareFurnizor(), "ST1")},
         {"N1 FURNIZOR SRL: TOTAL 1578.24, COL6 1234.56, COL7 234.57, COL8 100.1, COL9 9.01",
          "ST1 FURNIZOR SRL: TOTAL -1578.24, COL6 -1234.56, COL7 -234.57, COL8 -100.1, "
          "COL9 -9.01"}},
        {"a fixed asset's black reversal",
         1,
         {imobilizare, inversata(imobilizare, "ST1")},
         {"I1 FURNIZOR SRL: TOTAL 1190, COL6 1000, COL7 190",
          "ST1 FURNIZOR SRL: TOTAL -1190, COL6 -1000, COL7 -190"}},
        {"a cash sale under VAT on collection",
         21,
         {{.linii = {{QStringLiteral("5311"), 1190, 0},
                     {QStringLiteral("707"), 0, 1000, 1},
                     {QStringLiteral("4428.19"), 0, 190, 1, 19}}}},
         {}},
        {"a payment of the supplier",
         3,
         {{.linii = {{QStringLiteral("401"), 1190, 0}, {QStringLiteral("5121"), 0, 1190}}}},
         {}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        VatCompany f;
        f.db.execute(
            QStringLiteral("INSERT INTO vu_COTE (COD, CONT, PROCENT) VALUES "
                           "(5, '4428.19', 19), (6, '4428.09', 9), (8, '4426.21', 21)"));
        // Kind 21 belongs to the cash sale and needs a journal of type R; the other kinds in the
        // table are purchase journals of type C.
        f.jurnal(QStringLiteral("C01"), t.fel == 21 ? QStringLiteral("R") : QStringLiteral("C"),
                 t.fel);
        // Original and reversal are both posted before the run, which must list them as two rows
        // and not net them to nothing.
        for (const Nota& n : t.note) f.nota(n);
        EXPECT_EQ(vat_test::text(construieste(f, C1)), vat_test::text(t.expected));
    }
}

// A refused or failed run leaves the user's previous rows and names its stage.
TEST(PurchaseJournal, FailureKeepsThePreviousRows) {
    const struct {
        const char* name;
        // Damages either the request or the database before the second run. The lambdas capture
        // nothing, which lets them convert to a plain function pointer. A setting of one space has
        // to be refused like an empty one.
        void (*strica)(VatCompany&, vat::CerereJurnal&);
        const char* mesaj;
    } cases[] = {
        {"empty ContFurnizori", [](VatCompany&, vat::CerereJurnal& c) { c.conturi.furnizori = ""; },
         "Furnizori"},
        {"empty ContTVACumparare",
         [](VatCompany&, vat::CerereJurnal& c) { c.conturi.tvaCumparare = " "; }, "TVA Cumparare"},
        {"empty ContTVANeexigibila, which holds the VAT of suppliers under VAT on collection",
         [](VatCompany&, vat::CerereJurnal& c) { c.conturi.tvaNeexigibila.clear(); },
         "TVA Neexigibila"},
        {"an insert fails",
         [](VatCompany& f, vat::CerereJurnal&) {
             // The request is valid here, so the run gets as far as writing before the trigger
             // aborts it. The earlier rows must outlast that, and the trigger's text must reach
             // the error description.
             f.db.execute(
                 QStringLiteral("CREATE TRIGGER strica BEFORE INSERT ON vu_jct_UE "
                                "BEGIN SELECT RAISE(ABORT, 'stricat'); END"));
         },
         "stricat"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        VatCompany f;
        f.jurnal(QStringLiteral("C01"), QStringLiteral("C"), 3);
        f.nota(cuDouaCote());
        // A good run supplies the rows that must survive. The size check that follows matters:
        // against an empty baseline, a run that wiped the rows would pass.
        const QStringList inainte = construieste(f, C1);
        ASSERT_EQ(inainte.size(), 1);
        // P2 would add a second row to a successful run, so finding the single P1 row afterwards
        // shows that nothing was replaced.
        f.nota({.ndi = 2, .doc = QStringLiteral("P2"), .linii = cuDouaCote().linii});
        vat::CerereJurnal c = VatCompany::cerere(Parte::Cumparari, C1);
        t.strica(f, c);
        const vat::RezultatJurnal r = vat::construiesteJurnal(f.db, c);
        // Ends the test when no error came back, because the next lines dereference r.eroare.
        ASSERT_TRUE(r.eroare);
        EXPECT_EQ(r.eroare->source(), QStringLiteral("JCOMTVA_UE"));
        EXPECT_TRUE(r.eroare->description().contains(QLatin1String(t.mesaj)))
            << r.eroare->description().toStdString();
        // The kind is filled in on the failure path too, even when an account setting is refused.
        EXPECT_EQ(r.tip, QStringLiteral("C1"));
        EXPECT_EQ(f.randuri(QStringLiteral("vu_jct_UE")), inainte);
    }
}

// With no journal to read, the result still names the layout's kind.
TEST(PurchaseJournal, NoJournalStillNamesTheKind) {
    VatCompany f;
    // No journal is added, and having nothing to read must count as success, not as an error. INC
    // answers C1 as well, so the kind alone does not tell those two layouts apart.
    for (const auto& [macheta, tip] : {std::pair{C, "C"}, {C1, "C1"}, {INC, "C1"}}) {
        const vat::RezultatJurnal r =
            vat::construiesteJurnal(f.db, VatCompany::cerere(Parte::Cumparari, macheta));
        EXPECT_FALSE(r.eroare);
        EXPECT_EQ(r.tip, QLatin1String(tip));
    }
}

// A run replaces only its user's rows (the name compared without regard to case), writes
// nothing into the journal lines, and takes codes and names with apostrophes.
TEST(PurchaseJournal, RunsReplaceOnlyTheirUsersRows) {
    VatCompany f;
    // An apostrophe in the code, or later in the user name, would close an SQL literal early if
    // the value were pasted unescaped into a statement.
    f.jurnal(QStringLiteral("C'1"), QStringLiteral("C"), 3);
    f.nota({.jurnal = QStringLiteral("C'1"),
            .doc = QStringLiteral("P1"),
            .linii = cuDouaCote().linii});
    // Taken before the first run and compared after the third, so a write by one of them into the
    // journal lines shows up.
    const QString linii = f.liniiText();
    const QStringList rand{"P1 FURNIZOR SRL: TOTAL 1299, COL6 1000, COL7 190, COL8 100, COL9 9"};
    EXPECT_EQ(construieste(f, C1, QStringLiteral("o'neil")), rand);
    EXPECT_EQ(construieste(f, INC, QStringLiteral("bogdan")).size(), 1);
    // The third run uses the first user's name in capitals, another layout and a single journal
    // chosen by code. It is built by hand because the helper sets no journal.
    vat::CerereJurnal c = VatCompany::cerere(Parte::Cumparari, C);
    c.jurnal = QStringLiteral("C'1");
    c.utilizator = QStringLiteral("O'NEIL");
    EXPECT_FALSE(vat::construiesteJurnal(f.db, c).eroare);
    // Exactly one row, in the columns of C. Had O'NEIL passed for a different user, the first
    // run's row with COL6 would still be here.
    EXPECT_EQ(
        f.randuri(QStringLiteral("vu_jct_UE"), QStringLiteral("o'neil")),
        QStringList{"P1 FURNIZOR SRL: TOTAL 1299, COL10 1000, COL11 190, COL14 100, COL15 9"});
    // This row was written between the two runs of the other user and must stand unchanged.
    EXPECT_EQ(
        f.randuri(QStringLiteral("vu_jct_UE"), QStringLiteral("bogdan")),
        QStringList{"P1 FURNIZOR SRL: TOTAL 1299, COL6 1100, COL7 199, COL11 1100, COL12 199"});
    EXPECT_EQ(f.liniiText(), linii);
}

// Both ends of the period count, a time of day included; rows go in by date, then name.
TEST(PurchaseJournal, PeriodTakesBothEndDays) {
    VatCompany f;
    f.jurnal(QStringLiteral("C01"), QStringLiteral("C"), 4);
    int ndi = 0;
    // E1 of 1 April and E3 of 28 February lie one day outside March and drop out. E2 would be lost
    // if the end of the period were compared as midnight of 31 March. The dates are posted out of
    // order, so E4 coming first in the result shows that the run sorts.
    for (const char* data : {"2026-04-01", "2026-03-31 18:30:00", "2026-02-28", "2026-03-01"}) {
        Nota n = scutita();
        n.ndi = ++ndi;
        n.doc = QStringLiteral("E%1").arg(ndi);
        n.data = QLatin1String(data);
        f.nota(n);
    }
    // Has the same day and time as E2, so the name decides: without a partner it is empty and
    // sorts before FURNIZOR SRL. The ndi of 9 keeps clear of the 1 to 4 used by the loop.
    f.nota({.ndi = 9,
            .doc = QStringLiteral("FARA"),
            .tert = std::nullopt,
            .linii = scutita().linii,
            .data = QStringLiteral("2026-03-31 18:30:00")});
    EXPECT_EQ(construieste(f, C1),
              (QStringList{"E4 FURNIZOR SRL: TOTAL 500, COL10 500", "FARA : TOTAL 500, COL10 500",
                           "E2 FURNIZOR SRL: TOTAL 500, COL10 500"}));
}

// An invoice whose note takes all or half of its VAT to expenses (635 / 4426) is listed with its
// base: the deductible VAT in the VAT column, the rest of the VAT beside the exempt purchases,
// the column of what is bought without deduction.
TEST(PurchaseJournal, NonDeductibleVatStaysOutOfTheVatColumn) {
    const struct {
        double nedeductibila;
        QStringList c1;
        QStringList c2007;
    } cazuri[] = {
        {190,
         {QStringLiteral("P1 FURNIZOR SRL: TOTAL 1190, COL6 1000, COL10 190")},
         {QStringLiteral("P1 FURNIZOR SRL: TOTAL 1190, COL10 1000, COL16 190")}},
        {95,
         {QStringLiteral("P1 FURNIZOR SRL: TOTAL 1190, COL6 1000, COL7 95, COL10 95")},
         {QStringLiteral("P1 FURNIZOR SRL: TOTAL 1190, COL10 1000, COL11 95, COL16 95")}},
    };
    // Entered with the VAT button (base and VAT linked) and typed line by line without the link.
    for (const auto& caz : cazuri)
        for (const std::optional<int> legatura : {std::optional<int>(1), std::optional<int>()}) {
            SCOPED_TRACE(caz.nedeductibila);
            SCOPED_TRACE(legatura.has_value());
            VatCompany f;
            f.jurnal(QStringLiteral("C01"), QStringLiteral("C"), 3);
            // The last two lines move VAT to expenses by debiting 635 and crediting 4426.19. With
            // 95 moved, 190 - 95 = 95 stays in COL7 and the other 95 goes to COL10. With 190
            // moved, COL7 is zero and is not printed. The total stays 1190, the 401 credit.
            f.nota({.doc = QStringLiteral("P1"),
                    .linii = {{QStringLiteral("6022"), 1000, 0, legatura},
                              {QStringLiteral("4426.19"), 190, 0, legatura, 19},
                              {QStringLiteral("401"), 0, 1190},
                              {QStringLiteral("635"), caz.nedeductibila},
                              {QStringLiteral("4426.19"), 0, caz.nedeductibila}}});
            // The runs share one user, so the second replaces the first's rows and one company can
            // serve both layouts.
            EXPECT_EQ(vat_test::text(construieste(f, C1)), vat_test::text(caz.c1));
            EXPECT_EQ(vat_test::text(construieste(f, C)), vat_test::text(caz.c2007));
        }
}

// VAT paid at customs (against 446 or a bank account, no partner in the note) is an import's:
// listed with its base from the rate and its VAT, deductible, in the columns of its rate; with
// VAT on collection in the imports' columns.
TEST(PurchaseJournal, VatPaidAtCustomsIsListedWithItsBase) {
    // The base is worked back from the VAT: 190 / 0.19 = 1000 and 90 / 0.09 = 1000. The total is
    // base plus VAT, 1190 or 1090, although the note moves the VAT alone. COL8 takes the
    // reduced-rate base in C1 but the import's base at either rate in INC. INC also repeats the
    // total in COL10 and prints the note's number and date as DOCPL and DATAPL.
    const struct {
        const char* cont;
        double tva;
        const char* contrapartida;
        QStringList c;
        QStringList c1;
        QStringList inc;
    } cazuri[] = {
        {"4426.19",
         190,
         "446",
         {"I1 : TOTAL 1190, COL10 1000, COL11 190"},
         {"I1 : TOTAL 1190, COL6 1000, COL7 190"},
         {"I1 : TOTAL 1190, COL8 1000, COL9 190, COL10 1190, DOCPL I1, DATAPL 10.03.2026"}},
        {"4426.09",
         90,
         "5121",
         {"I1 : TOTAL 1090, COL14 1000, COL15 90"},
         {"I1 : TOTAL 1090, COL8 1000, COL9 90"},
         {"I1 : TOTAL 1090, COL8 1000, COL9 90, COL10 1090, DOCPL I1, DATAPL 10.03.2026"}},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.cont);
        VatCompany f;
        f.jurnal(QStringLiteral("C01"), QStringLiteral("C"), 3);
        // There is no base line, so the rate of the VAT account is the one source for the base.
        // With no partner the name prints empty, which is why the expected rows begin with "I1 :".
        f.nota({.doc = QStringLiteral("I1"),
                .tert = std::nullopt,
                .linii = {{QString::fromLatin1(caz.cont), caz.tva},
                          {QString::fromLatin1(caz.contrapartida), 0, caz.tva}}});
        EXPECT_EQ(vat_test::text(construieste(f, C)), vat_test::text(caz.c));
        EXPECT_EQ(vat_test::text(construieste(f, C1)), vat_test::text(caz.c1));
        EXPECT_EQ(vat_test::text(construieste(f, INC)), vat_test::text(caz.inc));
    }
}
