#include <gtest/gtest.h>

#include "vat/declarations/ReturnFixture.h"
#include "vat/declarations/ReturnRun.h"

using return_test::Operand;
using return_test::ReturnCompany;
namespace d = vat::declarations;

namespace {

// "ana"'s return of March on the template's layout, VAT of 1900 collected at 19, then her
// correction of row 6.
struct Calculat {
    Calculat() {
        f.linie(QStringLiteral("4427"), QStringLiteral("2024-03-10"), 0, 1900);
        EXPECT_FALSE(d::calculeazaDecont(f.db, ReturnCompany::cerere()).eroareCalcul);
        f.seteaza(6, QStringLiteral("TVA"), 2000);
    }
    double tva(int nrow, const QString& user = QStringLiteral("ana")) {
        return f.celula(nrow, QStringLiteral("TVA"), user).toDouble();
    }
    int randuri(const QString& user = QStringLiteral("ana")) {
        return f.db
            .scalar(QStringLiteral("SELECT COUNT(*) FROM VU_LTVA WHERE USERNAME = ?"), {user})
            .toInt();
    }
    ReturnCompany f;
};

}  // namespace

TEST(ReturnRun, ComputesTheTemplatesLayoutForTheUserAlone) {
    Calculat c;
    EXPECT_EQ(c.randuri(), 37);
    EXPECT_DOUBLE_EQ(c.f.celula(6, QStringLiteral("VAL")).toDouble(), 10000);
    EXPECT_DOUBLE_EQ(c.tva(31), 1900);  // the payable VAT, from the second pass

    // Another user's run leaves "ana"'s rows; her own, under any letter case, replaces them.
    EXPECT_FALSE(d::calculeazaDecont(c.f.db, {QStringLiteral("dan"), 2, 2024, false,
                                              QStringLiteral("100"), QDate(2024, 1, 1)})
                     .eroareCalcul);
    EXPECT_EQ(c.randuri(QStringLiteral("dan")), 37);
    EXPECT_DOUBLE_EQ(c.tva(6, QStringLiteral("dan")), 0);
    EXPECT_DOUBLE_EQ(c.tva(6), 2000);
    d::CerereDecont ana = ReturnCompany::cerere();
    ana.utilizator = QStringLiteral("ANA");
    EXPECT_FALSE(d::calculeazaDecont(c.f.db, ana).eroareCalcul);
    EXPECT_EQ(c.randuri(), 37);
    EXPECT_DOUBLE_EQ(c.tva(6), 1900);
}

// An empty layout is refused before anything is deleted.
TEST(ReturnRun, AnEmptyLayoutKeepsTheEarlierRows) {
    Calculat c;
    c.f.faraMacheta();
    const d::RezultatDecont r = d::calculeazaDecont(c.f.db, ReturnCompany::cerere());
    EXPECT_TRUE(r.faraMacheta);
    EXPECT_FALSE(r.numaratoare());
    EXPECT_EQ(d::kFaraMacheta, QStringLiteral("Rog Configurati tabelele de TVA"));
    EXPECT_EQ(c.randuri(), 37);
    EXPECT_DOUBLE_EQ(c.tva(6), 2000);
}

// The copy failing halfway: the transaction is undone, the earlier rows and their corrections
// stay, and no countdown follows.
TEST(ReturnRun, AFailingCopyKeepsTheEarlierRowsAndCorrections) {
    Calculat c;
    c.f.db.execute(
        QStringLiteral("CREATE TEMP TRIGGER esec BEFORE INSERT ON main.VU_LTVA WHEN "
                       "NEW.NRow = 20 BEGIN SELECT RAISE(ABORT, 'disc plin'); END"));
    const d::RezultatDecont r = d::calculeazaDecont(c.f.db, ReturnCompany::cerere());
    ASSERT_TRUE(r.eroareRulare);
    EXPECT_EQ(r.eroareRulare->description(), QStringLiteral("disc plin"));
    EXPECT_FALSE(r.numaratoare());
    EXPECT_EQ(c.randuri(), 37);
    EXPECT_DOUBLE_EQ(c.tva(6), 2000);
}

// The first pass stops on a row whose operand is no number: the rows before it are computed,
// those after it keep the copied values, and the second pass runs; all of it is kept.
TEST(ReturnRun, AFirstPassStoppingOnARowKeepsItsPartialWritesAndRunsTheSecond) {
    ReturnCompany f;
    f.rand(38, QStringLiteral("X"), 1, 1, {{QStringLiteral("4427A")}});
    f.rand(39, QStringLiteral("D"), 1, 1, {{QStringLiteral("4427")}});
    f.linie(QStringLiteral("4427"), QStringLiteral("2024-03-10"), 0, 1900);

    const d::RezultatDecont r = d::calculeazaDecont(f.db, ReturnCompany::cerere());
    ASSERT_TRUE(r.eroareCalcul);
    EXPECT_EQ(r.eroareCalcul->number(), 13);
    EXPECT_FALSE(r.actualizare.eroare);
    EXPECT_TRUE(r.numaratoare());
    EXPECT_DOUBLE_EQ(f.celula(6, QStringLiteral("TVA")).toDouble(), 1900);
    EXPECT_DOUBLE_EQ(f.celula(39, QStringLiteral("TVA")).toDouble(), 0);
    EXPECT_DOUBLE_EQ(f.celula(31, QStringLiteral("TVA")).toDouble(), 1900);
}

// A pro rata that is no number is refused before anything is deleted: the rows of the last
// computation and their corrections stay, and no countdown follows.
TEST(ReturnRun, AProRataThatIsNoNumberIsRefusedBeforeTheRowsAreReplaced) {
    ReturnCompany f;
    f.linie(QStringLiteral("4427"), QStringLiteral("2024-03-10"), 0, 1900);
    ASSERT_FALSE(d::calculeazaDecont(f.db, ReturnCompany::cerere()).eroareCalcul);
    f.seteaza(11, QStringLiteral("TVA"), 55.5);
    for (const char* prorata : {"8O", "", "80%"}) {
        SCOPED_TRACE(prorata);
        const d::RezultatDecont r = d::calculeazaDecont(
            f.db, ReturnCompany::cerere(3, 2024, false, QString::fromUtf8(prorata)));
        EXPECT_TRUE(r.prorataNenumerica);
        EXPECT_FALSE(r.eroareRulare || r.eroareCalcul || r.actualizare.eroare || r.faraMacheta);
        EXPECT_FALSE(r.numaratoare());
        EXPECT_DOUBLE_EQ(f.celula(6, QStringLiteral("TVA")).toDouble(), 1900);
        EXPECT_DOUBLE_EQ(f.celula(11, QStringLiteral("TVA")).toDouble(), 55.5);
    }
}

// June on the template's layout and rates: a sale and a purchase at both rates, a credit note
// typed with debit and credit exchanged and a regularisation from collected VAT to VAT not yet
// due. The month's VAT closing, the program's note or one typed by hand under the accountant's
// own document and explanation (with a rounding line and VAT payable in whole lei), counts on
// neither side: every form gives the rows the month gives without it. The credit note and the
// regularisation come off the collected VAT.
TEST(ReturnRun, TheMonthsVatClosingInAnyFormLeavesTheReturnAsItIs) {
    struct Linie {
        const char* cont;
        double debit;
        double credit;
    };
    const auto inchidere = [](double plata) {
        return std::vector<Linie>{
            {"4427.21", 189, 0}, {"4427.11", 9.9, 0}, {"4426.21", 0, 105}, {"4423", 0, plata}};
    };
    std::vector<Linie> rotunjita = inchidere(94);
    rotunjita.push_back({"6588", 0.1, 0});
    const struct {
        const char* nume;
        const char* doc;
        const char* expl;
        std::vector<Linie> linii;
    } cazuri[] = {
        {"no closing yet", "", "", {}},
        {"the program's note", "NOTA T.V.A.", "INCHIDERE T.V.A", inchidere(93.9)},
        {"typed by hand", "NC 6", "Inchidere TVA iunie", inchidere(93.9)},
        {"typed by hand, rounded to whole lei", "nc 6", "INCHIDERE TVA IUNIE", rotunjita},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        ReturnCompany f;
        f.db.execute(QStringLiteral(
            "DELETE FROM vu_COTE; INSERT INTO vu_COTE (COD, CONT, PROCENT) VALUES (1, '4426.21', "
            "21), (2, '4427.21', 21), (3, '4426.11', 11), (4, '4427.11', 11)"));
        const auto nota = [&f](int ndi, const char* doc, const char* expl,
                               const std::vector<Linie>& linii) {
            for (const Linie& l : linii)
                f.linie(QString::fromUtf8(l.cont), QStringLiteral("2024-06-28"), l.debit, l.credit,
                        QString::fromUtf8(expl), return_test::Variant::null(),
                        QString::fromUtf8(doc), ndi);
        };
        nota(1, "FV1", "Vanzare",
             {{"4111", 1321, 0},
              {"707", 0, 1000},
              {"4427.21", 0, 210},
              {"707", 0, 100},
              {"4427.11", 0, 11}});
        nota(2, "FF1", "Achizitie", {{"6022", 500, 0}, {"4426.21", 105, 0}, {"401", 0, 605}});
        nota(3, "FS1", "Retur marfa", {{"707", 100, 0}, {"4427.21", 21, 0}, {"4111", 0, 121}});
        nota(4, "NC 4", "Regularizare", {{"4427.11", 1.1, 0}, {"4428", 0, 1.1}});
        nota(5, caz.doc, caz.expl, caz.linii);

        const d::RezultatDecont r = d::calculeazaDecont(f.db, ReturnCompany::cerere(6));
        ASSERT_FALSE(r.eroareCalcul || r.actualizare.eroare);
        const struct {
            int nrow;
            double val;
            double tva;
        } randuri[] = {{6, 900, 189}, {7, 90, 9.9}, {18, 500, 105}, {19, 0, 0}};
        for (const auto& rand : randuri) {
            SCOPED_TRACE(rand.nrow);
            EXPECT_NEAR(f.celula(rand.nrow, QStringLiteral("VAL")).toDouble(), rand.val, 1e-9);
            EXPECT_NEAR(f.celula(rand.nrow, QStringLiteral("TVA")).toDouble(), rand.tva, 1e-9);
        }
        EXPECT_NEAR(f.celula(12, QStringLiteral("TVA")).toDouble(), 198.9, 1e-9);
        EXPECT_NEAR(f.celula(29, QStringLiteral("TVA")).toDouble(), 105, 1e-9);
        EXPECT_NEAR(f.celula(31, QStringLiteral("TVA")).toDouble(), 93.9, 1e-9);
    }
}

namespace {

struct LinieIunie {
    const char* cont;
    double debit;
    double credit;
    int linRef = 0;
};

// June's return with VAT at 21 on 4426.21 and 4427.21, its notes typed line by line.
struct Iunie {
    Iunie() {
        f.db.execute(QStringLiteral(
            "DELETE FROM vu_COTE; INSERT INTO vu_COTE (COD, CONT, PROCENT) VALUES (1, '4426.21', "
            "21), (2, '4427.21', 21)"));
    }
    // `expl` the explanation of every line ("STORNO" on the program's reversal).
    void nota(int ndi, const std::vector<LinieIunie>& linii, const QString& expl = {}) {
        for (const LinieIunie& l : linii)
            f.linie(QString::fromUtf8(l.cont), QStringLiteral("2024-06-20"), l.debit, l.credit,
                    expl, return_test::Variant::null(), QStringLiteral("D%1").arg(ndi), ndi,
                    l.linRef ? return_test::Variant(l.linRef) : return_test::Variant::null());
    }
    void calculeaza() {
        const d::RezultatDecont r = d::calculeazaDecont(f.db, ReturnCompany::cerere(6));
        EXPECT_FALSE(r.eroareCalcul || r.actualizare.eroare);
    }
    double celula(int nrow, const char* coloana) {
        return f.celula(nrow, QString::fromLatin1(coloana)).toDouble();
    }
    ReturnCompany f;
};

}  // namespace

// VAT paid at customs (deductible VAT against 446 whatever the partner, or alone against a bank
// account) is an import's, row 21, its base from the note's base line tied to it or from the
// rate; a purchase paid by bank with its own base line, or owed to a supplier, is a purchase's,
// row 18. The payable does not change.
TEST(ReturnRun, VatPaidAtCustomsGoesToTheImportsRow) {
    const struct {
        const char* nume;
        std::vector<LinieIunie> linii;
        double val18, tva18, val21, tva21;
    } cazuri[] = {
        {"against 446", {{"4426.21", 210, 0}, {"446", 0, 210}}, 500, 105, 1000, 210},
        {"paid from the bank", {{"4426.21", 210, 0}, {"5121", 0, 210}}, 500, 105, 1000, 210},
        {"against 446 with its base line",
         {{"371", 1002, 0, 1}, {"4426.21", 210, 0, 1}, {"446", 0, 210}, {"401", 0, 1002}},
         500,
         105,
         1002,
         210},
        {"typed with its supplier",
         {{"371", 2000, 0}, {"401", 0, 2000}, {"4426.21", 420, 0}, {"446", 0, 420}},
         500,
         105,
         2000,
         420},
        {"a purchase paid by bank",
         {{"6022", 100, 0}, {"4426.21", 21, 0}, {"5121", 0, 121}},
         600,
         126,
         0,
         0},
        {"a purchase paid in cash",
         {{"6028", 200, 0}, {"4426.21", 42, 0}, {"5311", 0, 242}},
         700,
         147,
         0,
         0},
        {"owed to a supplier", {{"4426.21", 210, 0}, {"401", 0, 210}}, 1500, 315, 0, 0},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        Iunie f;
        f.nota(1, {{"6022", 500, 0}, {"4426.21", 105, 0}, {"401", 0, 605}});
        f.nota(2, caz.linii);

        f.calculeaza();
        EXPECT_NEAR(f.celula(18, "VAL"), caz.val18, 1e-9);
        EXPECT_NEAR(f.celula(18, "TVA"), caz.tva18, 1e-9);
        EXPECT_NEAR(f.celula(21, "VAL"), caz.val21, 1e-9);
        EXPECT_NEAR(f.celula(21, "TVA"), caz.tva21, 1e-9);
        EXPECT_NEAR(f.celula(30, "TVA"), 105 + caz.tva18 - 105 + caz.tva21, 1e-9);
    }
}

// Deductible VAT made non-deductible in a note without a partner, into an expense, an asset or
// stock, goes to the regularisation row of deducted VAT (27); in an invoice's note it stays
// netted in row 18. A compensation of collected and deductible VAT, black or typed in red,
// settles one against the other as the VAT closing does: it counts nowhere. The payable is the
// accounts' either way.
TEST(ReturnRun, VatAdjustmentsTypedApartGoToTheRegularisationRows) {
    const struct {
        const char* nume;
        int ndi;  // the note the adjustment is typed in
        std::vector<LinieIunie> linii;
        double tva6, val11, tva11, tva18, tva27, tva31;
    } cazuri[] = {
        {"no adjustment", 3, {}, 210, 0, 0, 105, 0, 105},
        {"non-deductible VAT apart",
         3,
         {{"635", 21, 0}, {"4426.21", 0, 21}},
         210,
         0,
         0,
         105,
         -21,
         126},
        {"into an asset", 3, {{"2133", 21, 0}, {"4426.21", 0, 21}}, 210, 0, 0, 105, -21, 126},
        {"into stock", 3, {{"371", 21, 0}, {"4426.21", 0, 21}}, 210, 0, 0, 105, -21, 126},
        {"compensation", 3, {{"4427.21", 21, 0}, {"4426.21", 0, 21}}, 210, 0, 0, 105, 0, 105},
        {"compensation in red",
         3,
         {{"4426.21", -21, 0}, {"4427.21", 0, -21}},
         210,
         0,
         0,
         105,
         0,
         105},
        {"non-deductible VAT in the invoice's note",
         2,
         {{"635", 21, 0}, {"4426.21", 0, 21}},
         210,
         0,
         0,
         84,
         0,
         126},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        Iunie f;
        f.nota(1, {{"4111", 1210, 0}, {"707", 0, 1000}, {"4427.21", 0, 210}});
        f.nota(2, {{"6022", 500, 0}, {"4426.21", 105, 0}, {"401", 0, 605}});
        f.nota(caz.ndi, caz.linii);

        f.calculeaza();
        EXPECT_NEAR(f.celula(6, "TVA"), caz.tva6, 1e-9);
        EXPECT_NEAR(f.celula(11, "VAL"), caz.val11, 1e-9);
        EXPECT_NEAR(f.celula(11, "TVA"), caz.tva11, 1e-9);
        EXPECT_NEAR(f.celula(18, "TVA"), caz.tva18, 1e-9);
        EXPECT_NEAR(f.celula(27, "TVA"), caz.tva27, 1e-9);
        EXPECT_NEAR(f.celula(31, "TVA"), caz.tva31, 1e-9);
    }
}

// An adjustment typed apart and its reversal, black or red, the program's ("STORNO") or one typed
// by hand under another text, net to 0 in the adjustment rows and leave row 18 and the payable
// as they are without them; a compensation and its reversals count nowhere.
TEST(ReturnRun, AnAdjustmentsReversalNetsItInTheAdjustmentRows) {
    const struct {
        const char* nume;
        std::vector<LinieIunie> ajustare, negru,
            rosu;                    // the adjustment, its black, its red reversal
        double val11, tva11, tva27;  // of the adjustment alone
    } ajustari[] = {
        {"non-deductible VAT",
         {{"635", 21, 0}, {"4426.21", 0, 21}},
         {{"4426.21", 21, 0}, {"635", 0, 21}},
         {{"635", -21, 0}, {"4426.21", 0, -21}},
         0,
         0,
         -21},
        {"compensation",
         {{"4426.21", -21, 0}, {"4427.21", 0, -21}},
         {{"4426.21", 0, -21}, {"4427.21", -21, 0}},
         {{"4426.21", 21, 0}, {"4427.21", 0, 21}},
         0,
         0,
         0},
    };
    const struct {
        const char* nume;  // none: the adjustment alone
        bool rosu;
        const char* expl;
    } stornari[] = {{"", false, ""},
                    {"the program's black reversal", false, "STORNO"},
                    {"the program's red reversal", true, "STORNO"},
                    {"a black reversal by hand", false, "anulare regularizare"},
                    {"a red reversal by hand", true, "anulare regularizare"}};
    for (const auto& a : ajustari) {
        for (const auto& s : stornari) {
            SCOPED_TRACE(std::string(a.nume) + ", " + s.nume);
            const bool singura = *s.nume == 0;
            Iunie f;
            f.nota(1, {{"4111", 1210, 0}, {"707", 0, 1000}, {"4427.21", 0, 210}});
            f.nota(2, {{"6022", 500, 0}, {"4426.21", 105, 0}, {"401", 0, 605}});
            f.nota(3, a.ajustare);
            if (!singura) f.nota(4, s.rosu ? a.rosu : a.negru, QString::fromLatin1(s.expl));

            f.calculeaza();
            const double val11 = singura ? a.val11 : 0;
            const double tva11 = singura ? a.tva11 : 0;
            const double tva27 = singura ? a.tva27 : 0;
            EXPECT_NEAR(f.celula(6, "TVA"), 210, 1e-9);
            EXPECT_NEAR(f.celula(11, "VAL"), val11, 1e-9);
            EXPECT_NEAR(f.celula(11, "TVA"), tva11, 1e-9);
            EXPECT_NEAR(f.celula(18, "TVA"), 105, 1e-9);
            EXPECT_NEAR(f.celula(27, "TVA"), tva27, 1e-9);
            EXPECT_NEAR(f.celula(31, "TVA"), 105 + tva11 - tva27, 1e-9);
        }
    }
}

// VAT paid at customs and its red reversal, the program's ("STORNO") or one typed by hand under
// another text, leave the imports' row empty and row 18 and the payable as they are without them.
TEST(ReturnRun, ARedReversalOfAPaymentAtCustomsLeavesNoImport) {
    for (const char* expl : {"STORNO", "anulare vama"}) {
        SCOPED_TRACE(expl);
        Iunie f;
        f.nota(1, {{"6022", 500, 0}, {"4426.21", 105, 0}, {"401", 0, 605}});
        f.nota(2, {{"4426.21", 210, 0}, {"446", 0, 210}});
        f.nota(3, {{"4426.21", -210, 0}, {"446", 0, -210}}, QString::fromLatin1(expl));

        f.calculeaza();
        EXPECT_NEAR(f.celula(18, "VAL"), 500, 1e-9);
        EXPECT_NEAR(f.celula(18, "TVA"), 105, 1e-9);
        EXPECT_NEAR(f.celula(21, "VAL"), 0, 1e-9);
        EXPECT_NEAR(f.celula(21, "TVA"), 0, 1e-9);
        EXPECT_NEAR(f.celula(30, "TVA"), 105, 1e-9);
    }
}

// A month whose collected and deductible VAT are equal closes with no VAT payable: the program's
// note ("INCHIDERE T.V.A") and one typed by hand under another text, both of VAT accounts alone,
// give every row the month gives without a closing.
TEST(ReturnRun, AClosingWithNothingPayableLeavesTheReturnAsItIs) {
    const auto randuri = [](const char* expl) {
        Iunie f;
        f.nota(1, {{"4111", 1210, 0}, {"707", 0, 1000}, {"4427.21", 0, 210}});
        f.nota(2, {{"6022", 1000, 0}, {"4426.21", 210, 0}, {"401", 0, 1210}});
        if (expl) f.nota(3, {{"4427.21", 210, 0}, {"4426.21", 0, 210}}, QString::fromLatin1(expl));
        f.calculeaza();
        QStringList out;
        for (int nrow = 1; nrow <= 45; ++nrow)
            for (const QString& coloana : {QStringLiteral("VAL"), QStringLiteral("TVA")})
                out << f.f.celula(nrow, coloana).textOrEmpty();
        return out;
    };
    const QStringList faraInchidere = randuri(nullptr);
    EXPECT_EQ(randuri("INCHIDERE T.V.A"), faraInchidere);
    EXPECT_EQ(randuri("compensare iunie"), faraInchidere);
}
