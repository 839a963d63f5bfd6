#include "data/Users.h"

#include <gtest/gtest.h>

#include "app/LoginLogic.h"
#include "data/LoginState.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "support/OlderNames.h"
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
        {"1, name with Romanian letters in another case", 1, "ștefan", 1, ""},
        {"5", 5, "admin", 5, ""},
        {"Null", Variant::null(), "admin", 2, "94 - Invalid use of Null"},
        {"text", "abc", "admin", 2, "13 - Type mismatch"},
        {"no such user", 0, "ion", 2, ""},
    };
    platform::db::Connection(company.path())
        .execute(QStringLiteral("INSERT INTO UTILIZATORI (NUME, PAROLA) VALUES ('ȘTEFAN', 'x')"));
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

namespace {

// The template's admin and the users ȘTEFAN (password PĂDURE) and Țuțu (password î), typed in
// other letter cases.
void checkLogins() {
    const struct {
        const char* user;
        const char* password;
        bool exists;
        bool passwordValid;
    } cases[] = {
        {"admin", "admin", true, true},      // as stored
        {"ADMIN", "Admin", true, true},      // ASCII letters in another case
        {"admin", "admi", true, false},      // another password
        {"ȘTEFAN", "PĂDURE", true, true},    // as stored
        {"ștefan", "pădure", true, true},    // Romanian letters in another case
        {"Ştefan", "PăDURE", true, true},    // the cedilla Ş for the comma Ș
        {"ştefan", "padure", true, false},   // ă is a letter of its own
        {"stefan", "pădure", false, false},  // and so is ș
        {"ȚUȚU", "Î", true, true},           // Ț and Î in another case
        {"ţuţu", "î", true, true},           // the cedilla ţ for the comma ț
        {"tutu", "i", false, false},         // ț and î are letters of their own
    };
    platform::ScriptedResponder responder;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.user) + " / " + c.password);
        const QString user = QString::fromUtf8(c.user);
        EXPECT_EQ(app::ExistaUtilizator(user), c.exists);
        EXPECT_EQ(app::ParolaValida(user, QString::fromUtf8(c.password)), c.passwordValid);
    }
    EXPECT_TRUE(responder.requests().empty());
}

}  // namespace

// Names and passwords compare without regard to letter case, letters beyond ASCII included
// (RO_NOCASE): the comma and cedilla forms of ș and ț are one letter. So they do in a file not
// yet upgraded, whose columns compare with NOCASE: the login comes before the upgrade.
TEST(LoginChecks, NamesAndPasswordsInAnyLetterCase) {
    for (const bool upgraded : {true, false}) {
        SCOPED_TRACE(upgraded ? "upgraded file" : "file not yet upgraded");
        testsupport::TempCompany company;
        if (!upgraded) testsupport::giveNamesNoCase(company.path());
        data::StrConexiune =
            QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + company.path();
        platform::db::Connection(company.path())
            .execute(QStringLiteral("INSERT INTO UTILIZATORI (NUME, PAROLA, TIP) VALUES "
                                    "('ȘTEFAN', 'PĂDURE', 1), ('Țuțu', 'î', 2)"));
        checkLogins();
        platform::ScriptedResponder responder;
        EXPECT_EQ(data::TipUtilizator(QStringLiteral("ştefan")), 1);
        EXPECT_TRUE(responder.requests().empty());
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
