#pragma once

#include <gtest/gtest.h>

#include <QStringList>

#include "data/DataEnv.h"
#include "documents/cash/report/CashRegisterRequest.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "support/LoggedInCompany.h"
#include "support/ReportTexts.h"

namespace cashreporttest {

// A company "CASA TEST SRL" with these lines on the cash accounts:
// - 5311: before March 2024 700.004 in and 200 out (opening 500.004, printed 500,00); on
//   01.03.2024 note 2 line 2 in 10.004 and note 3 line 0 out 100; on 05.03.2024 note 4 out 50 at
//   10:30 and note 5 in 200; on 31.03.2024 note 6 out 60 and note 9 in 5 on "5311 "; on
//   01.04.2024 note 7 in 999.
// - 5311.01: 3333 in January and 7777 on 02.03.2024 (CH9).
// - 5314: EUR 40 in before March; in March EUR 100 in on the 10th and 30 out on the 12th;
//   USD 1000 and 7 in, before and in March.
class RegisterFixture : public ::testing::Test {
protected:
    RegisterFixture() : db(logged.company.path()) {
        db.execute(QStringLiteral("UPDATE Vu_Info SET DENUMIRE = 'CASA TEST SRL'"));
        db.execute(QStringLiteral(
            "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, EXPL, DOC, DEBIT, CREDIT, "
            "COD, DEVDEBIT, DEVCREDIT) VALUES "
            "(1, 1, 'CL', '2024-02-27', '5311', 'sold', 'CH0', 700.004, 0, 'LEI', 0, 0),"
            "(1, 2, 'CL', '2024-02-28', '5311', 'plata', 'DP0', 0, 200, 'LEI', 0, 0),"
            "(2, 2, 'CL', '2024-03-01', '5311', 'incasare', 'CH1', 10.004, 0, 'LEI', 0, 0),"
            "(3, 0, 'CL', '2024-03-01', '5311', 'fara numar', 'DP1', 0, 100, 'LEI', 0, 0),"
            "(5, 1, 'CL', '2024-03-05', '5311', 'incasare', 'CH2', 200, 0, 'LEI', 0, 0),"
            "(4, 1, 'CL', '2024-03-05 10:30:00', '5311', 'plata', 'DP2', 0, 50, 'LEI', 0, 0),"
            "(6, 3, 'CL', '2024-03-31', '5311', 'plata', 'DP3', 0, 60, 'LEI', 0, 0),"
            "(9, 1, 'CL', '2024-03-31', '5311 ', 'incasare', 'CH3', 5, 0, 'LEI', 0, 0),"
            "(7, 1, 'CL', '2024-04-01', '5311', 'aprilie', 'CH4', 999, 0, 'LEI', 0, 0),"
            "(8, 1, 'CL', '2024-01-10', '5311.01', 'analitic', 'CH8', 3333, 0, 'LEI', 0, 0),"
            "(8, 2, 'CL', '2024-03-02', '5311.01', 'analitic', 'CH9', 7777, 0, 'LEI', 0, 0),"
            "(10, 1, 'CV', '2024-02-15', '5314', 'euro', 'E0', 198, 0, 'EUR', 40, 0),"
            "(10, 2, 'CV', '2024-02-20', '5314', 'dolari', 'U0', 4500, 0, 'USD', 1000, 0),"
            "(11, 1, 'CV', '2024-03-10', '5314', 'euro', 'E1', 497.5, 0, 'EUR', 100, 0),"
            "(12, 1, 'CV', '2024-03-12', '5314', 'euro', 'E2', 0, 149, 'EUR', 0, 30),"
            "(13, 1, 'CV', '2024-03-12', '5314', 'dolari', 'U1', 31.5, 0, 'USD', 7, 0)"));
        env.setConnectionString(testsupport::connectionText(logged.company.path()));
    }

    // March 2024 on the account, in lei, or in the currency chosen with the box ticked.
    static cash::report::CashRegisterRequest march(const QString& account,
                                                   const QString& currency = QString()) {
        cash::report::CashRegisterRequest request;
        request.start = QDate(2024, 3, 1);
        request.end = QDate(2024, 3, 31);
        request.account = account;
        request.currencyTicked = !currency.isEmpty();
        request.currency = currency.isEmpty() ? QStringLiteral("LEI") : currency;
        return request;
    }

    const platform::report::Document* previewed() const {
        return testsupport::lastPreview(responder);
    }
    static QStringList texts(const platform::report::Document& document, const QString& control) {
        return testsupport::controlTexts(document, control);
    }

    testsupport::LoggedInCompany logged;
    platform::db::Connection db;
    data::DataEnv env;
    platform::ScriptedResponder responder;
};

}  // namespace cashreporttest
