#include <QDateEdit>
#include <QPushButton>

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
    EXPECT_EQ(messages().size(), 1);
    EXPECT_EQ(lines(), 3);
    EXPECT_EQ(stored(), QStringList());
}

}  // namespace
