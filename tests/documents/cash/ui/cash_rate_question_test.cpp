#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>

#include "CashWindowFixture.h"
#include "platform/MessageCodes.h"
#include "support/ui/RateRefusals.h"

namespace {

using namespace cashtest;
using CashRateQuestion = CashWindowTest;

// A euro receipt at 5000 where 5 is stored for the day is asked about: "Nu" (the default) posts
// nothing and puts the focus in the rate box, "Da" posts at the rate typed.
TEST_F(CashRateQuestion, AFarRateIsAsked) {
    line(1, "627", 0, 30);
    cash::frmCasa& form = open();
    form.dtpDataInr->setDate(QDate(2026, 3, 10));
    form.txtFields[2]->setText(QStringLiteral("C 1"));
    form.txtFields[2]->setFocus();  // leaving the date takes the day's rate again
    testsupport::typeEuroRate(form, QStringLiteral("5000"));
    const auto till = [this] {
        return db
            .scalar(QStringLiteral("SELECT ifnull(sum(DEBIT), 0) FROM Vu_LINII WHERE CONT "
                                   "= '5311'"))
            .toDouble();
    };

    form.cmdSalvare->click();
    const QStringList asked = testsupport::takeMessages(responder);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(
        asked[0].startsWith(QStringLiteral("Cursul introdus, 5000, difera cu mai mult de "
                                           "10 % de cursul EUR")))
        << asked[0].toStdString();
    EXPECT_TRUE(form.txtFields[1]->hasFocus());
    EXPECT_EQ(till(), 0);

    responder.answer(platform::kAnswerYes);
    form.cmdSalvare->click();
    EXPECT_EQ(testsupport::takeMessages(responder).size(), 1);
    EXPECT_EQ(till(), 150000);
}

}  // namespace
