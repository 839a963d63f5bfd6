#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>

#include "VoucherWindowFixture.h"
#include "platform/MessageCodes.h"

namespace {

using namespace vouchertest;
using VoucherRateQuestion = VoucherWindowTest;

// A euro voucher at 4500 where 4,5 was last stored the day before is asked about, naming that
// day: "Nu" (the default) posts nothing and puts the focus in the rate box, "Da" posts at the
// rate typed.
TEST_F(VoucherRateQuestion, AFarRateIsAsked) {
    db.execute(
        QStringLiteral("INSERT INTO vu_VAL2 (COD, DATA, CURS) VALUES ('EUR', '2026-03-09', "
                       "4.5)"));
    vouchers::frmDiverse& form = open();
    form.optValuta->click();
    typeVoucher(form);
    clickCell(1, kNumeTert);
    typeInto(form.lstTerti, QStringLiteral("ALFA SRL"));
    form.txtFields[0]->setText(QStringLiteral("EUR"));
    form.txtFields[1]->setText(QStringLiteral("4500"));
    const auto posted = [this] {
        return db.scalar(QStringLiteral("SELECT ifnull(sum(DEBIT), 0) FROM Vu_LINII")).toDouble();
    };

    form.cmdSalvare->click();
    EXPECT_EQ(messages(),
              QStringList{"Cursul introdus, 4500, difera cu mai mult de 10 % de cursul EUR din "
                          "tabela Valute la data de 09.03.2026, 4,5 !\nDoriti sa continuati cu "
                          "cursul 4500 ?|292|Dureska"});
    EXPECT_TRUE(form.txtFields[1]->hasFocus());
    EXPECT_EQ(posted(), 0);
    EXPECT_EQ(stored().size(), 2);

    responder.answer(platform::kAnswerYes);
    form.cmdSalvare->click();
    EXPECT_EQ(messages().size(), 1);
    EXPECT_EQ(posted(), 450000);
    EXPECT_EQ(stored(), QStringList());
}

}  // namespace
