#pragma once

#include <gtest/gtest.h>

#include <QStringList>

#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/LoggedInCompany.h"

namespace charttest {

// A company whose chart of accounts, journal lines and journals are only those a test adds.
class ChartTest : public ::testing::Test {
protected:
    ChartTest() : db(login.company.path()) {
        db.execute(QStringLiteral("DELETE FROM vu_PC; DELETE FROM Vu_LINII; DELETE FROM Vu_JUR"));
    }

    // Accounts with their titles, "CONT" each.
    void addAccounts(const QStringList& codes) {
        for (const QString& code : codes)
            db.execute(QStringLiteral("INSERT INTO vu_PC (CONT, TITLU) VALUES (?, 'CONT')"),
                       {code});
    }

    // A journal line on the account, dated "yyyy-MM-dd".
    void addLine(const QString& account, const char* date, double debit, double credit) {
        db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, "
                                  "CREDIT) VALUES (1, 1, ?, ?, ?, ?)"),
                   {QString::fromLatin1(date), account, debit, credit});
    }

    // The rows of a statement, fields joined by "|", <null> for Null.
    QStringList rows(const QString& sql) {
        platform::db::Recordset found = db.query(sql);
        QStringList out;
        for (; !found.eof(); found.moveNext()) {
            QStringList fields;
            for (int f = 0; f < found.fieldCount(); ++f)
                fields << (found.value(f).isNull() ? QStringLiteral("<null>")
                                                   : found.value(f).toText());
            out << fields.join(QLatin1Char('|'));
        }
        return out;
    }

    // CONT|DEBITN|CREDITN|SOLDN of every account, by code.
    QStringList turnovers() {
        return rows(QStringLiteral("SELECT CONT, DEBITN, CREDITN, SOLDN FROM vu_PC ORDER BY CONT"));
    }

    testsupport::LoggedInCompany login;
    platform::db::Connection db;
    platform::ScriptedResponder responder;
};

}  // namespace charttest
