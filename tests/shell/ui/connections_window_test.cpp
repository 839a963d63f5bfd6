/*
 * Checks the window that lists the sessions open on a company's database and lets the
 * administrator remove one left behind. The fixture prepares a live session of this process, a
 * live one of another computer and one that has already ended; the window reads them when its
 * button is clicked, and the tests compare the lines it shows. The order of the lines follows the
 * start time in INCEPUT, so the tests set old dates to fix the position of each session. The
 * database and the type of user reach the window through process-wide values in data, which the
 * tests change between clicks.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSysInfo>
#include <memory>

#include "data/LoginState.h"
#include "data/SessionRegistry.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "shell/OtherInstance.h"
#include "shell/ui/frmConexiuni.h"
#include "support/LoggedInCompany.h"
#include "support/Messages.h"

using platform::ScriptedResponder;

namespace {

// Takes the lines from top to bottom, so comparing them checks the order of the sessions as well
// as their text.
QStringList lines(const shell::frmConexiuni& window) {
    QStringList result;
    for (int i = 0; i < window.LstUsers->count(); ++i) result << window.LstUsers->item(i)->text();
    return result;
}

// This process logged in as "ion", an earlier session of another computer and a session of
// this computer that has ended.
class ConnectionsWindowTest : public ::testing::Test {
protected:
    ConnectionsWindowTest() {
        data::registerThisSession(login.company.path(), QStringLiteral("ion"));
        // Moves the other session's start into the past. Its line then comes before that of this
        // process whatever the clock says, and row numbers can be relied on.
        platform::db::Connection(login.company.path())
            .execute(QStringLiteral("UPDATE tmp_Sesiuni SET INCEPUT = '2024-01-01 08:00:00' "
                                    "WHERE BLOCARE = ?"),
                     {other.key()});
        // Ends with the constructor's closing brace, which makes it the session that is over. No
        // expected list contains "gone".
        const data::SessionRegistration gone(login.company.path(), QStringLiteral("gone"));
    }
    ~ConnectionsWindowTest() override {
        // Runs before the members are destroyed, so the session is ended while the company's
        // database is still there. The type of user is reset as well, since it would carry over
        // into the next test.
        data::unregisterThisSession();
        data::TipUtilizatorCurent = 0;
    }

    ScriptedResponder responder;
    // Has to stay ahead of the other session, which takes its path from here. Members are
    // destroyed in reverse, so the company also outlasts that session.
    testsupport::LoggedInCompany login;
    testsupport::OtherSession other{login.company.path(), QStringLiteral("ALT-PC"),
                                    QStringLiteral("ana")};
};

TEST_F(ConnectionsWindowTest, ArataShowsTheLiveSessionsInItsLineFormat) {
    auto first = std::make_unique<shell::frmConexiuni>();
    // Never clicked. Its list staying empty shows that a window keeps its own snapshot and doesn't
    // share it.
    auto second = std::make_unique<shell::frmConexiuni>();
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Utilizatori conectati"));
    EXPECT_TRUE(lines(*first).isEmpty());
    EXPECT_EQ(first->lblUsers->text(), QStringLiteral(" "));

    // Five blanks follow the computer's name whatever its length, so the user's name starts
    // further right after a longer one.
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
    // Changed after a good reading, so the second click fails on a database that doesn't exist.
    // The two lines and the count of the first click must remain.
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

// Only the administrator removes a session, the selected one, after the question ("Nu" the
// default), and only one whose program cannot be told to run: this program's own session and
// that of a program holding its lock are refused. The list is read again after a removal.
TEST_F(ConnectionsWindowTest, TheAdministratorRemovesASessionLeftBehindAfterTheQuestion) {
    // A session whose lock was taken on a file of the locks since deleted: it cannot be told.
    platform::db::Connection(login.company.path())
        .execute(QStringLiteral("INSERT INTO tmp_Sesiuni (BLOCARE, CALCULATOR, PID, UTILIZATOR, "
                                "INCEPUT, FISIER_BLOCARI) VALUES (9, 'VECHI-PC', 1, 'dan', "
                                "'2023-06-01 08:00:00', 0)"));
    shell::frmConexiuni window;
    // Row 0 is the session that can be removed, as the end of the test shows. The button staying
    // disabled is therefore due to the type of user and not to the row.
    for (const int tip : {1, 2}) {
        data::TipUtilizatorCurent = tip;
        window.cmConexiuni->click();
        window.LstUsers->setCurrentRow(0);
        EXPECT_FALSE(window.cmdElimina->isEnabled()) << tip;
    }
    data::TipUtilizatorCurent = 0;
    window.cmConexiuni->click();
    // Reading the list again leaves no line selected, so even the administrator has nothing to
    // remove yet.
    EXPECT_FALSE(window.cmdElimina->isEnabled());
    const QString own =
        QSysInfo::machineHostName() + QStringLiteral("     ion        DA                -");
    // Ordered by start: June 2023, January 2024, then the session begun by this run. The row
    // numbers used below depend on it.
    ASSERT_EQ(lines(window),
              (QStringList{QStringLiteral("VECHI-PC     dan        DA                -"),
                           QStringLiteral("ALT-PC     ana        DA                -"), own}));
    const struct {
        int row;
        QString refusal;
    } refused[] = {
        {2, QStringLiteral("Conexiunea acestui program nu poate fi eliminata !|16|Dureska")},
        {1, QStringLiteral("Programul ruleaza inca pe calculatorul ALT-PC (ana): conexiunea nu "
                           "poate fi eliminata !|16|Dureska")},
    };
    // Each click gives exactly one message, the refusal, so the question is not asked for these
    // two sessions.
    for (const auto& r : refused) {
        window.LstUsers->setCurrentRow(r.row);
        ASSERT_TRUE(window.cmdElimina->isEnabled());
        window.cmdElimina->click();
        EXPECT_EQ(testsupport::takeMessages(responder), QStringList{r.refusal});
    }

    const QString question = QStringLiteral(
        "Eliminati din lista conexiunea VECHI-PC (dan) ? Folositi aceasta optiune doar daca "
        "programul nu mai ruleaza pe acel calculator.|292|Dureska");
    window.LstUsers->setCurrentRow(0);
    // No answer is queued, so the question gets its default and all three lines stay.
    window.cmdElimina->click();
    EXPECT_EQ(testsupport::takeMessages(responder), QStringList{question});
    EXPECT_EQ(lines(window).size(), 3);

    responder.answer(platform::kAnswerYes);
    window.cmdElimina->click();
    EXPECT_EQ(testsupport::takeMessages(responder), QStringList{question});
    // The line is gone and the label counts two without another click on cmConexiuni, so the
    // removal itself brought the list up to date.
    EXPECT_EQ(lines(window),
              (QStringList{QStringLiteral("ALT-PC     ana        DA                -"), own}));
    EXPECT_EQ(window.lblUsers->text(), QStringLiteral("2 Conexiuni deschise"));
}

}  // namespace
