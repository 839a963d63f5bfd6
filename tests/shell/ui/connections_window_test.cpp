#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSysInfo>
#include <memory>

#include "data/LoginState.h"
#include "data/SessionRegistry.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "shell/ui/frmConexiuni.h"
#include "support/LoggedInCompany.h"

using platform::ScriptedResponder;

namespace {

QStringList lines(const shell::frmConexiuni& window) {
    QStringList result;
    for (int i = 0; i < window.LstUsers->count(); ++i) result << window.LstUsers->item(i)->text();
    return result;
}

// This process logged in as "ion", another computer's session and a session of this
// computer whose process has ended.
class ConnectionsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        data::SessionRegistry(login.company.path()).add(QStringLiteral("ion"));
        platform::db::Connection(login.company.path())
            .execute(QStringLiteral("INSERT INTO tmp_Sesiuni VALUES "
                                    "('ALT-PC', 42, 0, 'ana', '2024-01-01 08:00:00'),"
                                    "(?, 2147483647, 0, 'gone', '2024-01-01 08:00:01')"),
                     {QSysInfo::machineHostName()});
    }

    ScriptedResponder responder;
    testsupport::LoggedInCompany login;
};

TEST_F(ConnectionsWindowTest, ArataShowsTheLiveSessionsInItsLineFormat) {
    auto first = std::make_unique<shell::frmConexiuni>();
    auto second = std::make_unique<shell::frmConexiuni>();
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Utilizatori conectati"));
    EXPECT_TRUE(lines(*first).isEmpty());
    EXPECT_EQ(first->lblUsers->text(), QStringLiteral(" "));

    const QStringList expected{
        QStringLiteral("ALT-PC     ana        DA                -"),
        QSysInfo::machineHostName() + QStringLiteral("     ion        DA                -")};
    first->cmConexiuni->click();
    first->cmConexiuni->click();  // a new snapshot, not added to the first
    EXPECT_EQ(lines(*first), expected);
    EXPECT_EQ(first->lblUsers->text(), QStringLiteral("2 Conexiuni deschise"));
    EXPECT_TRUE(lines(*second).isEmpty());
    EXPECT_TRUE(responder.requests().empty());
}

TEST_F(ConnectionsWindowTest, AFailureIsReportedAndKeepsTheShownList) {
    shell::frmConexiuni window;
    window.cmConexiuni->click();
    data::StrConexiune =
        testsupport::connectionText(login.company.folder() + QStringLiteral("Lipsa.mdb"));
    window.cmConexiuni->click();
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_TRUE(responder.last().text.startsWith(QStringLiteral("Eroare ")));
    EXPECT_TRUE(responder.last().text.contains(
        QStringLiteral(" in procedura cmConexiuni_Click din Form frmConexiuni Linia: ")));
    EXPECT_EQ(lines(window).size(), 2);
    EXPECT_EQ(window.lblUsers->text(), QStringLiteral("2 Conexiuni deschise"));
}

}  // namespace
