#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>

#include "BankWindowFixture.h"
#include "data/ParametriSocietate.h"
#include "platform/MessageCodes.h"
#include "support/ui/RateRefusals.h"

namespace {

using namespace banktest;

class BankSaveQuestions : public BankWindowTest {
protected:
    // Statement "EX 5" of 10.03.2026 in journal JB: a bank fee of 30 on 627.
    void typeStatement(bank::frmBanca& form) {
        form.dtpDataInr->setDate(QDate(2026, 3, 10));
        form.txtFields[2]->setText(QStringLiteral("EX 5"));
        chooseAccount(0, QStringLiteral("627"));
        typeCell(0, kPlata, QStringLiteral("30"));
        QApplication::setActiveWindow(&form);  // the pickers' pop-ups took it
    }

    // The posted notes, "NDI:CREDIT" of their bank lines in order.
    QStringList bankLines() {
        QStringList lines;
        for (auto r = db.query(QStringLiteral(
                 "SELECT NDI, CREDIT FROM Vu_LINII WHERE CONT IN ('5121', '5124') ORDER BY NDI"));
             !r.eof(); r.moveNext())
            lines << r.value(0).toText() + QLatin1Char(':') + r.value(1).toText();
        return lines;
    }
};

// A euro rate typed without its decimal sign, 5000 for the 5 stored that day, is asked about:
// "Nu" (the default) posts nothing and puts the focus in the rate box, "Da" posts at the rate
// typed. The stored rate itself is not asked about.
TEST_F(BankSaveQuestions, ARateFarFromTheStoredOneIsAsked) {
    bank::frmBanca& form = open();
    typeStatement(form);
    testsupport::typeEuroRate(form, QStringLiteral("5000"));
    form.cmdSalvare->click();
    const QStringList asked = messages();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(
        asked[0].startsWith(QStringLiteral("Cursul introdus, 5000, difera cu mai mult de "
                                           "10 % de cursul EUR")))
        << asked[0].toStdString();
    EXPECT_TRUE(asked[0].endsWith(QStringLiteral("|292|Dureska"))) << asked[0].toStdString();
    EXPECT_TRUE(form.txtFields[1]->hasFocus());
    EXPECT_EQ(bankLines(), QStringList());
    EXPECT_EQ(stored().size(), 1);

    responder.answer(platform::kAnswerYes);
    form.cmdSalvare->click();
    EXPECT_EQ(messages().size(), 1);
    EXPECT_EQ(bankLines(), QStringList{"1:150000"});

    typeStatement(form);
    form.txtFields[2]->setText(QStringLiteral("EX 6"));
    testsupport::typeEuroRate(form, QStringLiteral("5"));
    form.cmdSalvare->click();
    EXPECT_EQ(messages(), QStringList());
    EXPECT_EQ(bankLines(), (QStringList{"1:150000", "2:150"}));
}

// The statement posted again, under the same account, number and day, is asked about: "Nu"
// (the default) leaves it in its work rows, "Da" posts it as a second note. Another day is a
// new statement.
TEST_F(BankSaveQuestions, AStatementPostedTwiceIsAsked) {
    bank::frmBanca& form = open();
    typeStatement(form);
    form.cmdSalvare->click();
    EXPECT_EQ(messages(), QStringList());
    EXPECT_EQ(bankLines(), QStringList{"1:30"});

    typeStatement(form);
    form.txtFields[2]->setText(QStringLiteral("ex 5 "));
    form.cmdSalvare->click();
    EXPECT_EQ(messages(),
              QStringList{"Documentul ex 5 din 10.03.2026 al contului 5121 este deja inregistrat "
                          "in nota 1 !\nDoriti sa il inregistrati din nou ?|292|Dureska"});
    EXPECT_EQ(bankLines(), QStringList{"1:30"});
    EXPECT_EQ(stored().size(), 1);
    EXPECT_EQ(form.txtFields[2]->text(), QStringLiteral("ex 5 "));

    responder.answer(platform::kAnswerYes);
    form.cmdSalvare->click();
    EXPECT_EQ(messages().size(), 1);
    EXPECT_EQ(bankLines(), (QStringList{"1:30", "2:30"}));
    EXPECT_EQ(stored(), QStringList());

    typeStatement(form);
    form.dtpDataInr->setDate(QDate(2026, 3, 11));
    form.cmdSalvare->click();
    EXPECT_EQ(messages(), QStringList());
    EXPECT_EQ(bankLines(), (QStringList{"1:30", "2:30", "3:30"}));
}

// Cash taken from the till (5311, under the cash root 531) to the bank beyond what it holds
// asks as the cash window does, "Nu" the default: "Nu" posts nothing, "Da" posts it.
TEST_F(BankSaveQuestions, ADepositBeyondTheTillAsksFirst) {
    data::ContCasa = QStringLiteral("531");
    db.execute(
        QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT) "
                       "VALUES (1, 1, '2026-03-02', '5311', 1000, 0)"));
    bank::frmBanca& form = open();
    form.dtpDataInr->setDate(QDate(2026, 3, 10));
    form.txtFields[2]->setText(QStringLiteral("EX 7"));
    chooseAccount(0, QStringLiteral("5311"));
    typeCell(0, kIncasare, QStringLiteral("1500"));
    QApplication::setActiveWindow(&form);

    form.cmdSalvare->click();
    EXPECT_EQ(messages(),
              QStringList{"Dupa acest document soldul casei (contul 5311) ajunge la -500,00 LEI pe "
                          "10.03.2026. Soldul casei nu poate fi negativ. Salvati totusi "
                          "documentul ?|292|Dureska"});
    EXPECT_EQ(bankLines(), QStringList());
    EXPECT_EQ(stored().size(), 1);

    responder.answer(platform::kAnswerYes);
    form.cmdSalvare->click();
    EXPECT_EQ(messages().size(), 1);
    EXPECT_EQ(bankLines(), QStringList{"2:0"});
    EXPECT_EQ(stored(), QStringList());
}

}  // namespace
