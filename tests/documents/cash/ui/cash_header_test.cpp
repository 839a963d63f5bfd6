#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "CashWindowFixture.h"
#include "platform/MessageCodes.h"

namespace {

using namespace cashtest;
using CashHeader = CashWindowTest;

// The journal list opens from the journal code box with the cash journals only; a choice takes
// its code and account and empties the balance, which "Sold" computes in the document's money.
TEST_F(CashHeader, JournalAndBalance) {
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT, COD, DEVDEBIT, "
        "DEVCREDIT) VALUES (1, 1, '2026-03-02', '5314', 500, 0, 'EUR', 100, 0), "
        "(1, 2, '2026-03-20', '5314', 50, 0, 'EUR', 10, 0)"));
    cash::frmCasa& form = open();
    form.dtpDataInr->setDate(QDate(2026, 3, 10));
    QTest::mouseClick(form.txtFields[3], Qt::LeftButton);
    ASSERT_TRUE(form.cboRegistruCasa->isVisible());
    EXPECT_EQ(form.cboRegistruCasa->count(), 2);
    form.txtSoldBanca->setText(QStringLiteral("1"));
    emit form.cboRegistruCasa->activated(1);
    EXPECT_FALSE(form.cboRegistruCasa->isVisible());
    EXPECT_EQ(form.txtFields[3]->text(), QStringLiteral("RV"));
    EXPECT_EQ(form.lblCont->text(), QStringLiteral("5314"));
    EXPECT_EQ(form.txtSoldBanca->text(), QString());

    form.CmdSold->click();
    EXPECT_EQ(form.txtSoldBanca->text(), QStringLiteral("500,00"));
    form.optValuta->click();
    form.cboCodDevizaDenumire->setCurrentIndex(
        form.cboCodDevizaDenumire->findText(QStringLiteral("EUR"), Qt::MatchStartsWith));
    form.CmdSold->click();
    EXPECT_EQ(form.txtSoldBanca->text(), QStringLiteral("100,00"));

    form.txtFields[3]->clear();
    form.CmdSold->click();
    EXPECT_EQ(messages(),
              QStringList{"Va rog selectati un jurnal|64|" + QCoreApplication::applicationName()});
}

// A currency chosen takes the rate of the entry date, and the rate follows the date as it is
// left, 0 for a day without rate; lei hides the currency controls and keeps their texts. A rate
// that is no number cannot be left.
TEST_F(CashHeader, CurrencyAndRate) {
    cash::frmCasa& form = open();
    form.dtpDataInr->setDate(QDate(2026, 3, 10));
    form.optValuta->click();
    EXPECT_TRUE(form.txtFields[1]->isVisible());
    EXPECT_EQ(form.txtFields[1]->text(), QStringLiteral("0"));
    const int eur = form.cboCodDevizaDenumire->findText(QStringLiteral("EUR"), Qt::MatchStartsWith);
    form.cboCodDevizaDenumire->setCurrentIndex(eur);
    emit form.cboCodDevizaDenumire->activated(eur);
    EXPECT_EQ(form.txtFields[0]->text(), QStringLiteral("EUR"));
    EXPECT_EQ(form.txtFields[1]->text(), QStringLiteral("5"));

    form.txtFields[1]->setFocus();
    form.txtFields[1]->setText(QStringLiteral("abc"));
    form.txtFields[2]->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.txtFields[1]->hasFocus());
    EXPECT_EQ(messages(),
              QStringList{"Va rugam introduceti o valoare numerica pentru curs !|16|Dureska"});

    form.txtFields[1]->setText(QStringLiteral("4,97"));
    form.dtpDataInr->setFocus();
    form.dtpDataInr->setDate(QDate(2026, 3, 11));
    form.txtFields[2]->setFocus();  // leaving the date
    EXPECT_EQ(form.txtFields[1]->text(), QStringLiteral("0"));

    form.optLei->click();
    EXPECT_FALSE(form.txtFields[1]->isVisible());
    EXPECT_EQ(form.txtFields[0]->text(), QStringLiteral("EUR"));
    EXPECT_EQ(messages(), QStringList());
}

}  // namespace
