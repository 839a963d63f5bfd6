#include <QHeaderView>
#include <QRadioButton>

#include "VoucherWindowFixture.h"
#include "support/ui/Screenshot.h"

namespace {

using namespace vouchertest;
class VoucherLists : public VoucherWindowTest {
protected:
    // The window active again: the pickers' lists, once closed, may still take the activation
    // on the offscreen screen, and the focus goes with it.
    void activate() {
        QCoreApplication::processEvents();
        window->activateWindow();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), window.get());
    }
};

// The window's rows as "CONT|PLATA|INCASARE", in the grid's order.
QStringList gridLines(QAbstractItemModel* model) {
    QStringList lines;
    for (int row = 0; row + 1 < model->rowCount(); ++row)  // the new-row line last
        lines << model->index(row, kCont).data().toString() + QLatin1Char('|') +
                     model->index(row, kPlata).data().toString() + QLatin1Char('|') +
                     model->index(row, kIncasare).data().toString();
    return lines;
}

// A VAT item is chosen by Enter, an arrow on the closed list only moves to another one. The
// amount typed on the line is written first, then the rate and the group's VAT line; the grid
// then lists the lines by group, the same line current, and totals them.
TEST_F(VoucherLists, VatItemWritesTheGroupsVatLine) {
    db.execute(
        QStringLiteral("INSERT INTO vu_Div (NRLINIE, CONT, PLATA, INCASARE, LINREF, "
                       "DocExplicatie, UserName) VALUES "
                       "(1, '704', 0, 0, 1, 'F1', 'ana'), (2, '371', 500, 0, 2, 'F1', 'ana')"));
    vouchers::frmDiverse& form = open();
    ASSERT_EQ(gridLines(model()), (QStringList{"371|500,00|0,00", "704|0,00|0,00"}));
    typeCell(1, kIncasare, QStringLiteral("1000"));
    clickCell(1, kCotaTva);
    ASSERT_TRUE(form.cboContTVA->isVisible());
    QTest::keyClick(form.cboContTVA, Qt::Key_Down);
    EXPECT_EQ(form.cboContTVA->currentText(), QStringLiteral("4427_19"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM vu_Div WHERE COTATVA IS NOT NULL "
                                       "OR NRLINIE > 2"))
                  .toInt(),
              0);

    QTest::keyClick(form.cboContTVA, Qt::Key_Return);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_FALSE(form.cboContTVA->isVisible());
    EXPECT_EQ(stored(), (QStringList{"1|1|704|-|-|-|0|1000|F1", "2|2|371|-|-|-|500|0|F1",
                                     "3|1|4427|-|-|-|0|190|F1"}));
    EXPECT_EQ(
        db.scalar(QStringLiteral(
                      "SELECT group_concat(iif(COTATVA IS NULL, '-', printf('%g', COTATVA)), ' ') "
                      "FROM (SELECT COTATVA FROM vu_Div ORDER BY ID)"))
            .toText(),
        QStringLiteral("19 - -"));
    EXPECT_EQ(gridLines(model()),
              (QStringList{"704|0,00|1.000,00", "4427|0,00|190,00", "371|500,00|0,00"}));
    EXPECT_EQ(table()->currentIndex().row(), 0);
    EXPECT_EQ(form.TDBGrid1->footerText(kIncasare), QStringLiteral("1.190,00"));
    EXPECT_EQ(form.txtSoldDebitor->text(), QStringLiteral("690,00"));

    // "Invers" on the other group: 500 holds the VAT, which goes to the credit.
    form.optCuTVA->click();
    clickCell(2, kCotaTva);
    QTest::keyClick(form.cboContTVA, Qt::Key_Up);
    QTest::keyClick(form.cboContTVA, Qt::Key_Return);
    EXPECT_EQ(stored().last(), QStringLiteral("4|2|4426|-|-|-|0|79,83|F1"));
}

// Without VAT rates the list's one item holds no rate: choosing it is reported under
// cboContTVA_Click and writes nothing.
TEST_F(VoucherLists, NoRateInTheItemGivesTheErrorBox) {
    db.execute(QStringLiteral("DELETE FROM vu_COTE"));
    vouchers::frmDiverse& form = open();
    chooseAccount(0, QStringLiteral("371"));
    typeCell(0, kPlata, QStringLiteral("100"));
    clickCell(0, kCotaTva);
    ASSERT_EQ(form.cboContTVA->currentText(), QStringLiteral("0_Nu exista inregistrari !"));
    QTest::keyClick(form.cboContTVA, Qt::Key_Return);
    EXPECT_EQ(messages(), QStringList{"Type mismatch|16|cboContTVA_Click"});
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM vu_Div WHERE COTATVA IS NOT NULL "
                                       "OR CONT <> '371'"))
                  .toInt(),
              0);
}

// The reference of a supplier's line lists the partner's open documents over the cell; Enter or
// a click puts one's reference and remaining amount into the line, which is written; leaving
// the list hides and empties it. A partner without open documents, or a partner code that fails
// the query, shows no list.
TEST_F(VoucherLists, OpenItemsOfThePartner) {
    db.execute(
        QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, MARCA, DEBIT, "
                       "CREDIT, COD, TERT) VALUES "
                       "(1, 1, '2026-03-02', '401', 'R1', 0, 1000, 'LEI', 2), "
                       "(2, 1, '2026-03-20', '401', 'R1', 400, 0, 'LEI', 2)"));
    db.execute(
        QStringLiteral("INSERT INTO vu_Div (NRLINIE, CONT, TERT, NUMETERT, PLATA, INCASARE, "
                       "LINREF, UserName) VALUES (1, '401', 2, 'BETA SA', 0, 0, 1, 'ana')"));
    vouchers::frmDiverse& form = open();
    clickCell(0, kMarca);  // no account chosen since the window opened: no list
    EXPECT_FALSE(form.lstRefSuma->isVisible());
    chooseAccount(0, QStringLiteral("401"));
    clickCell(0, kMarca);
    controls::CellList* list = form.lstRefSuma;
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->headerItem()->text(0) + QLatin1Char('|') + list->headerItem()->text(1) +
                  QLatin1Char('|') + list->headerItem()->text(2),
              QStringLiteral("Marca|Data|Suma"));
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->text(0, 0) + QLatin1Char('|') + list->text(0, 1) + QLatin1Char('|') +
                  list->text(0, 2),
              QStringLiteral("R1|02.03.2026|600,00"));
    testsupport::saveScreenshot(form, QStringLiteral("frmDiverse_lstRefSuma"));

    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(stored(), QStringList{"2|2|401|Furnizori|2|R1|600|0|"});
    EXPECT_EQ(form.TDBGrid1->footerText(kPlata), QStringLiteral("600,00"));

    typeCell(0, kPlata, QStringLiteral("5"));
    activate();
    clickCell(0, kMarca);
    ASSERT_TRUE(list->isVisible());
    clickCell(0, kExpl);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(list->topLevelItemCount() + list->columnCount(), 0);
    clickCell(0, kMarca);
    const QRect item = list->visualItemRect(list->topLevelItem(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(stored(), QStringList{"2|2|401|Furnizori|2|R1|600|0|"});

    db.execute(QStringLiteral("UPDATE vu_Div SET TERT = 'X'"));
    form.txtFields[2]->setFocus();  // the grid reads its lines again
    form.txtFields[2]->setText(QStringLiteral("D1"));
    table()->setFocus();
    ASSERT_EQ(cell(0, kTert), QStringLiteral("X"));
    clickCell(0, kMarca);
    EXPECT_EQ(messages(), QStringList{"Eroare  13 - Type mismatch\nFillListRefSuma Linia: "
                                      "30|16|FillListRefSuma"});
    EXPECT_FALSE(list->isVisible());

    chooseAccount(1, QStringLiteral("4111"));
    clickCell(1, kNumeTert);
    typeInto(form.lstTerti, QStringLiteral("ALFA"));
    clickCell(1, kMarca);
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(messages().isEmpty());
}

// A reference typed while the open documents are listed is the cell's, as typed, even where it
// begins like a listed one: the list closes and never puts its own reference in the cell.
TEST_F(VoucherLists, TypedReferenceStaysAsTyped) {
    db.execute(
        QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, MARCA, DEBIT, "
                       "CREDIT, COD, TERT) VALUES (1, 1, '2026-03-02', '401', 'F102', 0, 1000, "
                       "'LEI', 2)"));
    db.execute(
        QStringLiteral("INSERT INTO vu_Div (NRLINIE, CONT, TERT, NUMETERT, PLATA, INCASARE, "
                       "LINREF, UserName) VALUES (1, '401', 2, 'BETA SA', 0, 0, 1, 'ana')"));
    vouchers::frmDiverse& form = open();
    chooseAccount(0, QStringLiteral("401"));
    clickCell(0, kMarca);
    ASSERT_TRUE(form.lstRefSuma->isVisible());
    testsupport::typeAtFocus(QStringLiteral("F103"));
    EXPECT_FALSE(form.lstRefSuma->isVisible());
    EXPECT_EQ(cell(0, kMarca), QStringLiteral("F103"));
    table()->setCurrentIndex(model()->index(1, kCont));  // leaves the line: written
    EXPECT_EQ(stored(), QStringList{"2|2|401|Furnizori|2|F103|0|0|"});
    EXPECT_TRUE(messages().isEmpty());
}

// A document whose lines write its reference in several ways ("A1" and "a1") is listed once,
// as the list sums it, and its row says which references it joins, in a column of its own that
// the list widens for, within a window of 1280 by 800.
TEST_F(VoucherLists, JoinedSpellingsAreNamed) {
    db.execute(
        QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, MARCA, DEBIT, "
                       "CREDIT, COD, TERT) VALUES "
                       "(1, 1, '2026-03-02', '401', 'A1', 0, 1000, 'LEI', 2), "
                       "(2, 1, '2026-03-03', '401', 'a1', 0, 500, 'LEI', 2), "
                       "(3, 1, '2026-03-04', '401', 'F7', 0, 70, 'LEI', 2)"));
    db.execute(
        QStringLiteral("INSERT INTO vu_Div (NRLINIE, CONT, TERT, NUMETERT, PLATA, INCASARE, "
                       "LINREF, UserName) VALUES (1, '401', 2, 'BETA SA', 0, 0, 1, 'ana')"));
    vouchers::frmDiverse& form = open();
    window->resize(1280, 800);
    chooseAccount(0, QStringLiteral("401"));
    clickCell(0, kMarca);
    controls::CellList* list = form.lstRefSuma;
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->columnCount(), 4);
    EXPECT_EQ(list->headerItem()->text(3), QStringLiteral("Observatii"));
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        rows << list->text(i, 0) + QLatin1Char('|') + list->text(i, 2) + QLatin1Char('|') +
                    list->text(i, 3);
    EXPECT_EQ(rows, (QStringList{"A1|1.500,00|reuneste \"A1\", \"a1\"", "F7|70,00|"}));
    EXPECT_LE(list->header()->sectionViewportPosition(3) + list->header()->sectionSize(3),
              list->viewport()->width());
    EXPECT_LE(list->geometry().right(), list->parentWidget()->width());
    EXPECT_GE(list->header()->sectionSize(3),
              list->fontMetrics().horizontalAdvance(list->text(0, 3)));
    testsupport::saveScreenshot(form, QStringLiteral("frmDiverse_lstRefSuma_reuneste"));

    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(stored(), QStringList{"2|2|401|Furnizori|2|A1|1500|0|"});
}

}  // namespace
