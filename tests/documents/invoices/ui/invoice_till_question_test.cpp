#include <QPushButton>

#include "InvoiceWindowFixture.h"
#include "data/ParametriSocietate.h"
#include "platform/MessageCodes.h"

namespace {

using namespace invoicetest;
using InvoiceTillQuestion = InvoiceWindowTest;

// A purchase in the journal "CA" of purchases paid in cash, on the till 5311 (under the cash
// root 531) that holds 100, for 100 and 19 % VAT asks as the cash window does, "Nu" the default:
// "Nu" posts nothing, "Da" posts it.
TEST_F(InvoiceTillQuestion, APurchasePaidBeyondTheTillAsksFirst) {
    data::ContCasa = QStringLiteral("531");
    db.execute(QStringLiteral(
        "INSERT INTO Vu_JUR (COD, TITLU, TIP, CONT) VALUES ('CA', 'Casa', 'C', '5311');"
        "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT) VALUES "
        "(1, 1, '2026-03-02', '5311', 100, 0)"));
    invoices::FereastraFactura& form = open(TipFactura::Cumparare);
    form.dtpDataInr->setDate(QDate(2026, 3, 10));
    typeInto(form.cboJurnal, QStringLiteral("Casa"));
    typeInto(form.cboCont, QStringLiteral("601"));
    typeInto(form.cboPartener, QStringLiteral("BETA SA"));
    typeAndLeave(Camp::DOC, QStringLiteral("B 1"), Camp::EXPL);
    QTest::mouseClick(form.caseta(Camp::CONTTVA), Qt::LeftButton);
    clickEntry(form.cboTVA, QStringLiteral("4426_19"));
    typeAndLeave(Camp::FARATVA, QStringLiteral("100"), Camp::TVA);
    const auto lines = [this] {
        return db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII")).toInt();
    };

    form.cmdSalvare->click();
    EXPECT_EQ(messageTexts(),
              QStringList{"Dupa acest document soldul casei (contul 5311) ajunge la -19,00 LEI pe "
                          "10.03.2026. Soldul casei nu poate fi negativ. Salvati totusi "
                          "documentul ?|292"});
    EXPECT_EQ(lines(), 1);

    responder.answer(platform::kAnswerYes);
    form.cmdSalvare->click();
    EXPECT_EQ(messages().size(), 1);
    EXPECT_EQ(lines(), 4);
}

}  // namespace
