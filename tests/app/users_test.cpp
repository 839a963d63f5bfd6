#include "data/Users.h"

#include <gtest/gtest.h>

#include "app/LoginLogic.h"
#include "data/LoginState.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "support/TempCompany.h"

using platform::DialogRequest;
using platform::Variant;

// A Null or unreadable type, or a user that is gone, gives the restricted type 2, never 0.
TEST(TipUtilizator, ReadsTheTypeAndRestrictsWhatCannotBeRead) {
    testsupport::TempCompany company;
    data::StrConexiune =
        QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + company.path();
    const struct {
        const char* name;
        Variant tip;
        const char* user;
        int expected;
        const char* error;  // text of the reported error, empty when none
    } cases[] = {
        {"0", 0, "admin", 0, ""},
        {"1, name in another case", 1, "ADMIN", 1, ""},
        {"5", 5, "admin", 5, ""},
        {"Null", Variant::null(), "admin", 2, "94 - Invalid use of Null"},
        {"text", "abc", "admin", 2, "13 - Type mismatch"},
        {"no such user", 0, "ion", 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::db::Connection(company.path())
            .execute(QStringLiteral("UPDATE UTILIZATORI SET TIP = ?"), {c.tip});
        platform::ScriptedResponder responder;
        EXPECT_EQ(data::TipUtilizator(QString::fromUtf8(c.user)), c.expected);
        if (c.expected == 2) {
            ASSERT_EQ(responder.requests().size(), 1u);
            EXPECT_EQ(responder.last().kind, DialogRequest::Kind::StandardMessage);
            EXPECT_EQ(responder.last().title, QStringLiteral("TipUtilizator"));
            EXPECT_EQ(responder.last().buttons, 0);
            if (*c.error) {
                EXPECT_EQ(responder.last().text, QString::fromUtf8(c.error));
            }
        } else {
            EXPECT_TRUE(responder.requests().empty());
        }
    }
    data::StrConexiune.clear();
}

TEST(AlegereAcceptata, TemplateOrFirstCompanyInAnyCaseOrExactlyTheCurrentFile) {
    const struct {
        const char* chosen;
        const char* current;
        bool accepted;
    } cases[] = {
        {"/d/Tavelo.mdb", "Firma.mdb", true},      {"/d/tavelo.MDB", "", true},
        {"/d/TAVELO01.mdb", "Firma.mdb", true},    {"/d/Firma.mdb", "Firma.mdb", true},
        {"/d/FIRMA.mdb", "Firma.mdb", false},      {"/d/Alta.mdb", "Firma.mdb", false},
        {"/d/Tavelo.mdb.bak", "Firma.mdb", false}, {"", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        EXPECT_EQ(app::AlegereAcceptata(QString::fromUtf8(c.chosen), QString::fromUtf8(c.current)),
                  c.accepted);
    }
}
