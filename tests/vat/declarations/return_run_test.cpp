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
