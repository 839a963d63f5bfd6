#include <gtest/gtest.h>

#include <functional>

#include "masterdata/ChartOfAccounts.h"
#include "masterdata/CostCentres.h"
#include "masterdata/Journals.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "support/LoggedInCompany.h"

namespace {

// The use tests read the views of the codes that journal lines carry; a view the file has lost
// makes a test fail.
class UseTestFailure : public ::testing::Test {
protected:
    UseTestFailure() : db(login.company.path()) {
        db.execute(QStringLiteral("DELETE FROM Vu_JUR"));
        db.execute(QStringLiteral("INSERT INTO vu_PC (CONT, TITLU) VALUES ('4011', 'CLIENTI')"));
        db.execute(QStringLiteral("INSERT INTO Vu_JUR (COD, TITLU) VALUES ('OD', 'DIVERSE')"));
        db.execute(QStringLiteral("INSERT INTO vu_cc (COD, TIP) VALUES ('CC1', ' ')"));
        db.execute(
            QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, CONT, CODBUG) "
                           "VALUES (1, 1, 'OD', '4011', 'CC1')"));
    }

    testsupport::LoggedInCompany login;
    platform::db::Connection db;
    platform::ScriptedResponder responder;
};

}  // namespace

// A use test that fails raises to the caller: the deletion or the new code is refused, the code
// stays, and nothing is shown on the way.
TEST_F(UseTestFailure, RefusesTheChange) {
    const struct {
        const char* what;
        const char* view;
        std::function<QString()> change;
        const char* kept;  // counts the row the change would remove
    } cases[] = {
        {"account deletion", "qryContLinii",
         [] { return masterdata::deleteAccount(QStringLiteral("4011")); },
         "SELECT count(*) FROM vu_PC WHERE CONT = '4011'"},
        {"journal deletion", "qryJurnalLinii",
         [] { return masterdata::deleteJournal(QStringLiteral("OD")); },
         "SELECT count(*) FROM Vu_JUR WHERE COD = 'OD'"},
        {"journal code", "qryJurnalLinii",
         [] { return masterdata::journalCodeChangeRefusal(QStringLiteral("OD")); },
         "SELECT count(*) FROM Vu_JUR WHERE COD = 'OD'"},
        {"cost centre deletion", "qryCentreCostLinii",
         [] { return masterdata::deleteCode(QStringLiteral("CC1")); },
         "SELECT count(*) FROM vu_cc WHERE COD = 'CC1'"},
        {"cost centre code", "qryCentreCostLinii",
         [] { return masterdata::codeChangeRefusal(QStringLiteral("CC1")); },
         "SELECT count(*) FROM vu_cc WHERE COD = 'CC1'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString view = QLatin1String(c.view);
        const QString definition =
            db.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ?"), {view})
                .toText();
        db.execute(QStringLiteral("DROP VIEW ") + view);
        EXPECT_THROW(c.change(), platform::Error);
        db.execute(definition);
        EXPECT_EQ(db.scalar(QLatin1String(c.kept)).toInt64(), 1);
        EXPECT_TRUE(responder.requests().empty());
    }
}
