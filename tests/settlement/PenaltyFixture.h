#pragma once

#include <QString>

#include "data/LoginState.h"
#include "platform/db/Connection.h"
#include "support/LoggedInCompany.h"

namespace penalty_test {

// A logged-in company with partners and the lines of their documents.
class PenaltyCompany {
public:
    PenaltyCompany() : db(login.company.path()) {}

    void partner(int code, const QString& name, const platform::Variant& rate = 0.0,
                 const QString& kind = QStringLiteral("C")) {
        db.execute(
            QStringLiteral("INSERT INTO Vu_TER (COD, NUME, TIP, PROCPEN) VALUES (?, ?, ?, ?)"),
            {code, name, kind, rate});
    }

    // One line of a note on `account`, dated `day`; `due` empty leaves DATASCAD Null, `mark`
    // Null leaves LITM Null.
    void line(int partner, double debit, double credit, const QString& doc, const QString& ref,
              const QString& due, const platform::Variant& mark = platform::Variant::null(),
              const QString& day = QStringLiteral("2026-03-01"),
              const QString& account = QStringLiteral("4111")) {
        ++ndi_;
        db.execute(
            QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT, "
                           "DOC, MARCA, LITM, TERT, DATASCAD) VALUES "
                           "(?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {ndi_, day, account, debit, credit, doc, ref, mark, partner,
             due.isEmpty() ? platform::Variant::null() : platform::Variant(due)});
    }

    testsupport::LoggedInCompany login;
    platform::db::Connection db;

private:
    int ndi_ = 0;
};

}  // namespace penalty_test
