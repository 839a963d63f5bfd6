/*
 * Checks casetePrint, which turns the month, the company row, the user's amounts and the payment
 * rows into named boxes with their text. The test fills the tables, asks for the boxes once, then
 * uses a map for the texts and a list of names for order and counts.
 */
#include <gtest/gtest.h>

#include <QMap>
#include <QRegularExpression>

#include "vat/declarations/DeclarationFixture.h"
#include "vat/declarations/DeclarationPrint.h"

using declarations_test::DeclarationCompany;
namespace d = vat::declarations;

TEST(DeclarationPrint, TheBoxesOfTheMonthCompanyAmountsAndPayments) {
    DeclarationCompany f;
    f.db.execute(
        QStringLiteral("UPDATE Vu_Info SET DENUMIRE = 'ALFA SRL', CODFISCAL = 'RO123', "
                       "JUDET1 = '', ORAS1 = NULL"));
    f.suma(1, 1500.49);
    f.suma(2, platform::Variant::null());
    f.suma(34, 2.5);
    d::asiguraSume(f.db, QStringLiteral("dan"));
    f.db.execute(QStringLiteral("UPDATE VU_LDECIMP SET VALOARE = 9 WHERE USERNAME = 'dan'"));
    f.db.execute(QStringLiteral(
        "UPDATE VU_tmp_IMPOZIT SET ID_Index = '1', Data = '2024-03-05', Valoare = 100.5 "
        "WHERE \"Index\" = 1; "
        "UPDATE VU_tmp_IMPOZIT SET ID_Index = '2', Data = '2024-03-06', Valoare = 0.004 "
        "WHERE \"Index\" = 2; "
        "UPDATE VU_tmp_IMPOZIT SET ID_Index = '4', Valoare = 40 WHERE \"Index\" = 3"));

    const std::vector<d::Caseta> casete =
        d::casetePrint(f.db, {QStringLiteral("ANA"), 10, 2024, QString()});
    QMap<QString, QString> c;
    QStringList nume;
    for (const d::Caseta& caseta : casete) {
        c.insert(caseta.nume, caseta.text);
        nume << caseta.nume;
    }
    EXPECT_EQ(nume.mid(0, 5),
              (QStringList{"lblLunaN", "lblLunaNR", "lblAn", "lblCF", "lblDenSoc"}));
    EXPECT_EQ(c["lblLunaN"], QStringLiteral("octombrie"));
    EXPECT_EQ(c["lblLunaNR"], QStringLiteral("10"));
    EXPECT_EQ(c["lblCF"], QStringLiteral("RO123"));
    // operator[] gives an empty text for a missing key, so only contains() shows that an empty or
    // null column has no box.
    EXPECT_FALSE(c.contains(QStringLiteral("lblJudet")) ||
                 c.contains(QStringLiteral("lblLocalitate")));

    EXPECT_EQ(nume.filter(QRegularExpression(QStringLiteral("^lblV\\d+$"))).size(), 35);
    EXPECT_EQ((QStringList{c["lblV1"], c["lblV2"], c["lblV3"], c["lblV34"], c["lblV35"]}),
              (QStringList{"1.500,49", "", "0,00", "2,50", "1.502,99"}));

    EXPECT_EQ(nume.filter(QStringLiteral("lblIRS")).size(), 48);
    QStringList plati;
    for (int i = 1; i <= 9; ++i) plati << c[QStringLiteral("lblIRS%1").arg(i)];
    // Row n fills boxes 3n - 2 to 3n. Row 2 rounds to 0 and is blank throughout; row 3 shows its
    // ID_Index 4 and its amount without a date.
    EXPECT_EQ(plati, (QStringList{"1", "05.03.2024", "100,50", "", "", "", "4", "", "40,00"}));
}
