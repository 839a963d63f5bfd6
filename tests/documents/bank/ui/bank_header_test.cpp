#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "BankWindowFixture.h"
#include "platform/MessageCodes.h"

namespace {

using namespace banktest;
using BankHeader = BankWindowTest;

// The journal list opens from the journal code box; a choice takes its code and account and
// empties the balance, which the "Sold" button computes in the document's money.
TEST_F(BankHeader, JournalAndBalance) {
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT, COD, DEVDEBIT, "
        "DEVCREDIT) VALUES (1, 1, '2026-03-02', '5124', 500, 0, 'EUR', 100, 0), "
        "(1, 2, '2026-03-20', '5124', 50, 0, 'EUR', 10, 0)"));
    bank::frmBanca& form = open();
    form.dtpDataInr->setDate(QDate(2026, 3, 10));
    QTest::mouseClick(form.txtFields[3], Qt::LeftButton);
    ASSERT_TRUE(form.cboJurnalBanca->isVisible());
    EXPECT_EQ(form.cboJurnalBanca->count(), 2);  // bank journals only
    form.txtSoldBanca->setText(QStringLiteral("1"));
    emit form.cboJurnalBanca->activated(1);
    EXPECT_FALSE(form.cboJurnalBanca->isVisible());
    EXPECT_EQ(form.txtFields[3]->text(), QStringLiteral("JV"));
    EXPECT_EQ(form.lblCont->text(), QStringLiteral("5124"));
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

// Lei hides the currency controls and keeps their texts; the currency option shows them with
// no code and rate 0; a currency chosen takes the rate of the entry date, which follows the
// date as it is left, and a day without rate keeps a rate typed.
TEST_F(BankHeader, CurrencyAndRate) {
    bank::frmBanca& form = open();
    form.dtpDataInr->setDate(QDate(2026, 3, 10));
    form.optValuta->click();
    EXPECT_TRUE(form.txtFields[1]->isVisible());
    EXPECT_EQ(form.txtFields[0]->text(), QString());
    EXPECT_EQ(form.txtFields[1]->text(), QStringLiteral("0"));
    const int eur = form.cboCodDevizaDenumire->findText(QStringLiteral("EUR"), Qt::MatchStartsWith);
    form.cboCodDevizaDenumire->setCurrentIndex(eur);
    emit form.cboCodDevizaDenumire->activated(eur);
    EXPECT_EQ(form.txtFields[0]->text(), QStringLiteral("EUR"));
    EXPECT_EQ(form.txtFields[1]->text(), QStringLiteral("5"));

    form.txtFields[1]->setText(QStringLiteral("4,97"));
    form.dtpDataInr->setFocus();
    form.dtpDataInr->setDate(QDate(2026, 3, 11));
    form.txtFields[2]->setFocus();  // leaving the date
    EXPECT_EQ(form.txtFields[1]->text(), QStringLiteral("4,97"));

    form.optLei->click();
    EXPECT_FALSE(form.txtFields[1]->isVisible());
    EXPECT_EQ(form.txtFields[0]->text(), QStringLiteral("EUR"));
    form.dtpDataInr->setFocus();
    form.dtpDataInr->setDate(QDate(2026, 3, 10));
    form.txtFields[2]->setFocus();
    EXPECT_EQ(form.txtFields[1]->text(), QStringLiteral("4,97"));
    EXPECT_EQ(messages(), QStringList());
}

// Leaving the rate with letters or nothing is refused and the focus comes back; leaving the
// document number gives it to the lines stored with an empty document text.
TEST_F(BankHeader, LeavingTheRateAndTheDocumentNumber) {
    line(1, "401", 10, 0);
    line(2, "401", 20, 0);
    db.execute(QStringLiteral("UPDATE vu_Banca SET DocExplicatie = 'FACT 5' WHERE NRLINIE = 2"));
    bank::frmBanca& form = open();
    form.optValuta->click();
    for (const char* rate : {"abc", ""}) {
        form.txtFields[1]->setFocus();
        form.txtFields[1]->setText(QString::fromLatin1(rate));
        form.txtFields[2]->setFocus();
        QCoreApplication::processEvents();
        EXPECT_TRUE(form.txtFields[1]->hasFocus()) << rate;
        EXPECT_EQ(messages(),
                  QStringList{"Va rugam introduceti o valoare numerica pentru curs !|16|Dureska"});
    }
    form.txtFields[1]->setText(QStringLiteral("4,9"));
    form.txtFields[2]->setFocus();
    table()->setCurrentIndex(model()->index(1, kCont));
    form.txtFields[2]->setText(QStringLiteral("OP 4"));
    form.dtpDataInr->setFocus();
    EXPECT_EQ(stored(), (QStringList{"1|401|-|-|-|10|0|OP 4|ana", "2|401|-|-|-|20|0|FACT 5|ana"}));
    EXPECT_EQ(form.TDBGrid1->currentRow(), 1);
    EXPECT_EQ(messages(), QStringList());
}

}  // namespace
