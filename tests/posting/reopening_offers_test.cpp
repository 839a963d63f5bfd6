#include "closing/YearReopening.h"
#include "data/ParametriSocietate.h"
#include "platform/Dialogs.h"
#include "posting/TransferRoundTrip.h"

namespace {

using namespace transfertest;

// F1, 100 EUR at 4,90 on 401, paid 500 lei under its reference without the difference: it owes
// no EUR, only the 10 lei paid beyond it. Reopened by its open lines, the bank offers nothing of
// it to pay, as before (it offered the 100 EUR again).
TEST_F(TransferRoundTrip, AnInvoicePaidInLeiBeyondItIsNotOfferedAgainAfterTheReopening) {
    platform::ScriptedResponder responder;
    data::InitParaSoc();
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, DEBIT, CREDIT, TERT, MARCA, "
        "COD, CURS, DEVDEBIT, DEVCREDIT, DOC) VALUES "
        "(1, 1, 'JC', '2026-03-02', '401', 0, 490, 1, 'F1', 'EUR', 4.9, 0, 100, 'F1'), "
        "(1, 2, 'JC', '2026-03-02', '371', 490, 0, NULL, '', 'EUR', 4.9, 100, 0, 'F1'), "
        "(2, 1, 'JB', '2026-03-10', '401', 500, 0, 1, 'F1', 'LEI', 0, 0, 0, 'OP1'), "
        "(2, 2, 'JB', '2026-03-10', '5121', 0, 500, NULL, '', 'LEI', 0, 0, 0, 'OP1')"));
    const auto oferit = [&]() {
        const auto f = bank::pGetFacturi(db, 1, QStringLiteral("F1"), QStringLiteral("401"),
                                         bank::monedaDocument(true, QString(), 0),
                                         kMartie.addDays(20), parametri.radacini);
        return f && !f->empty() ? std::max(0.0, f->front().soldAzi) : 0.0;
    };
    ASSERT_EQ(oferit(), 0);
    closing::ReopeningRequest request;
    request.closingDate = QDate(2026, 12, 31);
    request.roots = parametri.radacini;
    request.componentaSold = true;
    ASSERT_TRUE(closing::SalvareInDiverse(request, {}))
        << (responder.requests().empty() ? "" : responder.last().text.toStdString());
    EXPECT_EQ(oferit(), 0);
}

}  // namespace
