/*
 * Runs the whole return calculation on a small test company and checks the VAL and TVA cells it
 * stores. A test first writes layout rows and ledger lines, adding or dropping rates where the
 * case needs it, then calls calculeazaDecont and reads the cells back, so everything must be in
 * place before the run. Detail rows take their figures from the accounts their operands name,
 * dividing the VAT by the account's rate to get the base; other rows combine rows already
 * calculated. A cell that does not apply is expected to hold -1, while an applicable cell with
 * nothing to read holds 0.
 */
#include <gtest/gtest.h>

#include "vat/declarations/ReturnFixture.h"
#include "vat/declarations/ReturnRun.h"

using return_test::Operand;
using return_test::ReturnCompany;
using return_test::Variant;
namespace d = vat::declarations;

namespace {

// One ledger line of a case. The defaults put lines that differ only in account, date and amounts
// into the same note 1, document F1; a case sets doc and ndi itself when the lines beside a VAT
// line have to decide how it is treated.
struct LinieDecont {
    const char* cont;
    // May carry a time, since the period covers whole days: for March, a line of 2024-03-31
    // 18:30:00 counts, while those of 2024-02-29 23:59:59 and 2024-04-01 do not.
    const char* data;
    // Negative amounts stand for red reversals, which net by sign on their own side: a credit of
    // 1900 and one of -190 leave 1710.
    double debit;
    double credit;
    // STORNO marks a black reversal, so a debit of 190 lowers a credit turnover of 1900 to 1710.
    // INCHIDERE T.V.A takes out just the line that carries it: a closing debit of 1710 in that
    // same note 1 leaves the 1710 as it was.
    const char* expl = "";
    const char* doc = "F1";
    // Groups lines into a note, and the accounts of the whole note decide how its VAT line is
    // read. With 4423 in the note, the 4427 debit of 1900 is a closing and is left out; with 4111
    // and 707 in it, a 4427 debit of 380 is a credit note and lowers 1900 to 1520.
    int ndi = 1;
};

// A detail row, the ledger lines it reads and the two cells expected from them. The last two
// fields have defaults, so a case names them only for a quarterly return or another chart of
// accounts.
struct CazDetaliu {
    const char* nume;
    // The two flags say whether the amount and the VAT apply. Null counts as applying, so they are
    // Variant rather than bool; 0 is what turns a cell off.
    Variant valAcc;
    Variant tvaAcc;
    // Read in order, and an operand without an account ends the reading: with an empty account
    // first and 4427 second, the row stays at 0 despite the 1900 on 4427.
    std::vector<Operand> operanzi;
    std::vector<LinieDecont> linii;
    // With a rate, the unrounded base, VAT / rate * 100: 1900 at 19 gives 10000. With no rate or
    // rate 0, or when the VAT does not apply, it is the turnover or balance itself. For the
    // previous balance of 4428, that is debit less credit whichever side is asked: 100 - 300 =
    // -200.
    double val;
    // Signed by the operand's side: the same 4428 balance of 100 debit and 300 credit gives 200 on
    // side C and -200 on side D. An account without a rate, such as 707, gives 0.
    double tva;
    // A quarterly return for March takes January to March as its current period: three credits of
    // 190 make 570, and the 1000 of 2023-12-31 stays out.
    bool trimestrial = false;
    // The chart decides which account marks a closing note. The case with 1 closes to 23233, where
    // the others use 4423 or 4424.
    int tipPlanConturi = 0;
};

// Builds an operand that adds; one that subtracts is written out in braces, with "-" in second
// place. Period "C" is the current one and "P" the previous one, any other letter reading nothing;
// the last argument picks the credit or the debit side.
Operand op(const char* cont, const char* perioada, const char* cd) {
    return {QString::fromUtf8(cont), QStringLiteral("+"), QString::fromUtf8(perioada),
            QString::fromUtf8(cd)};
}

}  // namespace

// Row 6 of kind "D" for March 2024 (the year from January: the previous period is January and
// February), alone in the layout.
TEST(ReturnFirstPass, DetailRowFromItsOperandsAccounts) {
    // Expected values are sums or quotients left visible, so each term can be traced to its lines.
    // In the case with each analytic at its own rate, 4427 gives 190 at 19, a base of 1000; 4427.9
    // and its analytic 4427.9.1 give 90 + 9 = 99 at 9, a base of 1100; 4427.5 gives 50 at 5, a
    // base of 1000. The row holds 3100 and 339.
    const CazDetaliu cazuri[] = {
        {"rate 19, credit over the month",
         1,
         1,
         {op("4427", "C", "C")},
         {{"4427", "2024-03-10", 0, 1900}},
         10000,
         1900},
        // 4427.01 has no rate of its own: it is at the rate of 4427 above it.
        {"the account with its analytics, whole days of the month",
         1,
         1,
         {op("4427", "C", "C")},
         {{"4427", "2024-03-05", 0, 1800},
          {"4427", "2024-03-31 18:30:00", 0, 100},
          {"4427.01", "2024-03-10", 0, 500},
          {"4427", "2024-04-01", 0, 77},
          {"4427", "2024-02-29 23:59:59", 0, 33}},
         2400.0 / 19 * 100,
         2400},
        {"each analytic at its own rate",
         1,
         1,
         {op("4427", "C", "C")},
         {{"4427", "2024-03-05", 0, 190},
          {"4427.9", "2024-03-05", 0, 90},
          {"4427.9.1", "2024-03-06", 0, 9},
          {"4427.5", "2024-03-07", 0, 50}},
         1000 + 1100 + 1000,
         190 + 99 + 50},
        {"a black reversal nets the side it reverses, the closing note stays out",
         1,
         1,
         {op("4427", "C", "C")},
         {{"4427", "2024-03-05", 0, 1900},
          {"4427", "2024-03-09", 190, 0, "STORNO"},
          {"4427", "2024-03-31", 1710, 0, "INCHIDERE T.V.A"}},
         9000,
         1710},
        {"a credit note typed with debit and credit exchanged takes its VAT off the collected",
         1,
         1,
         {op("4427", "C", "C")},
         {{"4427", "2024-03-05", 0, 1900},
          {"707", "2024-03-20", 2000, 0, "Retur marfa", "FS1", 2},
          {"4427", "2024-03-20", 380, 0, "Retur marfa", "FS1", 2},
          {"4111", "2024-03-20", 0, 2380, "Retur marfa", "FS1", 2}},
         8000,
         1520},
        {"and off the deducted",
         1,
         1,
         {op("4426", "C", "D")},
         {{"4426", "2024-03-05", 950, 0},
          {"401", "2024-03-20", 1190, 0, "Retur", "R1", 2},
          {"6022", "2024-03-20", 0, 1000, "Retur", "R1", 2},
          {"4426", "2024-03-20", 0, 190, "Retur", "R1", 2}},
         4000,
         760},
        {"the closing note, by its document, stays out on either side",
         1,
         1,
         {op("4427", "C", "C")},
         {{"4427", "2024-03-05", 0, 190},
          {"4427", "2024-03-20", 380, 0, "Retur", "FS1", 2},
          {"4111", "2024-03-20", 0, 380, "Retur", "FS1", 2},
          {"4427", "2024-03-31", 0, 190, "Nota TVA 03.2024", "NOTA T.V.A.", 3}},
         -1000,
         -190},
        // A note that moves VAT payable or receivable is a closing note whatever its document
        // and explanation, a rounding line to other operating expenses or revenue among its
        // lines.
        {"a closing typed by hand stays out of the collected",
         1,
         1,
         {op("4427", "C", "C")},
         {{"4427", "2024-03-05", 0, 1900},
          {"4427", "2024-03-31", 1900, 0, "Inchidere TVA martie", "NC 3", 3},
          {"4426", "2024-03-31", 0, 950, "Inchidere TVA martie", "NC 3", 3},
          {"4423", "2024-03-31", 0, 950, "Inchidere TVA martie", "NC 3", 3}},
         10000,
         1900},
        {"and out of the deducted, with a rounding line",
         1,
         1,
         {op("4426", "C", "D")},
         {{"4426", "2024-03-05", 950.4, 0},
          {"4427", "2024-03-31", 1900, 0, "inchidere tva", "nc 3", 3},
          {"6588", "2024-03-31", 0.4, 0, "rotunjire", "nc 3", 3},
          {"4426", "2024-03-31", 0, 950.4, "inchidere tva", "nc 3", 3},
          {"4423", "2024-03-31", 0, 950, "inchidere tva", "nc 3", 3}},
         950.4 / 19 * 100,
         950.4},
        {"a closing to VAT receivable, a balance of collected VAT on the debit side",
         1,
         1,
         {op("4427", "C", "C")},
         {{"4427", "2024-03-05", 0, 190},
          {"4427", "2024-03-20", 200, 0, "Retur", "FS1", 2},
          {"4111", "2024-03-20", 0, 200, "Retur", "FS1", 2},
          {"4427", "2024-03-31", 0, 10, "TVA", "NC 3", 3},
          {"4424", "2024-03-31", 10, 0, "TVA", "NC 3", 3}},
         -10.0 / 19 * 100,
         -10},
        {"under the public-sector chart, a closing to its VAT payable",
         1,
         1,
         {op("4427", "C", "C")},
         {{"4427", "2024-03-05", 0, 1900},
          {"4427", "2024-03-31", 1900, 0, "TVA", "NC 3", 3},
          {"23233", "2024-03-31", 0, 1900, "TVA", "NC 3", 3}},
         10000,
         1900,
         false,
         1},
        // VAT on collection made exigible and its reversal typed by hand: a sale's VAT.
        {"a note of collected and non-exigible VAT nets on the collected side",
         1,
         1,
         {op("4427", "C", "C")},
         {{"4427", "2024-03-05", 0, 1900},
          {"4427", "2024-03-20", 190, 0, "Regularizare", "NC 2", 2},
          {"4428", "2024-03-20", 0, 190, "Regularizare", "NC 2", 2}},
         9000,
         1710},
        {"and its black reversal on the side it reverses",
         1,
         1,
         {op("4427", "C", "D")},
         {{"4427", "2024-03-20", 190, 0, "Regularizare", "NC 2", 2},
          {"4428", "2024-03-20", 0, 190, "Regularizare", "NC 2", 2},
          {"4427", "2024-03-25", 0, 190, "STORNO", "ST 2", 4},
          {"4428", "2024-03-25", 190, 0, "STORNO", "ST 2", 4}},
         0,
         0},
        {"a red reversal nets by its sign",
         1,
         1,
         {op("4427", "C", "C")},
         {{"4427", "2024-03-05", 0, 1900}, {"4427", "2024-03-09", 0, -190, "STORNO"}},
         9000,
         1710},
        {"a black reversal on the debit side",
         1,
         1,
         {op("4426", "C", "D")},
         {{"4426", "2024-03-05", 950, 0},
          {"4426", "2024-03-09", 0, 95, "STORNO"},
          {"4426", "2024-03-31", 0, 855, "INCHIDERE T.V.A"}},
         4500,
         855},
        {"no rate: the side's turnover",
         1,
         1,
         {op("707", "C", "D")},
         {{"707", "2024-03-10", 500, 200}},
         500,
         0},
        // 4428: rate 0 under the lowest COD, 24 under a later one.
        {"rate 0, previous balance, side C",
         1,
         1,
         {op("4428", "P", "C")},
         {{"4428", "2024-01-15", 100, 0}, {"4428", "2024-02-20", 0, 300}},
         -200,
         200},
        {"rate 0, previous balance, side D",
         1,
         1,
         {op("4428", "P", "D")},
         {{"4428", "2024-01-15", 100, 0}, {"4428", "2024-02-20", 0, 300}},
         -200,
         -200},
        // The previous period's VAT accounts, read by an operand under or above them, are
        // placed by their notes as the current period's.
        {"a credit note of the previous period nets its VAT off the collected",
         1,
         1,
         {op("4427", "P", "C")},
         {{"4427", "2024-01-05", 0, 190},
          {"707", "2024-02-20", 200, 0, "Retur marfa", "FS1", 2},
          {"4427", "2024-02-20", 38, 0, "Retur marfa", "FS1", 2},
          {"4111", "2024-02-20", 0, 238, "Retur marfa", "FS1", 2},
          {"4427", "2024-02-29", 152, 0, "Inchidere TVA", "NC 3", 3},
          {"4423", "2024-02-29", 0, 152, "Inchidere TVA", "NC 3", 3}},
         800,
         152},
        {"and read by an operand above it",
         1,
         1,
         {op("442", "P", "C")},
         {{"4427", "2024-01-05", 0, 190},
          {"707", "2024-02-20", 200, 0, "Retur marfa", "FS1", 2},
          {"4427", "2024-02-20", 38, 0, "Retur marfa", "FS1", 2},
          {"4111", "2024-02-20", 0, 238, "Retur marfa", "FS1", 2}},
         800,
         152},
        {"previous balance of -1 is an amount",
         1,
         1,
         {op("4428", "P", "D")},
         {{"4428", "2024-02-20", 0, 1}},
         -1,
         -1},
        {"rate 9, base unrounded",
         1,
         1,
         {op("4427.9", "C", "C")},
         {{"4427.9", "2024-03-10", 0, 100}},
         100.0 / 9 * 100,
         100},
        {"every operand, \"-\" subtracting",
         1,
         1,
         {op("4427", "C", "C"), {"4426", "-", "C", "D"}},
         {{"4427", "2024-03-10", 0, 1900}, {"4426", "2024-03-10", 950, 0, "", "F2", 2}},
         10000 - 5000,
         1900 - 950},
        {"first operand without account",
         1,
         1,
         {op("", "C", "C"), op("4427", "C", "C")},
         {{"4427", "2024-03-10", 0, 1900}},
         0,
         0},
        {"neither period", 1, 1, {op("4427", "X", "C")}, {{"4427", "2024-03-10", 0, 1900}}, 0, 0},
        {"VAT does not apply: the turnover as the amount",
         1,
         0,
         {op("4427", "C", "C")},
         {{"4427", "2024-03-10", 0, 1900}},
         1900,
         -1},
        {"VAT does not apply: the previous balance as the amount",
         1,
         0,
         {op("4428", "P", "C")},
         {{"4428", "2024-01-15", 100, 0}, {"4428", "2024-02-20", 0, 300}},
         -200,
         -1},
        {"amount does not apply",
         0,
         1,
         {op("4427", "C", "C")},
         {{"4427", "2024-03-10", 0, 1900}},
         -1,
         1900},
        {"neither applies", 0, 0, {op("707", "C", "C")}, {{"707", "2024-03-10", 0, 5}}, -1, -1},
        {"an empty flag applies",
         Variant::null(),
         Variant::null(),
         {op("4427", "C", "C")},
         {{"4427", "2024-03-10", 0, 1900}},
         10000,
         1900},
        {"no lines", 1, 1, {op("4427", "C", "C")}, {}, 0, 0},
        {"quarterly",
         1,
         1,
         {op("4427", "C", "C")},
         {{"4427", "2023-12-31", 0, 1000},
          {"4427", "2024-01-02", 0, 190},
          {"4427", "2024-02-02", 0, 190},
          {"4427", "2024-03-02", 0, 190}},
         3000,
         570,
         true},
    };
    for (const CazDetaliu& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        // A new company for each case, so that no lines or rows of one case reach the sums of the
        // next.
        ReturnCompany f;
        f.faraMacheta();
        // The row number is arbitrary for the calculation of a detail row, but the cells below are
        // read back by the same 6.
        f.rand(6, QStringLiteral("D"), caz.valAcc, caz.tvaAcc, caz.operanzi);
        for (const LinieDecont& l : caz.linii)
            f.linie(QString::fromUtf8(l.cont), QString::fromUtf8(l.data), l.debit, l.credit,
                    QString::fromUtf8(l.expl), Variant::null(), QString::fromUtf8(l.doc), l.ndi);

        // The month is fixed at March 2024, which the dates of all the cases rely on; only the
        // quarterly flag and the chart vary.
        const d::RezultatDecont r = d::calculeazaDecont(
            f.db, ReturnCompany::cerere(3, 2024, caz.trimestrial, QStringLiteral("100"),
                                        caz.tipPlanConturi));
        // Not an ASSERT: after a failed run the cells are still compared and the remaining cases
        // still run.
        EXPECT_FALSE(r.eroareRulare || r.eroareCalcul || r.actualizare.eroare);
        // Compared without rounding, because the base is stored unrounded: 100 at 9 gives 1111.11
        // and so on. The expected value repeats the same division, and EXPECT_DOUBLE_EQ allows for
        // the last bits.
        EXPECT_DOUBLE_EQ(f.celula(6, QStringLiteral("VAL")).toDouble(), caz.val);
        // A -1 here is not proof that the cell does not apply: a credit of 1 on 4428 in the
        // previous period gives a genuine -1 in both cells, with both flags at 1.
        EXPECT_DOUBLE_EQ(f.celula(6, QStringLiteral("TVA")).toDouble(), caz.tva);
        // The run must leave the flags as they were stored; in particular a Null flag counts as
        // applying but is not replaced by 1.
        EXPECT_EQ(f.celula(6, QStringLiteral("Val_Acc")), caz.valAcc);
        EXPECT_EQ(f.celula(6, QStringLiteral("TVA_Acc")), caz.tvaAcc);
    }
}

// A detail row whose VAT does not apply reads no rate: without the rates its amount is still the
// turnover.
TEST(ReturnFirstPass, NoRateWhenTheVatDoesNotApply) {
    ReturnCompany f;
    f.faraMacheta();
    f.rand(6, QStringLiteral("D"), 1, 0, {op("4427", "C", "C")});
    f.linie(QStringLiteral("4427"), QStringLiteral("2024-03-10"), 0, 1900);
    // With the table gone, a query for the rate has nothing to read from, so the run can succeed
    // only if it does not ask for one.
    f.db.execute(QStringLiteral("DROP TABLE vu_COTE"));

    const d::RezultatDecont r = d::calculeazaDecont(f.db, ReturnCompany::cerere(3, 2024, false));
    EXPECT_FALSE(r.eroareRulare || r.eroareCalcul || r.actualizare.eroare);
    // The credit turnover as it stands. Were the VAT to apply, the same line would give a base of
    // 10000.
    EXPECT_EQ(f.celula(6, QStringLiteral("VAL")).toDouble(), 1900);
    EXPECT_EQ(f.celula(6, QStringLiteral("TVA")).toDouble(), -1);
}

// An account of several rates (4427 at 19 % and at a later 21 %) reads each line at the rate its
// COTATVA names, else at the lowest COD's, its analytics without a rate of their own alike; each
// rate nets its own credit notes.
TEST(ReturnFirstPass, EachLineAtTheRateItCarries) {
    ReturnCompany f;
    f.faraMacheta();
    // The 21 % goes in under a higher COD than the 19 %, which therefore stays the rate for lines
    // that name none, or one the account lacks.
    f.db.execute(
        QStringLiteral("INSERT INTO vu_COTE (COD, CONT, PROCENT) VALUES (14, '4427', 21)"));
    f.rand(6, QStringLiteral("D"), 1, 1, {op("4427", "C", "C")});
    // Note 2 is a credit note, typed with debit and credit exchanged.
    const struct {
        const char* cont;
        double debit;
        double credit;
        Variant cota;
        int ndi;
    } linii[] = {{"4427", 0, 190, 19, 1},   {"4427", 0, 210, 21, 1},
                 {"4427", 42, 0, 21, 2},    {"4111", 0, 42, Variant::null(), 2},
                 {"4427.01", 0, 21, 21, 1}, {"4427", 0, 19, Variant::null(), 1},
                 {"4427", 0, 95, 5, 1}};
    // The note number has to be passed on: the 4427 debit of 42 is recognised as a credit note by
    // the 4111 line beside it in note 2.
    for (const auto& l : linii)
        f.linie(QString::fromUtf8(l.cont), QStringLiteral("2024-03-10"), l.debit, l.credit, {},
                l.cota, QStringLiteral("F1"), l.ndi);

    ASSERT_FALSE(d::calculeazaDecont(f.db, ReturnCompany::cerere()).eroareCalcul);
    // The terms are 190 at 19; 210 - 42 = 168 at 21; 21 from 4427.01, which uses the 21 % of the
    // account above it; then 19 and 95, both at the fallback 19.
    EXPECT_DOUBLE_EQ(f.celula(6, QStringLiteral("TVA")).toDouble(), 190 + 168 + 21 + 19 + 95);
    // Each term is divided by its own rate: 168 at 21 gives 800. Had the credit note been netted
    // at 19 instead, the VAT total would be unchanged and only this base would show it.
    EXPECT_DOUBLE_EQ(f.celula(6, QStringLiteral("VAL")).toDouble(), 1000 + 800 + 100 + 100 + 500);
}

// On an account of two rates (19 % under the lower COD, 21 %), a credit note typed with debit
// and credit exchanged whose VAT line names neither rate is taken at the rate its VAT gives on
// its base, the note's lines of the VAT line's TVA_LINREF outside classes 4 and 5, as the VAT
// journals show that base (ReturnReconciliation), else the note's base lines tied to no VAT line
// against its VAT lines tied to no base; without a base, or at a rate the account lacks, at the
// first.
TEST(ReturnFirstPass, ACreditNoteWithoutItsRateIsTakenAtTheRateOfItsBase) {
    // A line with the two fields the rate is found from. A cota of Null or 0 names no rate here,
    // and linRef is the group that ties a VAT line to its base.
    struct Linie {
        const char* cont;
        double debit;
        double credit;
        Variant cota;
        Variant linRef;
    };
    const struct {
        const char* nume;
        Operand operand;
        std::vector<Linie> document;  // note 1, at 21 %
        // In the first case the 707 line of 200 and the 4427 line of 42 share group 1, and 42 /
        // 200 gives 21 %. Typed line by line they fall in groups 2 and 1, so the untied base is
        // set against the untied VAT, with the same result. A base of 100 would give 42 %, which
        // the account lacks, so the 19 % is used.
        std::vector<Linie> storno;    // note 2
        // The cell that tells the rates apart. Note 1 has a base of 588 / 21 * 100 = 2800; the
        // credit note takes off 200 when read at 21, leaving 2600, but 42 / 19 * 100, about
        // 221.05, when read at 19.
        double val;
        // The same at either rate, 588 - 42 = 546 for the sales, so it shows only that the credit
        // note was netted.
        double tva;
    } cazuri[] = {
        {"a sale's, its VAT line at 0, as the voucher posts an empty rate",
         op("4427", "C", "C"),
         {{"4427", 0, 588, 21, 1}},
         {{"707", 200, 0, 0, 1}, {"4427", 42, 0, 0, 1}, {"4111", 0, 242, 0, Variant::null()}},
         2600,
         546},
        {"a purchase's",
         op("4426", "C", "D"),
         {{"4426", 210, 0, 21, 1}},
         {{"401", 121, 0, Variant::null(), Variant::null()},
          {"6022", 0, 100, Variant::null(), 1},
          {"4426", 0, 21, Variant::null(), 1}},
         900,
         189},
        {"a base at no rate of the account",
         op("4427", "C", "C"),
         {{"4427", 0, 588, 21, 1}},
         {{"707", 100, 0, Variant::null(), 1},
          {"4427", 42, 0, Variant::null(), 1},
          {"4111", 0, 142, Variant::null(), Variant::null()}},
         2800 - 42.0 / 19 * 100,
         546},
        {"typed line by line, each line its own group: the note's untied base",
         op("4427", "C", "C"),
         {{"4427", 0, 588, 21, 1}},
         {{"707", 200, 0, Variant::null(), 2},
          {"4427", 42, 0, Variant::null(), 1},
          {"4111", 0, 242, Variant::null(), 3}},
         2600,
         546},
        {"no base in the note",
         op("4427", "C", "C"),
         {{"4427", 0, 588, 21, 1}},
         {{"4427", 42, 0, Variant::null(), 1}, {"4111", 0, 42, Variant::null(), Variant::null()}},
         2800 - 42.0 / 19 * 100,
         546},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        ReturnCompany f;
        f.faraMacheta();
        // Both accounts get the second rate in every case, as the operand may be the collected or
        // the deducted VAT.
        f.db.execute(QStringLiteral(
            "INSERT INTO vu_COTE (COD, CONT, PROCENT) VALUES (14, '4427', 21), (15, '4426', 21)"));
        f.rand(6, QStringLiteral("D"), 1, 1, {caz.operand});
        // The notes keep separate numbers and documents, so the credit note's rate can come only
        // from its own lines, not from the 21 that note 1 names.
        for (const auto& [ndi, linii] : {std::pair{1, caz.document}, std::pair{2, caz.storno}})
            for (const Linie& l : linii)
                f.linie(QString::fromUtf8(l.cont), QStringLiteral("2024-03-10"), l.debit, l.credit,
                        {}, l.cota, QStringLiteral("F%1").arg(ndi), ndi, l.linRef);

        // Stops the whole test, later cases included, because after a failed calculation the cells
        // would say nothing about the rate.
        ASSERT_FALSE(d::calculeazaDecont(f.db, ReturnCompany::cerere()).eroareCalcul);
        EXPECT_DOUBLE_EQ(f.celula(6, QStringLiteral("VAL")).toDouble(), caz.val);
        EXPECT_DOUBLE_EQ(f.celula(6, QStringLiteral("TVA")).toDouble(), caz.tva);
    }
}

// Each account is read once, by the operand closest to it over the same period and side,
// whichever row names it; another period or side leaves it to the wider operand.
TEST(ReturnFirstPass, AnAnalyticIsReadByTheClosestOperand) {
    ReturnCompany f;
    f.faraMacheta();
    // The widest operand: it keeps whatever no closer operand over the current period and credit
    // side takes.
    f.rand(6, QStringLiteral("D"), 1, 1, {op("4427", "C", "C")});
    f.rand(7, QStringLiteral("D"), 1, 1, {op("4427.9", "C", "C")});
    // Closer to 4427.5 than row 6, but over the previous period, so it does not take the March
    // line.
    f.rand(8, QStringLiteral("D"), 1, 1, {op("4427.5", "P", "C")});
    // Same period and side as row 6 and closer to 4427.5, yet neither of its cells applies, so it
    // must not claim the account; otherwise the 50 would appear in no row.
    f.rand(9, QStringLiteral("D"), 0, 0, {op("4427.5", "C", "C")});
    f.linie(QStringLiteral("4427.19"), QStringLiteral("2024-03-05"), 0, 190);
    f.linie(QStringLiteral("4427.9"), QStringLiteral("2024-03-05"), 0, 90);
    f.linie(QStringLiteral("4427.9.1"), QStringLiteral("2024-03-05"), 0, 9);
    f.linie(QStringLiteral("4427.5"), QStringLiteral("2024-03-05"), 0, 50);

    ASSERT_FALSE(d::calculeazaDecont(f.db, ReturnCompany::cerere()).eroareCalcul);
    // The 190 of 4427.19, plus the 50 of 4427.5 that rows 8 and 9 leave here. The 99 of 4427.9 and
    // its analytic is missing because row 7 takes it; counting it here too would declare it twice.
    EXPECT_DOUBLE_EQ(f.celula(6, QStringLiteral("TVA")).toDouble(), 190 + 50);
    // Each account keeps its own rate under the wider operand: 190 at 19 and 50 at 5 both give
    // 1000.
    EXPECT_DOUBLE_EQ(f.celula(6, QStringLiteral("VAL")).toDouble(), 1000 + 1000);
    EXPECT_DOUBLE_EQ(f.celula(7, QStringLiteral("TVA")).toDouble(), 99);
    EXPECT_DOUBLE_EQ(f.celula(7, QStringLiteral("VAL")).toDouble(), 1100);
}

// A row of no known kind adds and subtracts its operands' rows up to the first empty operand;
// a missing row, a sign other than "+" and "-" and a cell that does not apply count 0.
TEST(ReturnFirstPass, OtherRowsSumTheirOperandsUpToAnEmptyOne) {
    ReturnCompany f;
    f.faraMacheta();
    // Gives the sum an amount of 1000 and a VAT of 190.
    f.rand(3, QStringLiteral("D"), 1, 1, {op("4427", "C", "C")});
    // Account 707 has no rate, so this row brings 400 to the amount and 0 to the VAT.
    f.rand(4, QStringLiteral("D"), 1, 1, {op("707", "C", "D")});
    // Its VAT cell does not apply and holds -1, which the sum must take as 0: added as it stands,
    // it would turn the 190 of row 38 into 189.
    f.rand(7, QStringLiteral("D"), 1, 0);
    // The empty kind makes this a row of sums, whose operands are row numbers rather than
    // accounts. One given by its number alone adds. Row 3 stands again after the empty operand to
    // show that reading stops there.
    f.rand(38, QString(), 1, 1,
           {{QStringLiteral("3")},
            {QStringLiteral("4"), QStringLiteral("-")},
            {QStringLiteral("99")},
            {QStringLiteral("7")},
            {QStringLiteral("3"), QStringLiteral("?")},
            {QString()},
            {QStringLiteral("3")}});
    f.linie(QStringLiteral("4427"), QStringLiteral("2024-03-10"), 0, 190);
    f.linie(QStringLiteral("707"), QStringLiteral("2024-03-10"), 400, 0);

    EXPECT_FALSE(d::calculeazaDecont(f.db, ReturnCompany::cerere()).eroareCalcul);
    // Row 3 less row 4; row 99, row 7 and the operand with "?" add nothing. Had reading gone on
    // past the empty operand, row 3 would count twice, giving 1600 here and 380 for the VAT.
    EXPECT_DOUBLE_EQ(f.celula(38, QStringLiteral("VAL")).toDouble(), 1000 - 400);
    EXPECT_DOUBLE_EQ(f.celula(38, QStringLiteral("TVA")).toDouble(), 190);
}
