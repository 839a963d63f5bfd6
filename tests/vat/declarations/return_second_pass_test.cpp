#include <gtest/gtest.h>

#include "platform/Error.h"
#include "vat/declarations/ReturnFixture.h"
#include "vat/declarations/ReturnRun.h"

using return_test::Operand;
using return_test::ReturnCompany;
using return_test::Variant;
namespace d = vat::declarations;

namespace {

struct CazTotal {
    const char* nume;
    std::vector<Operand> operanzi;
    Variant val4;  // both cells of row 4; row 3 holds 500
    Variant flag4;
    double total;
};

Operand op(const char* numar, const char* semn = "+") {
    return {QString::fromUtf8(numar), QString::fromUtf8(semn)};
}

// The template's layout computed for "ana" over an empty March, then its detail cells set.
struct Macheta {
    Macheta() { EXPECT_FALSE(d::calculeazaDecont(f.db, ReturnCompany::cerere()).eroareCalcul); }
    void tva(int nrow, double valoare) { f.seteaza(nrow, QStringLiteral("TVA"), valoare); }
    double tva(int nrow) { return f.celula(nrow, QStringLiteral("TVA")).toDouble(); }
    d::RezultatActualizare actualizeaza(const QString& prorata = QStringLiteral("100")) {
        return d::actualizeazaDecont(f.db, QStringLiteral("ana"), prorata);
    }
    ReturnCompany f;
};

}  // namespace

// A total row 38 over rows 3 and 4, in both columns.
TEST(ReturnSecondPass, GenericTotalAddsEveryFlagOneCellWhateverItsSign) {
    const CazTotal cazuri[] = {
        {"+3 -4", {op("3"), op("4", "-")}, 200, 1, 300},
        {"a negative amount is subtracted", {op("3"), op("4", "-")}, -50, 1, 550},
        {"-1 with flag 1 is an amount", {op("3"), op("4")}, -1, 1, 499},
        {"a cell that does not apply", {op("3"), op("4", "-")}, -1, 0, 500},
        {"a Null cell counts 0", {op("3"), op("4", "-")}, Variant::null(), 1, 500},
        {"an empty sign adds", {op("3"), op("4", "")}, 200, 1, 700},
        {"another sign is ignored", {op("3"), op("4", "*")}, 200, 1, 500},
        {"empty and missing operands skipped", {op(""), op("99", "-"), op("3")}, 200, 1, 500},
    };
    for (const CazTotal& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        ReturnCompany f;
        f.faraMacheta();
        f.rand(3, QStringLiteral("D"));
        f.rand(4, QStringLiteral("D"));
        f.rand(38, QStringLiteral("T"), 0, 1, caz.operanzi);
        ASSERT_FALSE(d::calculeazaDecont(f.db, ReturnCompany::cerere()).eroareCalcul);
        for (const char* coloana : {"VAL", "TVA"}) {
            f.seteaza(3, QString::fromUtf8(coloana), 500);
            f.seteaza(4, QString::fromUtf8(coloana), caz.val4);
        }
        f.seteaza(4, QStringLiteral("Val_Acc"), caz.flag4);
        f.seteaza(4, QStringLiteral("TVA_Acc"), caz.flag4);

        const d::RezultatActualizare r =
            d::actualizeazaDecont(f.db, QStringLiteral("ana"), QStringLiteral("100"));
        EXPECT_FALSE(r.eroare || r.faraRanduri);
        // Row 38's own amount flag is 0: a total row takes its sum all the same.
        EXPECT_DOUBLE_EQ(f.celula(38, QStringLiteral("VAL")).toDouble(), caz.total);
        EXPECT_DOUBLE_EQ(f.celula(38, QStringLiteral("TVA")).toDouble(), caz.total);
    }
}

// The fixed rows of the template's layout from the VAT collected (row 6), deducted (row 18) and
// carried from the previous return (rows 32, 34).
TEST(ReturnSecondPass, FixedRowsFromTheCollectedAndDeductedVat) {
    struct Caz {
        const char* nume;
        double tva6, tva18, tva32, tva34;
        const char* prorata;
        double tva25, tva29, tva30, tva31, tva33, tva35, tva36, tva37;
    };
    const Caz cazuri[] = {
        {"deducted exceeds collected", 1000, 1500, 0, 70, "100", 1500, 1500, 500, 0, 0, 570, 570,
         0},
        {"collected exceeds deducted", 1000, 800, 0, 70, "100", 800, 800, 0, 200, 200, 70, 0, 130},
        {"equal", 1000, 1000, 0, 0, "100", 1000, 1000, 0, 0, 0, 0, 0, 0},
        {"pro rata 80", 0, 1000, 30, 0, "80", 800, 800, 800, 0, 30, 800, 770, 0},
        {"pro rata with decimals", 0, 1000, 0, 0, "50,5", 505, 505, 505, 0, 0, 505, 505, 0},
    };
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        Macheta m;
        m.tva(6, caz.tva6);
        m.tva(18, caz.tva18);
        m.tva(32, caz.tva32);
        m.tva(34, caz.tva34);
        const d::RezultatActualizare r = m.actualizeaza(QString::fromUtf8(caz.prorata));
        EXPECT_FALSE(r.eroare || r.faraRanduri);
        EXPECT_DOUBLE_EQ(m.tva(12), caz.tva6);
        EXPECT_DOUBLE_EQ(m.tva(24), caz.tva18);
        const std::pair<int, double> randuri[] = {{25, caz.tva25}, {29, caz.tva29}, {30, caz.tva30},
                                                  {31, caz.tva31}, {33, caz.tva33}, {35, caz.tva35},
                                                  {36, caz.tva36}, {37, caz.tva37}};
        for (const auto& [nrow, tva] : randuri) EXPECT_DOUBLE_EQ(m.tva(nrow), tva) << nrow;
    }
}

// Row 29 not a total: its rule does not run, rows 25 and 29 to 31 keep what they hold and row
// 35 adds nothing for row 30.
TEST(ReturnSecondPass, WithoutTotalRow29Rows25To31StayAsTheyAre) {
    Macheta m;
    m.f.db.execute(QStringLiteral("UPDATE VU_TROW SET TROW = 'D' WHERE NROW = 29"));
    m.tva(6, 1000);
    m.tva(18, 3000);
    for (const int nrow : {25, 29, 30, 31}) m.tva(nrow, nrow);
    m.tva(34, 70);
    EXPECT_FALSE(m.actualizeaza().eroare);
    for (const int nrow : {25, 29, 30, 31}) EXPECT_DOUBLE_EQ(m.tva(nrow), nrow);
    EXPECT_DOUBLE_EQ(m.tva(35), 70);
}

// Whatever the layout's flags, a pass marks the amount of rows 17 and 25 to 37 (the balances
// carry VAT alone) and the VAT of rows 1, 2, 8, 9 and 20 as not applying, and those cells only.
TEST(ReturnSecondPass, MarksTheCellsThatDoNotApplyOnTheForm) {
    Macheta m;
    m.f.db.execute(QStringLiteral("UPDATE VU_TROW SET VAL_ACC = 1, TVA_ACC = 1"));
    ASSERT_FALSE(d::calculeazaDecont(m.f.db, ReturnCompany::cerere()).eroareCalcul);
    const auto marcate = [&](const char* valoare, const char* flag) {
        return m.f.db
            .scalar(QStringLiteral("SELECT group_concat(NRow, ' ') FROM (SELECT NRow FROM VU_LTVA "
                                   "WHERE USERNAME = 'ana' AND %1 = -1 AND %2 = 0 ORDER BY NRow)")
                        .arg(QString::fromUtf8(valoare), QString::fromUtf8(flag)))
            .toText();
    };
    EXPECT_EQ(marcate("VAL", "Val_Acc"),
              QStringLiteral("17 25 26 27 28 29 30 31 32 33 34 35 36 37"));
    EXPECT_EQ(marcate("TVA", "TVA_Acc"), QStringLiteral("1 2 8 9 20"));
}

// A correction typed into a detail row flows into its totals, one typed into a total row is
// recomputed, and an emptied cell counts 0 in the totals and the rules alike.
TEST(ReturnSecondPass, CorrectionsOfDetailRowsFlowIntoTheTotals) {
    Macheta m;
    m.tva(6, 1000);
    m.tva(7, 90);
    m.tva(10, 5);
    m.f.seteaza(11, QStringLiteral("TVA"), Variant::null());
    m.f.seteaza(3, QStringLiteral("VAL"), Variant::null());
    m.f.seteaza(4, QStringLiteral("VAL"), 60);
    EXPECT_FALSE(m.actualizeaza().eroare);
    EXPECT_DOUBLE_EQ(m.f.celula(5, QStringLiteral("VAL")).toDouble(), 60);
    EXPECT_DOUBLE_EQ(m.tva(10), 1090);
    EXPECT_DOUBLE_EQ(m.tva(12), 1090);
    EXPECT_DOUBLE_EQ(m.tva(37), 1090);
}

TEST(ReturnSecondPass, AUserWithoutRowsGetsTheMessageAndNothingIsWritten) {
    Macheta m;
    const d::RezultatActualizare r =
        d::actualizeazaDecont(m.f.db, QStringLiteral("dan"), QStringLiteral("100"));
    EXPECT_TRUE(r.faraRanduri);
    EXPECT_FALSE(r.eroare);
    EXPECT_EQ(d::kFaraRanduri, QStringLiteral("Nu exista date in VU_LTVA"));
    EXPECT_EQ(m.f.db.scalar(QStringLiteral("SELECT COUNT(*) FROM VU_LTVA WHERE USERNAME <> 'ana'"))
                  .toInt(),
              0);
}

// A rule naming a row the user does not have stops the pass there: the totals written before it
// stay, the rest and the marking are not done; the window shows the standard report.
TEST(ReturnSecondPass, ARuleMissingItsRowStopsThePassKeepingWhatItWrote) {
    Macheta m;
    m.f.db.execute(QStringLiteral("UPDATE VU_TROW SET TVA_ACC = 1 WHERE NROW = 20"));
    m.f.db.execute(QStringLiteral("DELETE FROM VU_TROW WHERE NROW = 3"));
    ASSERT_FALSE(d::calculeazaDecont(m.f.db, ReturnCompany::cerere()).eroareCalcul);
    m.f.db.execute(QStringLiteral("DELETE FROM VU_LTVA WHERE NRow = 3"));
    m.tva(4, 40);
    m.tva(20, 7);

    const d::RezultatActualizare r = m.actualizeaza();
    ASSERT_TRUE(r.eroare);
    EXPECT_EQ(platform::standardErrorReport(*r.eroare, QStringLiteral("UpdateC_lstDecontTVA"),
                                            platform::ObjectKind::Form,
                                            QStringLiteral("frmRapDeclarTVAListare")),
              QStringLiteral("Eroare 3021 - Either BOF or EOF is True, or the current record has "
                             "been deleted. Requested operation requires a current record. in "
                             "procedura UpdateC_lstDecontTVA din Form frmRapDeclarTVAListare "
                             "Linia: 0"));
    EXPECT_DOUBLE_EQ(m.tva(5), 40);  // the generic total, before the rule
    EXPECT_DOUBLE_EQ(m.tva(20), 7);  // not marked
    EXPECT_EQ(m.f.celula(20, QStringLiteral("TVA_Acc")).toInt(), 1);
}
