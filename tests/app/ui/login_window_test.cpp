/*
 * Drives the login window against real company files and checks what is left behind. Constructing
 * frmLogin already loads the company list, and can create the list and the first company file, so
 * templates and stored folders must be in place before it. The fixture's confirm() then submits a
 * user and a password. The outcome is read from the dialogs recorded by responder, from the
 * window's OK flag, from the globals in namespace data and from the files themselves. Tests that
 * need a damaged, locked or older file change it between the construction and confirm().
 */
#include <sqlite3.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include "LoginFixture.h"
#include "app/ui/frmLogin.h"
#include "data/ParametriSocietate.h"
#include "data/SessionRegistry.h"
#include "fixtures/Fixtures.h"
#include "platform/AppInfo.h"
#include "platform/MessageCodes.h"
#include "platform/RowsetXml.h"
#include "platform/db/Connection.h"
#include "shell/OtherInstance.h"
#include "support/OlderNames.h"
#include "support/ReadOnlyFolder.h"
#include "support/ui/Screenshot.h"

using platform::DialogRequest;
using platform::Variant;

namespace {

// The row of the company made at first start, as gridRows() gives it: the cells of the three
// columns joined by '|'.
const QString kFirstRow = QStringLiteral("01|SOCIETATE|Tavelo01.mdb");

// A file that cannot be opened gives an empty array, with no failure reported here; it shows up
// only when compared with contents that are not empty.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Nothing is confirmed in this test: the constructor alone has to store the folder, make the
// company file and write the list.
TEST_F(LoginTest, FirstStartMakesTheFirstCompanyAndItsList) {
    putTemplate(programFolder());
    app::frmLogin login;

    // A dialog raised during construction would be recorded, so an empty list means the window
    // neither asked nor reported anything. The texts are printed only when the check fails.
    EXPECT_TRUE(responder.requests().empty())
        << messageTexts().join(QLatin1Char('\n')).toStdString();
    // The stored setting and the global in memory are separate values, and both must name the same
    // folder.
    EXPECT_EQ(data::CitesteCaleBazeDate(), programFolder());
    EXPECT_EQ(data::CaleBazeDate, programFolder());
    EXPECT_EQ(login.Label1->text(), programFolder());
    const QString company = programFolder() + QStringLiteral("Tavelo01.mdb");
    ASSERT_TRUE(QFile::exists(company));
    // A new file has to carry the program's own revision; with a lower one, the next login would
    // ask for an upgrade.
    EXPECT_EQ(scalar(company, QStringLiteral("SELECT VERSIUNE FROM Vu_Info")),
              Variant(platform::programRevision()));
    // The comparison is by bytes, so encoding, spacing and attribute order in the written list
    // count as much as its rows.
    EXPECT_EQ(fileBytes(programFolder() + QStringLiteral("Societat.xml")),
              fileBytes(fixtures::path(QStringLiteral("Societat.xml"))));

    EXPECT_EQ(gridRows(login), QStringList{kFirstRow});
    const QAbstractItemModel* model = login.TDBGrid1->model();
    QStringList captions;
    for (int c = 0; c < model->columnCount(); ++c)
        captions << model->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(captions, (QStringList{"Cod", "Denumire", "Baza de date"}));
    // The database name is set before any confirmation, by loading the list.
    EXPECT_EQ(data::NumeBazaDate, QStringLiteral("Tavelo01.mdb"));
}

// With no template and no stored folder the window opens empty and silent, and it must not write a
// list or store a folder.
TEST_F(LoginTest, WithoutTemplateOrStoredFolderNothingIsChosen) {
    app::frmLogin login;
    EXPECT_TRUE(responder.requests().empty());
    EXPECT_TRUE(login.Label1->text().isEmpty());
    EXPECT_EQ(login.TDBGrid1->model()->rowCount(), 0);
    EXPECT_TRUE(data::CitesteCaleBazeDate().isEmpty());
    EXPECT_FALSE(QFile::exists(programFolder() + QStringLiteral("Societat.xml")));

    // These credentials are accepted wherever a company made from the template is chosen, so the
    // refusal here comes from the missing choice alone.
    confirm(login, QStringLiteral("admin"), QStringLiteral("admin"));
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(responder.last().kind, DialogRequest::Kind::ProgramMessage);
    EXPECT_EQ(responder.last().text, QStringLiteral("Va rugam selectati o societate !"));
    EXPECT_EQ(responder.last().buttons, 16);
    EXPECT_FALSE(login.OK);
}

TEST_F(LoginTest, RefusesUnknownUsersAndWrongPasswords) {
    putTemplate(programFolder());
    // The name is inserted between fixed words, so an empty user leaves two spaces in the message.
    // The entries with quotes would make a condition pasted into SQL true for all rows; they must
    // be compared as plain text.
    const struct {
        const char* user;
        const char* password;
        const char* message;
    } cases[] = {
        {"", "", "Utilizatorul  nu exista !"},
        {"ion", "admin", "Utilizatorul ion nu exista !"},
        {"' or 'a'='a", "x", "Utilizatorul ' or 'a'='a nu exista !"},
        {"admin", "gresita", "Parola nu este corecta !"},
        {"admin", "' or 'a'='a", "Parola nu este corecta !"},
        {"admin", "", "Parola nu este corecta !"},
    };
    // One window serves all the cases, so a refusal must leave it ready for the next attempt.
    app::frmLogin login;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user + std::string(" / ") + c.password);
        // Without this, the requests of earlier cases would add up and the count of one below
        // would hold only for the first case.
        responder.clear();
        confirm(login, QString::fromUtf8(c.user), QString::fromUtf8(c.password));
        ASSERT_EQ(responder.requests().size(), 1u);
        EXPECT_EQ(responder.last().kind, DialogRequest::Kind::ProgramMessage);
        EXPECT_EQ(responder.last().text, QString::fromUtf8(c.message));
        EXPECT_EQ(responder.last().buttons, 16);
        EXPECT_FALSE(login.OK);
        // A refusal keeps the typed password in its box and sets no current user.
        EXPECT_EQ(login.txtPassword->text(), QString::fromUtf8(c.password));
        EXPECT_TRUE(data::NumeUtilizator.isEmpty());
    }
}

// The login builds no index, even on a file that lacks some of the journal's.
TEST_F(LoginTest, AdminInAnyCaseLogsInAndLoadsTheCompany) {
    putTemplate(programFolder());
    app::frmLogin login;
    const QString company = programFolder() + QStringLiteral("Tavelo01.mdb");
    // Opened after the window, because the window's constructor is what creates this file.
    platform::db::Connection connection(company);
    // With three indexes missing, a login that built them would make the list read afterwards
    // differ from the one read before.
    connection.execute(
        QStringLiteral("DROP INDEX TertSolduri; DROP INDEX TertMarca; DROP INDEX Cont"));
    // Reads the names anew at each call, so the same lambda gives the state before and after the
    // login.
    const auto indexes = [&] {
        QStringList names;
        for (const platform::db::IndexInfo& index : connection.indexes(QStringLiteral("Vu_LINII")))
            names << index.name;
        return names;
    };
    const QStringList before = indexes();
    // The connection is built from the folder the window shows, whatever is stored meanwhile.
    data::SalveazaCaleBazeDate(QStringLiteral("/nu/exista/"));

    confirm(login, QStringLiteral("aDmIn"), QStringLiteral("ADMIN"));

    EXPECT_TRUE(responder.requests().empty())
        << messageTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(login.OK);
    EXPECT_TRUE(login.isHidden());
    // The path is the one the window shows, although the stored folder was changed to /nu/exista/
    // just before the confirmation.
    EXPECT_EQ(data::StrConexiune,
              QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + company +
                  QStringLiteral(";Mode=ReadWrite|Share Deny None;Persist Security Info=False; "
                                 "Jet OLEDB:Database Password=QTW2740"));
    // One global keeps the name as it was typed and the other holds it in capitals: "aDmIn" gives
    // "aDmIn" and "ADMIN".
    EXPECT_EQ(data::NumeUtilizator, QStringLiteral("aDmIn"));
    EXPECT_EQ(data::NumeUtilizatorAfisat, QStringLiteral("ADMIN"));
    EXPECT_EQ(data::TipUtilizatorCurent, 0);
    EXPECT_EQ(data::NumeSocietate, QStringLiteral("SOCIETATE"));
    EXPECT_EQ(data::DenumireSocietate, QStringLiteral("SOCIETATE"));
    EXPECT_EQ(indexes(), before);
    EXPECT_EQ(data::ContClienti, QStringLiteral("4111"));
}

// A user stored with Romanian letters logs in with the name and password typed in another
// letter case (the cedilla ş for the comma ș); the parameters loading finds the user's type.
TEST_F(LoginTest, RomanianLettersInAnyCaseLogIn) {
    putTemplate(programFolder());
    app::frmLogin login;
    const QString company = programFolder() + QStringLiteral("Tavelo01.mdb");
    // The connection is a temporary that ends with this statement, so the test holds none of its
    // own during the login.
    platform::db::Connection(company).execute(QStringLiteral(
        "INSERT INTO UTILIZATORI (NUME, PAROLA, TIP) VALUES ('ȘTEFAN', 'PĂDURE', 1)"));

    // Folding the letter case is not enough here: the typed ş (cedilla) and the stored Ș (comma)
    // are different characters, and the comparison has to treat them as one.
    confirm(login, QStringLiteral("ştefan"), QStringLiteral("pădure"));

    EXPECT_TRUE(responder.requests().empty())
        << messageTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(login.OK);
    EXPECT_EQ(data::NumeUtilizator, QStringLiteral("ştefan"));
    // Type 1 comes from the inserted row and differs from the 0 of admin, so it shows that this
    // user's own row was found.
    EXPECT_EQ(data::TipUtilizatorCurent, 1);
    EXPECT_EQ(data::TipUtilizatorParam, 1);
}

// The same in a company file of revision 4, whose name columns compare with NOCASE: the user
// gets in, accepts the upgrade, and the file's names then compare with RO_NOCASE.
TEST_F(LoginTest, RomanianLettersLogInToAnOlderFileAndItsUpgrade) {
    putTemplate(programFolder());
    app::frmLogin login;
    const QString company = programFolder() + QStringLiteral("Tavelo01.mdb");
    // The window has just made the file at the current revision, so it is turned back here: first
    // the comparison of its names, then its revision number.
    testsupport::giveNamesNoCase(company);
    platform::db::Connection(company).execute(QStringLiteral(
        "UPDATE Vu_Info SET VERSIUNE = 4; INSERT INTO UTILIZATORI (NUME, PAROLA, TIP) VALUES "
        "('ȘTEFAN', 'PĂDURE', 1)"));
    // Queued before the confirmation, because the question is asked and answered while confirm()
    // runs.
    responder.answer(platform::kAnswerYes);

    confirm(login, QStringLiteral("ştefan"), QStringLiteral("pădure"));

    // The whole list is compared, so the order counts (question, backup, end of the upgrade) and
    // no further message may appear.
    EXPECT_EQ(messageTexts(),
              (QStringList{QStringLiteral("Structura bazei de date Tavelo01.mdb trebuie "
                                          "actualizata !\r\n Doriti sa efectuati actualizarea "
                                          "acum ?"),
                           QStringLiteral("Salvare cu succes a bazei de date Tavelo01.mdb"),
                           QStringLiteral("Actualizarea bazei de date s-a incheiat !")}));
    EXPECT_TRUE(login.OK);
    EXPECT_EQ(data::TipUtilizatorCurent, 1);
    EXPECT_EQ(data::TipUtilizatorParam, 1);
    EXPECT_EQ(scalar(company, QStringLiteral("SELECT VERSIUNE FROM Vu_Info")),
              Variant(platform::programRevision()));
    // The literals name no collation, so that of the columns decides. The lower-case cedilla
    // spelling finds the stored 'ȘTEFAN' and 'PĂDURE' only if the upgrade changed how both columns
    // compare.
    EXPECT_EQ(scalar(company, QStringLiteral("SELECT count(*) FROM UTILIZATORI WHERE NUME = "
                                             "'ştefan' AND PAROLA = 'pădure'")),
              Variant(1));
}

TEST_F(LoginTest, ACompanyFileThatCannotBeOpenedIsReportedAsNoUser) {
    putTemplate(programFolder());
    app::frmLogin login;
    const QString company = programFolder() + QStringLiteral("Tavelo01.mdb");
    // Removed only after the window has loaded its list, so the company can still be chosen
    // although its file is gone.
    ASSERT_TRUE(QFile::remove(company));

    confirm(login, QStringLiteral("admin"), QStringLiteral("admin"));

    // The lookup of the user fails first and reports its own error; the login then treats the
    // failed lookup as a user not found and shows the usual refusal.
    ASSERT_EQ(responder.requests().size(), 2u);
    const DialogRequest& error = responder.requests()[0];
    EXPECT_EQ(error.kind, DialogRequest::Kind::StandardMessage);
    EXPECT_EQ(error.title, QStringLiteral("ExistaUtilizator"));
    EXPECT_EQ(error.buttons, 0);
    EXPECT_EQ(responder.last().text, QStringLiteral("Utilizatorul admin nu exista !"));
    EXPECT_FALSE(login.OK);
    // SQLite can create a missing database when opening it, so this checks that the attempt left
    // no empty file in its place.
    EXPECT_FALSE(QFile::exists(company));
}

// The button "Actualizare" and the key left of "1" make the structure check ask although the
// file's revision matches; the flag holds for later confirmations of the same window.
TEST_F(LoginTest, ForcedUpdateMakesTheStructureCheckAsk) {
    putTemplate(programFolder());
    const QString question = QStringLiteral("Actualizare baza de date");
    // Pairs a way of forcing the update with whether the question must follow. The first case does
    // nothing and gives the result to compare with.
    const struct {
        const char* name;
        std::function<void(app::frmLogin&)> force;
        bool asked;
    } cases[] = {
        {"nothing", [](app::frmLogin&) {}, false},
        {"button", [](app::frmLogin& w) { w.cmdActualizare->click(); }, true},
        {"` on the grid", [](app::frmLogin& w) { QTest::keyClick(w.TDBGrid1, Qt::Key_QuoteLeft); },
         true},
        {"~ on the user box",
         [](app::frmLogin& w) {
             // The tilde is the shifted character of the same key, so it has to count as well,
             // also while a text box has the focus.
             QTest::keyClick(w.txtUserName, Qt::Key_AsciiTilde, Qt::ShiftModifier);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        responder.clear();
        app::frmLogin login;
        c.force(login);  // the button confirms at once, and fails on the empty user
        // A confirmation that fails on the password comes in between, to show that the forced
        // check is not used up by it.
        confirm(login, QStringLiteral("admin"), QStringLiteral("gresita"));
        if (c.asked) responder.answer(7);  // "Nu" to the upgrade
        confirm(login, QStringLiteral("admin"), QStringLiteral("admin"));

        int asked = 0;
        // The recorded list also holds the refusals of the earlier confirmations, so the question
        // is counted by its title; the comparison adds 1 or 0.
        for (const DialogRequest& r : responder.requests()) asked += r.title == question;
        EXPECT_EQ(asked, c.asked ? 1 : 0) << messageTexts().join(QLatin1Char('\n')).toStdString();
        // Answering "Nu" declines only the upgrade; the login itself still goes through.
        EXPECT_TRUE(login.OK);
    }
}

// "Da" to the upgrade backs the file up first, named after the company chosen in the list.
TEST_F(LoginTest, UpgradeAtLoginBacksUpUnderTheChosenCompanysName) {
    putTemplate(programFolder());
    app::frmLogin login;
    login.cmdActualizare->click();  // confirms at once, and fails on the empty user
    // Drops the refusal caused by the click, so that the messages compared below are those of the
    // upgrade alone.
    responder.clear();
    responder.answer(6);  // "Da" to the upgrade
    confirm(login, QStringLiteral("admin"), QStringLiteral("admin"));

    EXPECT_TRUE(login.OK);
    EXPECT_EQ(
        messageTexts(),
        (QStringList{QStringLiteral("Structura bazei de date Tavelo01.mdb trebuie actualizata "
                                    "!\r\n Doriti sa efectuati actualizarea acum ?"),
                     QStringLiteral("Salvare cu succes a bazei de date Tavelo01.mdb"),
                     QStringLiteral("Actualizarea bazei de date s-a incheiat !")}));
    const QStringList backups =
        QDir(programFolder() + QStringLiteral("Salv_Tavelo")).entryList(QDir::Files);
    // Stops the test when there is no backup, since first() may not be called on an empty list.
    ASSERT_EQ(backups.size(), 1);
    // The name starts with the company's name from the list and the file's base name; what follows
    // is not compared.
    EXPECT_TRUE(backups.first().startsWith(QStringLiteral("SOCIETATE_Tavelo01_")))
        << backups.first().toStdString();
}

// While another instance keeps the file's write lock past the wait (a long year reopening),
// the login cannot record its session: it is refused with its message, with nothing recorded
// and no user logged in. Once that write ends, the same confirmation logs in, listed.
TEST_F(LoginTest, ALoginThatCannotRecordItsSessionIsRefused) {
    putTemplate(programFolder());
    app::frmLogin login;
    const QString company = programFolder() + QStringLiteral("Tavelo01.mdb");
    platform::db::Connection db(company);
    testsupport::OtherInstance other(company, false);
    // BEGIN IMMEDIATE takes the write lock at once and keeps it until the transaction ends.
    // Setting DATAIN to itself writes without changing a value.
    other.run("BEGIN IMMEDIATE; UPDATE vu_PAR SET DATAIN = DATAIN");
    // The wait for the lock ends at once, as it ends after its time.
    sqlite3_busy_handler(
        db.handle(), [](void*, int) { return 0; }, nullptr);

    confirm(login, QStringLiteral("admin"), QStringLiteral("admin"));
    EXPECT_EQ(messageTexts(),
              QStringList{QStringLiteral(
                  "Conectarea la baza de date nu a putut fi inregistrata (baza de date este "
                  "ocupata de o operatie a altui utilizator). Incercati din nou !")});
    EXPECT_FALSE(login.OK);
    EXPECT_TRUE(data::NumeUtilizator.isEmpty());
    EXPECT_TRUE(data::SessionRegistry(company).sessions().empty());

    // Ends the other instance's transaction, which releases the write lock.
    other.run("ROLLBACK");
    // A SQLite connection has a single busy handler, so setting a timeout replaces the one above
    // that gave up at once.
    sqlite3_busy_timeout(db.handle(), 10000);
    responder.clear();
    confirm(login, QStringLiteral("admin"), QStringLiteral("admin"));
    EXPECT_TRUE(responder.requests().empty())
        << messageTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(login.OK);
    const std::vector<data::Session> sessions = data::SessionRegistry(company).sessions();
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].user, QStringLiteral("admin"));
    // The key this process remembers for the file must be that of the one recorded row.
    EXPECT_EQ(data::thisSessionKey(company), sessions[0].key);
    data::unregisterThisSession();
}

// A file of the locks that the user may not open (made by another user, with no rights for the
// others) refuses the login in one message naming the file and the cause, with nothing recorded.
TEST_F(LoginTest, ALockFileThatCannotBeOpenedIsNamedWithItsCause) {
    putTemplate(programFolder());
    app::frmLogin login;
    const QString company = programFolder() + QStringLiteral("Tavelo01.mdb");
    const QString locks = data::sessionLockPath(company);
    // Creates the file empty; the temporary QFile closes it at the end of the statement, before
    // its rights are changed.
    ASSERT_TRUE(QFile(locks).open(QIODevice::WriteOnly));
    // The owner keeps the right to write but not to read, so an open that asks for reading is
    // refused.
    ASSERT_TRUE(QFile::setPermissions(locks, QFile::WriteOwner));
    {
        const testsupport::PermissionsApply applied;
        confirm(login, QStringLiteral("admin"), QStringLiteral("admin"));
    }
    EXPECT_EQ(messageTexts(),
              QStringList{QStringLiteral("Conectarea la baza de date nu a putut fi inregistrata. "
                                         "Fisierul conexiunilor ") +
                          locks + QStringLiteral(" nu poate fi deschis (Permission denied).")});
    EXPECT_FALSE(login.OK);
    EXPECT_TRUE(data::NumeUtilizator.isEmpty());
}

// In a folder where the user may not create files (the database's own files are made beside
// it), the login says so in one message naming the folder and the right that is missing.
TEST_F(LoginTest, AFolderWhereNoFileCanBeMadeIsNamedWithTheMissingRight) {
    putTemplate(programFolder());
    app::frmLogin login;
    {
        // The folder is restricted only after the construction, which itself has to write the
        // company file and the list there.
        const testsupport::ReadOnlyFolder readOnly(programDir.path());
        confirm(login, QStringLiteral("admin"), QStringLiteral("admin"));
    }
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Dosarul ") + programDir.path() +
                                          QStringLiteral(" nu permite crearea de fisiere: lipseste "
                                                         "dreptul de scriere.")});
    EXPECT_FALSE(login.OK);
    EXPECT_TRUE(data::NumeUtilizator.isEmpty());
}

// Escape is no key of the window: wherever it is pressed, the window stays open; the close box
// still leaves it.
TEST_F(LoginTest, EscapeLeavesTheWindowOpen) {
    putTemplate(programFolder());
    app::frmLogin login;
    login.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&login));
    // QDialog by default answers Escape with reject(), which emits finished; a count of zero shows
    // that this path was not taken.
    const QSignalSpy finished(&login, &QDialog::finished);
    // A key that a control does not handle passes on to its parent, so Escape is tried on the
    // window and on the controls that could treat it differently.
    for (QWidget* target : std::initializer_list<QWidget*>{&login, login.txtUserName,
                                                           login.txtPassword, login.TDBGrid1}) {
        SCOPED_TRACE(target->objectName().toStdString());
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_TRUE(login.isVisible());
    }
    EXPECT_EQ(finished.count(), 0);
    EXPECT_FALSE(login.OK);
    EXPECT_TRUE(responder.requests().empty());
    // QDialog's close handling also goes through reject(), so a window that ignored every reject()
    // would stay open and fail here.
    login.close();
    EXPECT_FALSE(login.isVisible());
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(LoginTest, OldDbaseListIsConvertedOnce) {
    QTemporaryDir databases;
    const QString folder = databases.path() + QLatin1Char('/');
    putTemplate(folder);
    const QString dbf = folder + QStringLiteral("Societat.DBF");
    {
        // The rows are out of order, and 03 carries an extra flag. The block closes the file, so
        // its contents are written out before the window reads them.
        QFile file(dbf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(fixtures::societatDbf({
            {{"02", "BETA SRL", "Tavelo02.mdb"}},
            {{"03", "STEARSA", "Tavelo03.mdb"}, true},
            {{"01", "ALFA SA", "Tavelo01.mdb"}},
        }));
    }
    data::SalveazaCaleBazeDate(folder);
    // The list comes out ordered by code, 02, 03, 01 becoming 01, 02: the flagged row 03 is left
    // out.
    const QStringList expected = {QStringLiteral("01|ALFA SA|Tavelo01.mdb"),
                                  QStringLiteral("02|BETA SRL|Tavelo02.mdb")};

    {
        app::frmLogin login;
        EXPECT_TRUE(responder.requests().empty())
            << messageTexts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(gridRows(login), expected);
        EXPECT_EQ(login.Label1->text(), folder);
    }
    const platform::rowsetxml::Rowset list =
        platform::rowsetxml::readFile(folder + QStringLiteral("Societat.xml"));
    ASSERT_EQ(list.columns.size(), 3u);
    EXPECT_EQ(list.columns[2].name, QStringLiteral("NUMEBD"));
    EXPECT_EQ(list.columns[2].maxLength, 15);
    EXPECT_EQ(list.rows.size(), 2u);
    EXPECT_EQ(scalar(folder + QStringLiteral("Tavelo01.mdb"),
                     QStringLiteral("SELECT VERSIUNE FROM Vu_Info")),
              Variant(platform::programRevision()));

    // Later loads do not read the dBase file again.
    {
        // The old list now holds text that is no table, so reading it again would show as a
        // message or as different rows.
        QFile file(dbf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("nu mai este o tabela");
    }
    app::frmLogin again;
    EXPECT_TRUE(responder.requests().empty())
        << messageTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(gridRows(again), expected);
}

// Unlike a folder that was never stored, a stored one that is missing is reported, and its path
// stays on display with an empty list.
TEST_F(LoginTest, AStoredFolderThatIsGoneReportsTheList) {
    data::SalveazaCaleBazeDate(QStringLiteral("/nu/exista/dureska/"));
    app::frmLogin login;
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(responder.last().kind, DialogRequest::Kind::StandardMessage);
    EXPECT_TRUE(responder.last().text.startsWith(QStringLiteral("75 - ")))
        << responder.last().text.toStdString();
    EXPECT_EQ(responder.last().icon, QStringLiteral("critical"));
    EXPECT_EQ(login.TDBGrid1->model()->rowCount(), 0);
    EXPECT_EQ(login.Label1->text(), QStringLiteral("/nu/exista/dureska/"));
}

TEST_F(LoginTest, FolderChooserTakesTheTemplateOfAnotherFolder) {
    putTemplate(programFolder());
    QTemporaryDir databases;
    const QString folder = databases.path() + QLatin1Char('/');
    // The unusual letter case checks that the template is recognised whatever the case of its
    // name.
    putTemplate(folder, QStringLiteral("tAvElO.mdb"));
    app::frmLogin login;

    responder.answerText(QString());  // cancelled
    login.cmdCauta->click();
    // Cancelling gives two requests, the chooser and then the error, and leaves the stored folder
    // as it was.
    ASSERT_EQ(responder.requests().size(), 2u);
    EXPECT_EQ(responder.requests()[0].kind, DialogRequest::Kind::OpenFile);
    EXPECT_EQ(responder.requests()[0].title, QStringLiteral("Select Database"));
    EXPECT_EQ(responder.last().kind, DialogRequest::Kind::StandardMessage);
    EXPECT_EQ(responder.last().text, QStringLiteral("Eroare selectare BD!"));
    EXPECT_EQ(data::CitesteCaleBazeDate(), programFolder());

    responder.clear();
    responder.answerText(folder + QStringLiteral("tAvElO.mdb"));
    login.cmdCauta->click();
    EXPECT_EQ(responder.requests().size(), 1u)
        << messageTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(data::CaleBazeDate, folder);
    EXPECT_EQ(data::CitesteCaleBazeDate(), folder);
    EXPECT_EQ(login.Label1->text(), folder);
    EXPECT_EQ(gridRows(login), QStringList{kFirstRow});
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("Societat.xml")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("Tavelo01.mdb")));
    // Choosing a folder also makes it the current directory. Canonical paths are compared because
    // a temporary path may contain symbolic links.
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(folder).canonicalPath());
}

// A databases folder whose name has a ';' or a quote logs in and reaches its company file.
TEST_F(LoginTest, FolderNamesWithSeparatorsLogIn) {
    // In a connection string ';' separates the fields and '"' encloses values, so a path with
    // these characters must be quoted to stay whole.
    for (const char* name : {"firma;2026", "cota \"x\"; y"}) {
        SCOPED_TRACE(name);
        QTemporaryDir databases;
        const QString folder =
            databases.path() + QLatin1Char('/') + QString::fromUtf8(name) + QLatin1Char('/');
        ASSERT_TRUE(QDir().mkpath(folder));
        putTemplate(folder);
        data::SalveazaCaleBazeDate(folder);
        responder.clear();
        {
            app::frmLogin login;
            confirm(login, QStringLiteral("admin"), QStringLiteral("admin"));
            EXPECT_TRUE(login.OK) << messageTexts().join(QLatin1Char('\n')).toStdString();
        }
        const QString company = folder + QStringLiteral("Tavelo01.mdb");
        // The path must come back from the connection string exactly as it went in.
        EXPECT_EQ(platform::db::pathFromConnectionString(data::StrConexiune), company);
        EXPECT_EQ(scalar(company, QStringLiteral("SELECT VERSIUNE FROM Vu_Info")),
                  Variant(platform::programRevision()));
        // Clears what this login set, so the second folder cannot pass on values left by the
        // first.
        resetLoginState();
    }
}

// The window is worked by the keyboard alone: the focus starts in the user box, Tab goes round
// user, password, list, the three buttons and "Cautare" (leaving the list), and Enter in the
// password box confirms.
TEST_F(LoginTest, KeyboardAloneLogsIn) {
    putTemplate(programFolder());
    app::frmLogin login;
    login.show();
    // QApplication::focusWidget() is null while no window of the program is active, so the checks
    // of the focus have to wait for this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&login));
    testsupport::saveScreenshot(login, QStringLiteral("frmLogin"));
    EXPECT_EQ(QApplication::focusWidget(), login.txtUserName);

    // Starts at the control after the user box and ends at the user box, so seven Tabs close the
    // circle.
    const QList<QWidget*> order = {login.txtPassword,    login.TDBGrid1,  login.cmdOK,
                                   login.cmdActualizare, login.cmdCancel, login.cmdCauta,
                                   login.txtUserName};
    for (QWidget* next : order) {
        // The key goes to whichever control has the focus, so a wrong step also shifts those after
        // it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }

    QTest::keyClicks(login.txtUserName, QStringLiteral("admin"));
    QTest::keyClick(login.txtUserName, Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("admin"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    EXPECT_TRUE(responder.requests().empty())
        << messageTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(login.OK);
    EXPECT_EQ(data::NumeUtilizator, QStringLiteral("admin"));
}
