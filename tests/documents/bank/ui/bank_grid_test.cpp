#include <QLineEdit>

#include "BankWindowFixture.h"
#include "platform/MessageCodes.h"
#include "support/ui/TypedAmounts.h"

namespace {

using namespace banktest;
using BankGrid = BankWindowTest;

// A line typed through the lists: the account gives the line its number and, without partner,
// its explanation; a partner picked with the mouse replaces the explanation, and the stored line
// takes the document number and the user's name. Changing the account renumbers the line.
TEST_F(BankGrid, LineTypedThroughTheLists) {
    line(7, "5121", 1, 0, QStringLiteral("bogdan"));
    bank::frmBanca& form = open();
    form.txtFields[2]->setText(QStringLiteral("OP 3"));
    chooseAccount(0, QStringLiteral("4111"));
    EXPECT_EQ(stored(), QStringList{"1|4111|Clienţi|-|-|0|0|OP 3|ana"});

    clickCell(0, kNumeTert);
    ASSERT_TRUE(form.lstTerti->isVisible());
    EXPECT_EQ(form.lstTerti->count(), 1);  // clients only
    QAbstractItemView* list = form.lstTerti->view();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 0)).center());
    typeCell(0, kIncasare, QStringLiteral("150"));
    chooseAccount(0, QStringLiteral("4111"));
    table()->setCurrentIndex(model()->index(1, kCont));  // leaving the line writes it
    EXPECT_EQ(stored(), QStringList{"2|4111|ALFA SRL A1|1|-|0|150|OP 3|ana"});
    EXPECT_EQ(stored(QStringLiteral("bogdan")), QStringList{"7|5121|-|-|-|1|0||bogdan"});
    EXPECT_EQ(form.txtSoldDebitor->text(), QStringLiteral("150,00"));
    EXPECT_EQ(messages(), QStringList());
}

// Without the mouse: F4 opens the journal list from its code box and a cell's list in the
// grid, Escape closes a list back to the grid, Tab and Enter move from cell to cell.
TEST_F(BankGrid, Keyboard) {
    bank::frmBanca& form = open();
    form.txtFields[3]->setFocus();
    QTest::keyClick(form.txtFields[3], Qt::Key_F4);
    EXPECT_TRUE(form.cboJurnalBanca->isVisible());
    form.cboJurnalBanca->hidePopup();

    clickCell(0, kCont);
    ASSERT_TRUE(form.lstCont->isVisible());
    form.lstCont->hidePopup();
    QTest::keyClick(form.lstCont->lineEdit(), Qt::Key_Escape);
    EXPECT_FALSE(form.lstCont->isVisible());
    EXPECT_TRUE(table()->hasFocus());
    clickCell(0, kCont);
    form.lstCont->hidePopup();
    form.txtFields[2]->setFocus();  // the account list hides as it is left
    EXPECT_FALSE(form.lstCont->isVisible());

    chooseAccount(0, QStringLiteral("401"));
    QTest::keyClick(table(), Qt::Key_Tab);
    QTest::keyClick(table(), Qt::Key_Tab);
    QTest::keyClick(table(), Qt::Key_Tab);
    QTest::keyClick(table(), Qt::Key_F4);  // the partner's list
    ASSERT_TRUE(form.lstTerti->isVisible());
    typeInto(form.lstTerti, QStringLiteral("BETA"));
    EXPECT_EQ(cell(0, kNumeTert), QStringLiteral("BETA SA "));
    typeCell(0, kPlata, QStringLiteral("40"));
    EXPECT_EQ(table()->currentIndex().column(), kIncasare);
    EXPECT_EQ(form.txtSoldCreditor->text(), QStringLiteral("40,00"));
    EXPECT_EQ(messages(), QStringList());
}

// The amount cells: none on a line without account, one amount a line, numbers only.
TEST_F(BankGrid, AmountRules) {
    line(1, "4111", 0, 150);
    db.execute(QStringLiteral(
        "INSERT INTO vu_Banca (CONT, PLATA, INCASARE, UserName) VALUES (Null, 0, 0, 'ana')"));
    bank::frmBanca& form = open();

    clickCell(1, kPlata);  // no account: both amount columns locked
    EXPECT_TRUE(form.TDBGrid1->isColumnLocked(kPlata));
    EXPECT_TRUE(form.TDBGrid1->isColumnLocked(kIncasare));
    clickCell(0, kIncasare);
    EXPECT_FALSE(form.TDBGrid1->isColumnLocked(kPlata));

    for (const char* wrong : {"abc", " "}) {
        typeCell(0, kPlata, QString::fromLatin1(wrong));
        EXPECT_EQ(messages(), QStringList{"Va rugam introduceti o valoare numerica !|16|Dureska"})
            << wrong;
        QTest::keyClick(testsupport::openEditor(table()), Qt::Key_Escape);
    }
    typeCell(0, kPlata, QStringLiteral("75,5"));
    table()->setCurrentIndex(model()->index(1, kExpl));
    EXPECT_EQ(stored().first(), QStringLiteral("1|4111|-|-|-|75,5|0||ana"));
    EXPECT_EQ(form.TDBGrid1->footerText(kIncasare), QStringLiteral("0,00"));

    // A line whose account did not come from the list takes no amount.
    table()->setCurrentIndex(model()->index(1, kIncasare));
    table()->edit(model()->index(1, kIncasare));
    EXPECT_EQ(testsupport::openEditor(table()), nullptr);
    EXPECT_EQ(messages(), QStringList());
}

// Clicks on cells that need an account or a partner first, and on a caption.
TEST_F(BankGrid, ClicksThatRefuse) {
    line(1, "401", 10, 0);
    bank::frmBanca& form = open();
    clickCell(1, kNumeTert);
    EXPECT_EQ(messages(), QStringList{"Va rugam selectati contul !|16|Dureska"});
    clickCell(0, kMarca);
    EXPECT_EQ(messages(), QStringList{"Va rugam selectati tert !|16|Dureska"});
    emit form.TDBGrid1->postClick(QModelIndex());
    for (QWidget* list :
         std::initializer_list<QWidget*>{form.lstCont, form.lstTerti, form.lstRefSuma,
                                         form.cboCentruCost[0], form.cboCentruCost[1]})
        EXPECT_FALSE(list->isVisible()) << list->objectName().toStdString();
    EXPECT_EQ(messages(), QStringList());
}

// The cost-centre and treasury lists each fill their own column with the chosen code.
TEST_F(BankGrid, CostCentreAndTreasuryCode) {
    line(1, "627", 10, 0);
    bank::frmBanca& form = open();
    for (const auto& [column, picker, code] :
         {std::tuple{kCodBug, form.cboCentruCost[0], "CC1"},
          std::tuple{kCodTrezo, form.cboCentruCost[1], "T1"}}) {
        clickCell(0, column);
        ASSERT_TRUE(picker->isVisible());
        EXPECT_EQ(picker->count(), 1);
        QAbstractItemView* list = picker->view();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(0, 0)).center());
        EXPECT_FALSE(picker->isVisible());
        EXPECT_EQ(cell(0, column), QString::fromLatin1(code));
    }
}

// Rows are known by their place in the table, not by their line number: two lines of one
// number, and another user's line of that number, each keep their own values.
TEST_F(BankGrid, LinesWithOneNumber) {
    line(3, "401", 10, 0, QStringLiteral("bogdan"));
    line(3, "401", 20, 0);
    line(3, "4111", 0, 30);
    bank::frmBanca& form = open();
    typeCell(1, kIncasare, QStringLiteral("35"));
    table()->setCurrentIndex(model()->index(0, kCont));
    EXPECT_EQ(stored(), (QStringList{"3|401|-|-|-|20|0||ana", "3|4111|-|-|-|0|35||ana"}));
    table()->selectRow(0);
    QTest::keyClick(table(), Qt::Key_Delete);
    EXPECT_EQ(stored(), QStringList{"3|4111|-|-|-|0|35||ana"});
    EXPECT_EQ(stored(QStringLiteral("bogdan")), QStringList{"3|401|-|-|-|10|0||bogdan"});
    EXPECT_EQ(form.TDBGrid1->footerText(kPlata), QStringLiteral("0,00"));
    EXPECT_EQ(messages(), QStringList());
}

// An amount is kept to the ban, a half away from zero; one beyond 999.999.999.999,99 is refused
// naming the limit, the cell keeping its amount. The cash window types its amounts the same way.
TEST_F(BankGrid, AmountsAreKeptWithTwoDecimalsUpToTheLargest) {
    line(1, "4111", 0, 150);
    open();
    clickCell(0, kIncasare);
    typeCell(0, kPlata, QStringLiteral("9") + QString(307, QLatin1Char('0')));
    EXPECT_EQ(messages(), QStringList{testsupport::kBeyondLargest});
    QTest::keyClick(testsupport::openEditor(table()), Qt::Key_Escape);
    for (const testsupport::TypedAmount& c : testsupport::kTypedAmounts) {
        typeCell(0, kPlata, QString::fromLatin1(c.typed));
        if (!c.kept) {
            EXPECT_EQ(messages(), QStringList{c.refusal}) << c.typed;
            QTest::keyClick(testsupport::openEditor(table()), Qt::Key_Escape);
        }
        table()->setCurrentIndex(model()->index(1, kExpl));  // the line is written
        if (c.kept) {
            EXPECT_EQ(stored().first().section(QLatin1Char('|'), 5, 5), QString::fromLatin1(c.kept))
                << c.typed;
        }
    }
    EXPECT_EQ(stored().first().section(QLatin1Char('|'), 5, 5), QStringLiteral("999999999999,99"));
    EXPECT_EQ(cell(0, kPlata), QStringLiteral("999.999.999.999,99"));
}

}  // namespace
