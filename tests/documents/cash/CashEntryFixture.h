/*
 * Gives the cash entry tests a logged-in company, one open connection and two helpers that work on
 * the same table. A test seeds work rows with row(), runs the code it checks, and compares what
 * rows() reads back as plain text. Both helpers take the user as an argument that hides the
 * fixture's own, so a test can also seed another user's rows and show that they stay untouched.
 */
#pragma once

#include <gtest/gtest.h>

#include <QDate>
#include <QString>
#include <QStringList>

#include "data/KeyAccounts.h"
#include "platform/Variant.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/LoggedInCompany.h"
#include "support/QStringPrint.h"

namespace cashentry_test {

// The company roots 4111/401/404/461/462/542.
inline data::RadaciniConturi radacini() {
    return {QStringLiteral("4111"), QStringLiteral("401"), QStringLiteral("404"),
            QStringLiteral("461"),  QStringLiteral("462"), QStringLiteral("542")};
}

// A company file with user "Ștefan" logged in, and a connection on it.
class CashEntryTest : public ::testing::Test {
protected:
    // A work row of vu_Casa as the grid leaves it; its ID.
    platform::Variant row(const QString& user, const platform::Variant& nrLinie, const char* cont,
                          double plata, double incasare, const platform::Variant& linRef,
                          const platform::Variant& cota = platform::Variant::null()) {
        // The rate is bound before LINREF here, the reverse of the parameter order, because the
        // values follow the column list. The explanation 'Marfa' and document 'C12' are the same
        // on each row.
        db.execute(QStringLiteral("INSERT INTO vu_Casa (NRLINIE, CONT, EXPL, PLATA, INCASARE, "
                                  "COTATVA, LINREF, DocExplicatie, USERNAME) "
                                  "VALUES (?, ?, 'Marfa', ?, ?, ?, ?, 'C12', ?)"),
                   {nrLinie, QString::fromLatin1(cont), plata, incasare, cota, linRef, user});
        return platform::Variant(static_cast<long long>(db.lastInsertId()));
    }

    // The user's rows in the grid's order (LINREF, NRLINIE):
    // "NRLINIE|CONT|PLATA|INCASARE|COTATVA|LINREF|EXPL|DocExplicatie", Null as "-".
    QStringList rows(const QString& user) {
        QStringList shown;
        // ID breaks ties between rows of equal LINREF and NRLINIE, which keeps the expected lists
        // stable. Rows with a Null LINREF sort first in SQLite.
        for (auto r = db.query(
                 QStringLiteral("SELECT ifnull(NRLINIE, '-'), CONT, printf('%.2f', PLATA), "
                                "printf('%.2f', INCASARE), ifnull(COTATVA, '-'), "
                                "ifnull(LINREF, '-'), ifnull(EXPL, '-'), "
                                "ifnull(DocExplicatie, '-') FROM vu_Casa WHERE USERNAME = ? "
                                "ORDER BY LINREF, NRLINIE, ID"),
                 {user});
             !r.eof(); r.moveNext()) {
            QStringList fields;
            for (int f = 0; f < r.fieldCount(); ++f) fields << r.value(f).toText();
            shown << fields.join(QLatin1Char('|'));
        }
        return shown;
    }

    // Members are built in this order and destroyed in reverse: the login needs the name, the
    // connection needs the login's company path, and the connection goes before the company does.
    const QString user = QStringLiteral("Ștefan");
    testsupport::LoggedInCompany login{user};
    platform::db::Connection db{login.company.path()};
};

}  // namespace cashentry_test
