#pragma once

#include <gtest/gtest.h>

#include <QStringList>

#include "platform/Variant.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/LoggedInCompany.h"

// Texts as gtest shows them in a failure.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace banktest {

// A company file with user "Ștefan" logged in, and a connection on it.
class BankTest : public ::testing::Test {
protected:
    // A work line of vu_Banca as the grid leaves it.
    void line(const QString& user, const platform::Variant& nrLinie, const QString& cont,
              const platform::Variant& plata, const platform::Variant& incasare,
              const platform::Variant& numeTert = platform::Variant::null()) {
        db.execute(
            QStringLiteral("INSERT INTO vu_Banca (NRLINIE, CONT, NUMETERT, PLATA, "
                           "INCASARE, DocExplicatie, UserName) VALUES (?, ?, ?, ?, ?, '', ?)"),
            {nrLinie, cont, numeTert, plata, incasare, user});
    }

    // Every work line, "user:NRLINIE:PLATA:INCASARE" in the order written, Null as "-".
    QStringList lines() {
        QStringList shown;
        for (auto rows = db.query(
                 QStringLiteral("SELECT UserName, ifnull(NRLINIE, '-'), ifnull(PLATA, '-'), "
                                "ifnull(INCASARE, '-') FROM vu_Banca ORDER BY rowid"));
             !rows.eof(); rows.moveNext())
            shown << QStringList{rows.value(0).toText(), rows.value(1).toText(),
                                 rows.value(2).toText(), rows.value(3).toText()}
                         .join(QLatin1Char(':'));
        return shown;
    }

    testsupport::LoggedInCompany login{QStringLiteral("Ștefan")};
    platform::db::Connection db{login.company.path()};
};

}  // namespace banktest
