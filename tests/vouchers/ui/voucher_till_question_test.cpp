/*
 * Saves vouchers that take cash out of a till account and checks that the window asks before the
 * balance goes below 0. Each test sets the global data::ContCasa, puts earlier till movements in
 * Vu_LINII, types a two-line voucher and clicks "Salvare". The question names the account, the
 * balance and the day it is reached, which can be later than the voucher's own date. Until "Da" is
 * answered, Vu_LINII keeps just the earlier lines and stored() the voucher.
 */
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>

#include "VoucherWindowFixture.h"
#include "data/ParametriSocietate.h"
#include "platform/MessageCodes.h"

namespace {

using namespace vouchertest;
using VoucherTillQuestion = VoucherWindowTest;

// A cash payment typed in "Diverse" that takes the till (5311, under the cash root 531) below 0
// asks as the cash window does, "Nu" the default: "Nu" posts nothing and keeps the voucher, "Da"
// posts it.
TEST_F(VoucherTillQuestion, APaymentBeyondTheTillAsksFirst) {
    data::ContCasa = QStringLiteral("531");
    // The till holds 10000 from 2 November; paying 10500 on the 27th leaves the -500,00 that the
    // question names.
    db.execute(
        QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT) "
                       "VALUES (1, 1, '2026-11-02', '5311', 10000, 0)"));
    const auto lines = [this] {
        return db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII")).toInt();
    };
    vouchers::frmDiverse& form = open();
    form.dtpDataInr->setDate(QDate(2026, 11, 27));
    form.txtFields[2]->setText(QStringLiteral("D 1"));
    form.txtFields[3]->setText(QStringLiteral("CL"));
    chooseAccount(0, QStringLiteral("627"));
    typeCell(0, kPlata, QStringLiteral("10500"));
    chooseAccount(1, QStringLiteral("5311"));
    // Incasare is the credit side, so an amount here on the till account takes cash out; the debit
    // goes to 627.
    typeCell(1, kIncasare, QStringLiteral("10500"));
    QApplication::setActiveWindow(&form);

    form.cmdSalvare->click();
    EXPECT_EQ(messages(),
              QStringList{"Dupa acest document soldul casei (contul 5311) ajunge la -500,00 LEI pe "
                          "27.11.2026. Soldul casei nu poate fi negativ. Salvati totusi "
                          "documentul ?|292|Dureska"});
    EXPECT_EQ(lines(), 1);
    EXPECT_EQ(stored().size(), 2);

    responder.answer(platform::kAnswerYes);
    form.cmdSalvare->click();
    // messages() gives what was shown since it was last read, so 1 means that the question came up
    // again and this time got "Da".
    EXPECT_EQ(messages().size(), 1);
    EXPECT_EQ(lines(), 3);
    EXPECT_EQ(stored(), QStringList());
}

// A euro till, 5314.01, is a till whatever the company's "Casa" account says: a euro voucher
// paying from it beyond what a later payment leaves asks, in lei and in euro.
TEST_F(VoucherTillQuestion, AEuroTillIsAskedInLeiAndInEuro) {
    data::ContCasa = QStringLiteral("5311");
    // The account must be in the chart, vu_PC, or the voucher would be refused before the till is
    // looked at.
    db.execute(QStringLiteral(
        "INSERT INTO vu_PC (CONT, TITLU) VALUES ('5314.01', 'Casa in euro'); "
        "INSERT INTO vu_VAL2 (COD, DATA, CURS) VALUES ('EUR', '2026-03-19', 5); "
        "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT, DEVDEBIT, DEVCREDIT, "
        "COD) VALUES (1, 1, '2026-03-05', '5314.01', 1500, 0, 300, 0, 'EUR'), "
        "(2, 1, '2026-03-20', '5314.01', 0, 750, 0, 150, 'EUR')"));
    vouchers::frmDiverse& form = open();
    form.optValuta->click();
    form.dtpDataInr->setDate(QDate(2026, 3, 19));
    form.txtFields[2]->setText(QStringLiteral("D 2"));
    form.txtFields[3]->setText(QStringLiteral("CL"));
    chooseAccount(0, QStringLiteral("627"));
    typeCell(0, kPlata, QStringLiteral("250"));
    chooseAccount(1, QStringLiteral("5314.01"));
    typeCell(1, kIncasare, QStringLiteral("250"));
    form.txtFields[0]->setText(QStringLiteral("EUR"));
    // The same rate as the one stored for that day, so the question about a far rate does not come
    // up as well.
    form.txtFields[1]->setText(QStringLiteral("5"));
    QApplication::setActiveWindow(&form);

    // The voucher takes 250 euro, 1250 lei at 5. On the 19th the till still has 1500 - 1250 = 250
    // lei and 300 - 250 = 50 euro; the payment of the 20th, 750 lei or 150 euro, brings it to -500
    // and -100.
    form.cmdSalvare->click();
    EXPECT_EQ(messages(),
              QStringList{"Dupa acest document soldul casei (contul 5314.01) ajunge la -500,00 LEI "
                          "pe 20.03.2026, soldul casei (contul 5314.01) ajunge la -100,00 EUR pe "
                          "20.03.2026. Soldul casei nu poate fi negativ. Salvati totusi "
                          "documentul ?|292|Dureska"});
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII")).toInt(), 2);
    EXPECT_EQ(stored().size(), 2);
    data::ContCasa.clear();
}

}  // namespace
