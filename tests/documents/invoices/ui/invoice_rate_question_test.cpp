#include <QPushButton>

#include "InvoiceWindowFixture.h"
#include "platform/MessageCodes.h"

namespace {

using namespace invoicetest;
using InvoiceRateQuestion = InvoiceWindowTest;

// A euro invoice of 10 March at 4970 where 4,97 was last stored on 2 March is asked about: "Nu"
// (the default) posts nothing and puts the focus in the rate box, "Da" posts at the rate typed.
TEST_F(InvoiceRateQuestion, AFarRateIsAsked) {
    invoices::FereastraFactura& form = open(TipFactura::Cumparare);
    typeInvoice(form);
    form.optValuta->click();
    clickEntry(form.cboCodDevizaDenumire, QStringLiteral("EUR-EURO"));
    typeAndLeave(Camp::CURS, QStringLiteral("4970"), Camp::DOC);
    const auto posted = [this] {
        return db.scalar(QStringLiteral("SELECT ifnull(sum(DEBIT), 0) FROM Vu_LINII")).toDouble();
    };

    form.cmdSalvare->click();
    EXPECT_EQ(messageTexts(),
              QStringList{"Cursul introdus, 4970, difera cu mai mult de 10 % de cursul EUR din "
                          "tabela Valute la data de 02.03.2026, 4,97 !\nDoriti sa continuati cu "
                          "cursul 4970 ?|292"});
    EXPECT_TRUE(form.caseta(Camp::CURS)->hasFocus());
    EXPECT_EQ(posted(), 0);

    responder.answer(platform::kAnswerYes);
    form.cmdSalvare->click();
    EXPECT_EQ(messages().size(), 1);
    EXPECT_EQ(posted(), 591430);
}

}  // namespace
