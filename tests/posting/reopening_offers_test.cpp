#include "closing/YearReopening.h"
#include "data/ParametriSocietate.h"
#include "platform/Dialogs.h"
#include "posting/TransferRoundTrip.h"

namespace {

using namespace transfertest;

class ReopeningOffers : public TransferRoundTrip {
protected:
    ReopeningOffers() { data::InitParaSoc(); }

    // What the bank offers of reference `marca` of partner 1 on 401 to a lei document on 21.03.
    double oferit(const QString& marca) {
        const auto f = bank::pGetFacturi(db, 1, marca, QStringLiteral("401"),
                                         bank::monedaDocument(true, QString(), 0),
                                         kMartie.addDays(20), parametri.radacini);
        return f && !f->empty() ? std::max(0.0, laBan(f->front().soldAzi)) : 0.0;
    }

    void redeschide(bool componenta) {
        closing::ReopeningRequest request;
        request.closingDate = QDate(2026, 12, 31);
        request.roots = parametri.radacini;
        request.componentaSold = componenta;
        ASSERT_TRUE(closing::SalvareInDiverse(request, {}))
            << (responder.requests().empty() ? "" : responder.last().text.toStdString());
    }

    platform::ScriptedResponder responder;
};

// F1, 100 EUR at 4,90 on 401, paid 500 lei under its reference without the difference: it owes
// no EUR, only the 10 lei paid beyond it. Reopened by its open lines, the bank offers nothing of
// it to pay, as before (it offered the 100 EUR again).
TEST_F(ReopeningOffers, AnInvoicePaidInLeiBeyondItIsNotOfferedAgainAfterTheReopening) {
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, DEBIT, CREDIT, TERT, MARCA, "
        "COD, CURS, DEVDEBIT, DEVCREDIT, DOC) VALUES "
        "(1, 1, 'JC', '2026-03-02', '401', 0, 490, 1, 'F1', 'EUR', 4.9, 0, 100, 'F1'), "
        "(1, 2, 'JC', '2026-03-02', '371', 490, 0, NULL, '', 'EUR', 4.9, 100, 0, 'F1'), "
        "(2, 1, 'JB', '2026-03-10', '401', 500, 0, 1, 'F1', 'LEI', 0, 0, 0, 'OP1'), "
        "(2, 2, 'JB', '2026-03-10', '5121', 0, 500, NULL, '', 'LEI', 0, 0, 0, 'OP1')"));
    ASSERT_EQ(oferit(QStringLiteral("F1")), 0);
    redeschide(true);
    EXPECT_EQ(oferit(QStringLiteral("F1")), 0);
}

// P1, 100 USD at 4,40 on 401, paid 100 lei: it owes 77,2727 USD and 340 lei. The bank offers the
// currency it owes to the ban, 77,27 USD at 5,00 (386,35 lei, as paying it settles), and the same
// after the reopening either way, whose lines hold whole bani of the currency.
TEST_F(ReopeningOffers, ACurrencyItemIsOfferedItsCurrencyToTheBanBeforeAndAfterTheReopening) {
    db.execute(QStringLiteral(
        "UPDATE vu_VAL2 SET CURS = 5 WHERE COD = 'USD' AND DATA = '2026-03-21'; "
        "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, DEBIT, CREDIT, TERT, MARCA, "
        "COD, CURS, DEVDEBIT, DEVCREDIT, DOC) VALUES "
        "(1, 1, 'JC', '2026-03-02', '401', 0, 440, 1, 'P1', 'USD', 4.4, 0, 100, 'P1'), "
        "(1, 2, 'JC', '2026-03-02', '371', 440, 0, NULL, '', 'USD', 4.4, 100, 0, 'P1'), "
        "(2, 1, 'JB', '2026-03-10', '401', 100, 0, 1, 'P1', 'LEI', 0, 0, 0, 'OP1'), "
        "(2, 2, 'JB', '2026-03-10', '5121', 0, 100, NULL, '', 'LEI', 0, 0, 0, 'OP1'); "
        "CREATE TABLE anul AS SELECT * FROM Vu_LINII"));
    ASSERT_EQ(oferit(QStringLiteral("P1")), 386.35);
    for (const bool componenta : {true, false}) {
        SCOPED_TRACE(componenta);
        redeschide(componenta);
        EXPECT_EQ(oferit(QStringLiteral("P1")), 386.35);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(DEVDEBIT - DEVCREDIT, ' ') FROM "
                                           "Vu_LINII WHERE TERT = 1 AND MARCA = 'P1'"))
                      .toText(),
                  componenta ? QStringLiteral("-100.0 22.73") : QStringLiteral("-77.27"));
        db.execute(QStringLiteral(
            "DELETE FROM Vu_LINII; INSERT INTO Vu_LINII SELECT * FROM anul; UPDATE vu_PAR SET "
            "DATAIN = '2026-01-01', DATASN = '2026-12-31', DATAIN1 = '2027-01-01', DATASN1 = "
            "'2027-12-31', DATAIC = '2026-01-01', DATASC = '2026-12-31'"));
    }
}

}  // namespace
