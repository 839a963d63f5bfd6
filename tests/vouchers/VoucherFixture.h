#pragma once

#include <gtest/gtest.h>

#include <QStringList>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/LoggedInCompany.h"
#include "support/QStringPrint.h"

namespace vouchertest {

// A company file with user "Ștefan" logged in, and a connection on it.
class VoucherTest : public ::testing::Test {
protected:
    // A line of vu_Div as another writer leaves it.
    void line(const QString& user, const platform::Variant& nrLinie,
              const platform::Variant& linRef, const platform::Variant& cotaTva = {}) {
        db.execute(
            QStringLiteral("INSERT INTO vu_Div (NRLINIE, CONT, PLATA, INCASARE, "
                           "COTATVA, LINREF, UserName) VALUES (?, '4111', 10, 0, ?, ?, ?)"),
            {nrLinie, cotaTva.isEmpty() ? platform::Variant::null() : cotaTva, linRef, user});
    }

    // Every line of the table, "user:NRLINIE:LINREF:COTATVA" by ID, Null as "-".
    QStringList lines() {
        QStringList shown;
        for (auto rows = db.query(
                 QStringLiteral("SELECT UserName, ifnull(NRLINIE, '-'), ifnull(LINREF, '-'), "
                                "ifnull(COTATVA, '-') FROM vu_Div ORDER BY ID"));
             !rows.eof(); rows.moveNext())
            shown << QStringList{rows.value(0).toText(), rows.value(1).toText(),
                                 rows.value(2).toText(), rows.value(3).toText()}
                         .join(QLatin1Char(':'));
        return shown;
    }

    testsupport::LoggedInCompany login{QStringLiteral("Ștefan")};
    platform::db::Connection db{login.company.path()};
};

}  // namespace vouchertest
