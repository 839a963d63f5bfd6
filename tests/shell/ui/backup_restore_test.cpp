/*
 * Checks saving a company file to its backup folder and restoring it from there, with real files
 * on disk. The fixture opens a company as the running program would, with a registered session and
 * an open report connection, because a restore has to deal with both. The tests act through the
 * windows or the functions behind them, then read the files directly by path and compare the
 * users' names to tell one state of the data from another. They also cover refusals, which must
 * change nothing, as well as the names of the copies, leftover temporary files and the version
 * check after a restore.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <memory>

#include "data/Backup.h"
#include "data/DataEnv.h"
#include "data/DatabaseAccess.h"
#include "data/LoginState.h"
#include "data/SessionRegistry.h"
#include "platform/AppInfo.h"
#include "platform/Dialogs.h"
#include "platform/db/FileMaintenance.h"
#include "shell/BackupWindowLogic.h"
#include "shell/OtherInstance.h"
#include "shell/RestoreLogic.h"
#include "shell/RestoreVersionCheck.h"
#include "shell/SalvareBD.h"
#include "shell/ui/frmRestaurare.h"
#include "shell/ui/frmSalvare.h"
#include "support/FileChecks.h"
#include "support/LoggedInCompany.h"

using platform::DialogRequest;
using platform::ScriptedResponder;
using testsupport::rawRows;

namespace {

const QString kUsers = QStringLiteral("SELECT NUME FROM UTILIZATORI ORDER BY NUME");

// Company "ALFA SRL COMERT" open by this process (registered, report connection open).
class BackupRestoreTest : public ::testing::Test {
protected:
    // The member login is built before this body, so path() is valid here. The report connection
    // needs its connection string before it is opened.
    BackupRestoreTest() {
        data::DenumireSocietate = QStringLiteral("ALFA SRL COMERT");
        data::registerThisSession(path(), QStringLiteral("admin"));
        data::DataEnvSocietate = std::make_unique<data::DataEnv>();
        data::DataEnvSocietate->setConnectionString(data::StrConexiune);
        data::DeschideConexiune(data::DataEnvSocietate->DBFCon());
    }
    // Undoes the constructor in reverse, closing the report connection before the session is
    // dropped. The member login is destroyed only after this body, so the company's path holds
    // until then.
    ~BackupRestoreTest() override {
        data::DataEnvSocietate.reset();
        data::unregisterThisSession();
        data::DenumireSocietate.clear();
    }

    QString folder() const { return login.company.folder(); }
    QString path() const { return login.company.path(); }
    // The folder path already ends in a separator, so names are simply appended. This path ends in
    // one too, which is why comparisons with the windows' text use chopped(1).
    QString backups() const { return folder() + QStringLiteral("Salv_Tavelo/"); }
    QStringList backupFiles() const { return QDir(backups()).entryList(QDir::Files, QDir::Name); }
    QStringList users() const { return rawRows(path(), kUsers); }
    // Runs statements on a file through a handle of its own, with the program's collation.
    static void runOn(const QString& file, const char* sql) {
        // The handle is closed before the assertion, because a failing ASSERT returns at once and
        // would leave the file open.
        sqlite3* db = nullptr;
        sqlite3_open(QFile::encodeName(file).constData(), &db);
        platform::registerSqlFunctions(db);
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << sql;
    }
    // Damage shows in two ways: the check returns something other than the single row ok, or the
    // file cannot be read at all and rawRows throws. Both count as a failed check.
    static bool passesIntegrityCheck(const QString& file) {
        try {
            return rawRows(file, QStringLiteral("PRAGMA integrity_check")) ==
                   QStringList{QStringLiteral("ok")};
        } catch (const std::runtime_error&) {
            return false;
        }
    }
    void addUser(const char* name) {
        data::ExecutaSQL(QStringLiteral("INSERT INTO UTILIZATORI (NUME, TIP) VALUES (?, 1)"),
                         {QString::fromLatin1(name)});
    }
    // Files of the company folder other than the company file and its SQLite companions.
    QStringList strayFiles() const {
        // Hidden files are listed as well, so a leftover with a dot name is caught. The pattern is
        // anchored at both ends, so a name such as Tavelo01.mdb.restaurare followed by anything
        // counts as stray.
        QStringList stray;
        for (const QString& name : QDir(folder()).entryList(QDir::Files | QDir::Hidden))
            if (!QRegularExpression(QStringLiteral("^Tavelo01\\.mdb(-wal|-shm|-sesiuni)?$"))
                     .match(name)
                     .hasMatch())
                stray << name;
        return stray;
    }

    ScriptedResponder responder;
    testsupport::LoggedInCompany login;
};

// Follows one company through a backup, two refused restores and a successful one. The user
// INAINTE is in the backup and DUPA is added after it, so the presence of DUPA tells whether the
// file is the current one or the restored one.
TEST_F(BackupRestoreTest, RoundTripWhileAnotherInstanceHasTheFileOpen) {
    addUser("INAINTE");
    const QStringList saved = users();
    testsupport::OtherInstance other(path());
    // Keeps a write transaction open during the backup. The copy has to succeed in spite of it and
    // must not contain the row NESALVAT, which is rolled back afterwards.
    other.run("BEGIN IMMEDIATE; INSERT INTO UTILIZATORI (NUME, TIP) VALUES ('NESALVAT', 1)");

    shell::frmSalvare backupWindow;
    // The file name starts with the first ten characters of the company name: ALFA SRL COMERT is
    // cut to ALFA SRL C.
    EXPECT_TRUE(backupWindow.txtCale->text().startsWith(backups() +
                                                        QStringLiteral("ALFA SRL C_Tavelo01_")));
    backupWindow.cmdOK->click();
    other.run("ROLLBACK");
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(responder.last().text,
              QStringLiteral("Salvare cu succes a bazei de date Tavelo01.mdb"));
    const QStringList made = backupFiles();
    ASSERT_EQ(made.size(), 1);
    EXPECT_TRUE(
        QRegularExpression(
            QStringLiteral("^ALFA SRL C_Tavelo01_\\d\\d\\.\\d\\d\\.\\d{4}_\\d\\d\\.\\d\\d\\.mdb$"))
            .match(made[0])
            .hasMatch())
        << made[0].toStdString();
    const QString backup = backups() + made[0];
    EXPECT_EQ(rawRows(backup, kUsers), saved);  // committed rows only

    addUser("DUPA");
    const QStringList current = users();
    shell::frmRestaurare restoreWindow;
    responder.answerText(backup);
    restoreWindow.cmdGetSourceSpec1->click();
    EXPECT_EQ(restoreWindow.txtSourceSpec1->text(), made[0]);
    EXPECT_EQ(restoreWindow.txtDirector->text(), backups().chopped(1));
    // Nothing is asked: the one message is the outcome.
    const auto restore = [&] {
        // Cleared on each attempt, so the one request counted and the text returned belong to this
        // click. The same window is used again after a refusal.
        responder.clear();
        restoreWindow.cmdOK->click();
        EXPECT_EQ(responder.requests().size(), 1u);
        return responder.last().text;
    };

    // While the other instance is registered, the refusal can name its computer and user.
    const QString refusal = restore();
    EXPECT_TRUE(refusal.startsWith(QStringLiteral("Error -2147467259 (")));
    EXPECT_TRUE(refusal.contains(QStringLiteral("ALT-CALCULATOR (ana)")));
    EXPECT_TRUE(refusal.contains(QStringLiteral("in procedure cmdOK_Click of Form frmRestaurare")));
    // Shows that the session list is not the only guard: with the entry gone, the connection still
    // open on the file is enough for a refusal.
    other.unregister();  // still open, but no longer registered
    EXPECT_TRUE(restore().contains(QStringLiteral("folosita de o alta conexiune")));
    // After both refusals the rows are the same, the window has not been accepted and the report
    // connection is open.
    EXPECT_EQ(users(), current);
    EXPECT_NE(restoreWindow.result(), QDialog::Accepted);
    EXPECT_TRUE(data::DataEnvSocietate->DBFCon().isOpen());

    other.close();
    // The rights are changed before the restore so that the check after it means something: the
    // restored file must have the rights of the file it replaces. The assertion on the mode makes
    // sure that the change took effect.
    const testsupport::FileRights rights = testsupport::restrictRights(path());
    ASSERT_EQ(rights.mode, 0660u);
    EXPECT_EQ(restore(), QStringLiteral("Restaurare cu succes a bazei de date"));
    EXPECT_EQ(testsupport::rightsOf(path()), rights);
    EXPECT_EQ(restoreWindow.result(), QDialog::Accepted);
    EXPECT_EQ(users(), saved);
    // A restore first saves the current data under a name with this ending, so that copy holds
    // DUPA although the company file no longer does.
    const QStringList safety = backupFiles().filter(QStringLiteral("_inainte_de_restaurare.mdb"));
    ASSERT_EQ(safety.size(), 1);
    EXPECT_EQ(rawRows(backups() + safety[0], kUsers), current);

    // The report connection reads the restored file; this process is the only session in it.
    platform::db::Connection& reports = data::DataEnvSocietate->DBFCon();
    ASSERT_TRUE(reports.isOpen());
    EXPECT_EQ(reports.scalar(QStringLiteral("SELECT count(*) FROM UTILIZATORI WHERE NUME = 'DUPA'"))
                  .toInt64(),
              0);
    // Exactly one entry, with this process's id, means that the restore neither lost the
    // registration nor added a second one.
    const std::vector<data::Session> sessions = data::SessionRegistry(path()).sessions();
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].processId, QCoreApplication::applicationPid());
    EXPECT_TRUE(strayFiles().isEmpty()) << strayFiles().join(' ').toStdString();
}

// Offers six unusable choices, from no file at all to a real backup with damaged pages. Each must
// be refused with one message, before anything is written to the company folder or the backup
// folder.
TEST_F(BackupRestoreTest, RestoreRefusesWhatIsNoSoundBackupOfACompanyAndChangesNothing) {
    const QString text = folder() + QStringLiteral("Tavelo01_text.mdb");
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("nu este o baza de date");
    file.close();
    const QString other = folder() + QStringLiteral("Tavelo01_alta.mdb");
    // A proper SQLite database that has none of a company's tables, so being readable as a
    // database is not enough.
    runOn(other, "CREATE TABLE T (X)");
    // real backups: one without the users' table, one with a few middle pages overwritten
    const QString noUsers = folder() + QStringLiteral("Tavelo01_fara_utilizatori.mdb");
    data::CopiazaBazaDate(noUsers);
    runOn(noUsers, "DROP TABLE UTILIZATORI");
    const QString damaged = folder() + QStringLiteral("Tavelo01_deteriorat.mdb");
    data::CopiazaBazaDate(damaged);
    // the root pages of three tables in the middle of the file, which a restore reads only when
    // it checks every page
    const QStringList roots = rawRows(damaged, QStringLiteral("SELECT rootpage FROM sqlite_schema "
                                                              "WHERE name IN ('vu_pc_2006', "
                                                              "'PLANBUG', 'PLANORG')"));
    // All three tables must be found, or fewer pages than intended would be damaged below.
    ASSERT_EQ(roots.size(), 3);
    QFile pages(damaged);
    ASSERT_TRUE(pages.open(QIODevice::ReadWrite));
    const qint64 pageSize =
        rawRows(damaged, QStringLiteral("PRAGMA page_size")).value(0).toLongLong();
    for (const QString& root : roots) {
        // SQLite numbers pages from 1, so page n starts at (n - 1) times the page size: with pages
        // of 4096 bytes, page 3 starts at byte 8192.
        ASSERT_TRUE(pages.seek((root.toLongLong() - 1) * pageSize));
        pages.write(QByteArray(pageSize, '\xA5'));
    }
    // Closing writes out what is still buffered, so that the check on the next line reads the
    // damaged pages.
    pages.close();
    ASSERT_FALSE(passesIntegrityCheck(damaged));
    addUser("ACUM");
    const QStringList before = users();
    // The bytes are read after the last user is added. Comparing them later is stricter than
    // comparing the users, as it would show a rewrite that left the rows equal.
    const QByteArray bytes = testsupport::fileBytes(path());

    struct Case {
        // The window's file text and the full path are passed separately. When both are empty the
        // user is asked to choose a file; a path that leads nowhere gets a message of its own.
        QString fileText, fullPath;
        QString message;
    };
    const QString notCompany = QStringLiteral(" nu este baza de date a unei societati !");
    const QString broken = QStringLiteral(" este deteriorat si nu poate fi restaurat !");
    const Case cases[] = {
        {QString(), QString(), QStringLiteral("Trebuie sa alegeti un fisier!")},
        {QStringLiteral("x.mdb"), folder() + QStringLiteral("x.mdb"),
         QStringLiteral("Fisierul: ") + folder() + QStringLiteral("x.mdb nu exista!")},
        {QStringLiteral("Tavelo01_text.mdb"), text, text + notCompany},
        {QStringLiteral("Tavelo01_alta.mdb"), other, other + notCompany},
        {QStringLiteral("Tavelo01_fara_utilizatori.mdb"), noUsers, noUsers + notCompany},
        {QStringLiteral("Tavelo01_deteriorat.mdb"), damaged, damaged + broken},
    };
    for (const Case& c : cases) {
        responder.clear();
        EXPECT_FALSE(shell::restoreChosenBackup(c.fileText, c.fullPath));
        ASSERT_EQ(responder.requests().size(), 1u);  // no question before the refusal
        EXPECT_TRUE(responder.last().text.contains(c.message))
            << responder.last().text.toStdString();
    }
    // Looks at the message left by the last case of the table, so the damaged backup has to stay
    // at the end.
    EXPECT_EQ(responder.last().kind, DialogRequest::Kind::ProgramMessage);
    EXPECT_TRUE(responder.last().text.endsWith(
        QStringLiteral(") in procedure cmdOK_Click of Form frmRestaurare Linia: 3")));
    EXPECT_EQ(testsupport::fileBytes(path()), bytes);
    EXPECT_EQ(users(), before);
    // The copy of the current data that precedes a restore must not be made for a refused file
    // either.
    EXPECT_TRUE(backupFiles().isEmpty());
    // Only the four files planted above may remain, so no temporary file of a refused restore is
    // left over.
    EXPECT_EQ(strayFiles(), (QStringList{QStringLiteral("Tavelo01_alta.mdb"),
                                         QStringLiteral("Tavelo01_deteriorat.mdb"),
                                         QStringLiteral("Tavelo01_fara_utilizatori.mdb"),
                                         QStringLiteral("Tavelo01_text.mdb")}));
}

// Whatever the company is called, its backups go into the backup folder under a name that a
// file system holds.
TEST_F(BackupRestoreTest, TheCompanyNameMakesASafeBackupNameInTheBackupFolder) {
    // Slashes, control characters and the asterisk become underscores, and so do leading dots:
    // ../../x turns into ___.._x, where the dots in the middle stay. The third name is written as
    // two literals because a hex escape takes in every hex digit after it, and C and D would be
    // read as part of it.
    const struct {
        const char* company;
        const char* start;
    } cases[] = {
        {"SC A/B SRL", "SC A_B SRL_Tavelo01_"},
        {"../../x", "___.._x_Tavelo01_"},
        {"AB\x01"
         "CD\tE*F",
         "AB_CD_E_F_Tavelo01_"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.company);
        data::DenumireSocietate = QString::fromUtf8(c.company);
        responder.clear();
        // The copies of earlier cases stay in the folder, so the new one is found by taking away
        // the names that were there before.
        const QStringList earlier = backupFiles();
        EXPECT_TRUE(shell::SalvareBD());
        EXPECT_EQ(responder.last().text,
                  QStringLiteral("Salvare cu succes a bazei de date Tavelo01.mdb"));
        QStringList made = backupFiles();
        for (const QString& name : earlier) made.removeOne(name);
        ASSERT_EQ(made.size(), 1);
        EXPECT_TRUE(made[0].startsWith(QString::fromUtf8(c.start))) << made[0].toStdString();
        EXPECT_EQ(rawRows(backups() + made[0], kUsers), users());
    }
}

// A temporary file that no writer holds locked (its process killed during a backup or a
// restore, on this computer or another, whatever process id its name gives) goes when its folder
// is next used; those still being written, here or on another computer, and those of other
// programs stay.
TEST_F(BackupRestoreTest, StaleTemporaryFilesGoWhenTheirFolderIsNextUsed) {
    // The test makes the folders itself, because the leftovers have to be in place before the
    // first backup runs.
    ASSERT_TRUE(QDir().mkpath(backups()));
    const qint64 ended = testsupport::endedProcessId();
    const qint64 running = QCoreApplication::applicationPid();
    const QString restoring = path() + QStringLiteral(".restaurare");
    ASSERT_TRUE(QDir(backups()).mkdir(platform::db::kPartialFolder));
    const QString saving = backups() + platform::db::kPartialFolder +
                           QStringLiteral("/ALFA_Tavelo01_01.02.2024_10.00.mdb");
    using testsupport::temporaryName;
    const QString other = QStringLiteral("ALT-CALCULATOR");
    // These locks play writers still at work, and they are held until the end of the test. Their
    // files carry two process ids of another computer and the id of this process.
    const testsupport::WriterLock restoringThere(temporaryName(restoring, 77, other));
    const testsupport::WriterLock savingThere(temporaryName(saving, 78, other));
    const testsupport::WriterLock savingHere(temporaryName(saving, running));
    ASSERT_TRUE(restoringThere.locked() && savingThere.locked() && savingHere.locked());
    // The lock decides, not the process id: the restore file named after this running process goes
    // because nobody holds it, while the backup file with the same id is locked and stays. A
    // -journal file goes along with its temporary file. The names ending in .a1B2c3 do not follow
    // the program's pattern and are left alone.
    const struct {
        QString file;
        bool stays;
    } cases[] = {
        {temporaryName(restoring, ended), false},
        {temporaryName(restoring, ended) + QStringLiteral("-journal"), false},
        {temporaryName(path() + QStringLiteral(".compactare"), ended), false},
        {temporaryName(saving, ended), false},
        {temporaryName(restoring, running), false},
        {temporaryName(restoring, ended, other), false},
        {temporaryName(saving, ended, other), false},
        {temporaryName(restoring, 77, other), true},
        {temporaryName(saving, 78, other), true},
        {temporaryName(saving, running), true},
        {path() + QStringLiteral(".restaurare.a1B2c3"), true},
        {backups() + QStringLiteral("Tavelo01.mdb.a1B2c3"), true},
    };
    for (const auto& c : cases) {
        // Append mode creates a missing file and does not truncate one that exists, so the locked
        // files can be written in the same way.
        QFile file(c.file);
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("rest");
    }

    // Both calls are needed: the backup uses the backup folder and the restore uses the company
    // folder, and each clears leftovers where it works.
    ASSERT_TRUE(shell::SalvareBD());
    const QString backup = backups() + backupFiles().filter(QStringLiteral("ALFA SRL C_"))[0];
    ASSERT_TRUE(shell::restoreChosenBackup(QFileInfo(backup).fileName(), backup));

    for (const auto& c : cases) EXPECT_EQ(QFile::exists(c.file), c.stays) << c.file.toStdString();
}

// A copy made in the minute of an earlier one (the year reopening's, say) never takes its name:
// the earlier copy stays as it was and the new one is put beside it, from the window as from
// the quick backup.
TEST_F(BackupRestoreTest, ACopyNeverReplacesOneOfTheSameMinute) {
    ASSERT_TRUE(QDir().mkpath(backups()));
    const QDateTime now = QDateTime::currentDateTime();
    QStringList earlier;
    // Names are exact to the minute. Taking the name of the next minute as well means a clash is
    // certain even if the clock moves on before the copies are made.
    for (const QDateTime& moment : {now, now.addSecs(60)}) {  // whichever minute the copies take
        earlier << data::GetNumeFisierSalvare(moment);
        QFile file(backups() + earlier.last());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("anul inchis");
    }

    shell::frmSalvare window;
    window.cmdOK->click();
    EXPECT_TRUE(shell::SalvareBD());

    ASSERT_EQ(responder.requests().size(), 2u);
    for (const DialogRequest& request : responder.requests())
        EXPECT_EQ(request.text, QStringLiteral("Salvare cu succes a bazei de date Tavelo01.mdb"));
    for (const QString& name : earlier)
        EXPECT_EQ(testsupport::fileBytes(backups() + name), QByteArray("anul inchis"))
            << name.toStdString();
    QStringList made = backupFiles();
    for (const QString& name : earlier) made.removeOne(name);
    ASSERT_EQ(made.size(), 2);
    // In the same minute the two copies end in _2 and _3. If the minute changes between them, both
    // end in _2 but differ in the time before it, as with 10.00_2 and 10.01_2.
    for (const QString& copy : made) {
        EXPECT_TRUE(copy.endsWith(QStringLiteral("_2.mdb")) ||
                    copy.endsWith(QStringLiteral("_3.mdb")))
            << copy.toStdString();
        EXPECT_EQ(rawRows(backups() + copy, kUsers), users());
    }
}

// With the folder missing, the user gets a message and then the file dialog, which is cancelled
// here.
TEST_F(BackupRestoreTest, ChoosingABackupWhenTheBackupFolderIsMissing) {
    shell::frmRestaurare window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Restaurare"));
    EXPECT_EQ(window.txtDirector->text(), backups().chopped(1));
    // Answers are used in the order they are queued, and an empty text stands for cancelling the
    // file dialog.
    responder.answer(1).answerText(QString());  // the folder message, then the dialog cancelled
    window.cmdGetSourceSpec1->click();

    ASSERT_EQ(responder.requests().size(), 2u);
    EXPECT_EQ(responder.requests()[0].text, QStringLiteral("Nu exista directorul cu salvarile!"));
    EXPECT_EQ(responder.requests()[0].icon, QStringLiteral("exclamation"));
    const DialogRequest& dialog = responder.requests()[1];
    EXPECT_EQ(dialog.kind, DialogRequest::Kind::OpenFile);
    EXPECT_EQ(dialog.title, QStringLiteral("Restaurare baza de date"));
    // The dialog starts in the company folder, although the missing backup folder has been created
    // by the end. The window's folder text follows the dialog's start folder, and no file is taken
    // over after the cancel.
    EXPECT_EQ(dialog.defaultText, folder());
    EXPECT_EQ(dialog.filter, QStringLiteral("[Baza de date].mdb (*Tavelo01*.mdb)"));
    EXPECT_TRUE(QDir(backups()).exists());
    EXPECT_EQ(window.txtDirector->text(), folder());
    EXPECT_TRUE(window.txtSourceSpec1->text().isEmpty());
}

// The window's OK uses only the folder part of the typed path; the copy gets a generated name in
// place of copie.mdb.
TEST_F(BackupRestoreTest, BackupWindowOkTakesTheFolderOfThePath) {
    struct Case {
        QString path;
        QString message;
        bool copied;
    };
    // A missing last folder is made only if it has the backup folder's name, in whatever letter
    // case, and its parent exists. So lipsa is refused as a path, nu/Salv_Tavelo fails because nu
    // is missing, and SALV_TAVELO is created.
    const Case cases[] = {
        {QString(),
         QStringLiteral("Va rog precizati directorul unde doriti sa salvati baza de date"), false},
        {folder() + QStringLiteral("lipsa/copie.mdb"),
         QStringLiteral("Calea introdusa nu este valida"), false},
        {folder() + QStringLiteral("nu/Salv_Tavelo/copie.mdb"),
         QStringLiteral(
             "Eroare 76 - Path not found in procedura cmdOK_Click din Form frmSalvare Linia: 3"),
         false},
        // a missing last folder named like the backup folder is made; the name typed is not used
        {folder() + QStringLiteral("SALV_TAVELO/copie.mdb"),
         QStringLiteral("Salvare cu succes a bazei de date Tavelo01.mdb"), true},
    };
    for (const Case& c : cases) {
        responder.clear();
        shell::saveBackupTo(c.path);
        ASSERT_EQ(responder.requests().size(), 1u);
        EXPECT_EQ(responder.last().text, c.message);
    }
    // A refused path must not leave a folder behind, not even the missing parent.
    EXPECT_FALSE(QDir(folder() + QStringLiteral("lipsa")).exists());
    EXPECT_FALSE(QDir(folder() + QStringLiteral("nu")).exists());
    const QStringList made = QDir(folder() + QStringLiteral("SALV_TAVELO")).entryList(QDir::Files);
    ASSERT_EQ(made.size(), 1);
    EXPECT_TRUE(made[0].startsWith(QStringLiteral("ALFA SRL C_Tavelo01_")));
}

// After a restore the structure version in the file is compared with the program's revision. A
// result of true means that the program has to end.
TEST_F(BackupRestoreTest, AfterARestoreAnOtherStructureVersionEndsTheProgram) {
    const QString restart = QStringLiteral(
        "Structura bazei de date Tavelo01.mdb trebuie actualizata !\r\n"
        " Va rugam reporniti Dureska si actualizati baza de date");
    // Covers the same version, one revision older, and none recorded; a null counts as different.
    const platform::Variant versions[] = {
        platform::programRevision(), platform::programRevision() - 1, platform::Variant::null()};
    for (const platform::Variant& version : versions) {
        responder.clear();
        data::ExecutaSQL(QStringLiteral("UPDATE Vu_Info SET VERSIUNE = ?"), {version});
        // The null test comes first, so a null is never converted to a number.
        const bool same = !version.isNull() && version.toInt64() == platform::programRevision();
        EXPECT_EQ(shell::checkVersionAfterRestore(), !same);
        if (same) {
            EXPECT_TRUE(responder.requests().empty());
        } else {
            ASSERT_EQ(responder.requests().size(), 1u);
            EXPECT_EQ(responder.last().text, restart);
        }
    }
    responder.clear();
    // With no row at all the version cannot be read: the error is reported and the result is
    // false, so this case does not end the program as a null version does.
    data::ExecutaSQL(QStringLiteral("DELETE FROM Vu_Info"));
    EXPECT_FALSE(shell::checkVersionAfterRestore());
    EXPECT_TRUE(responder.last().text.endsWith(
        QStringLiteral(") in procedure mnuRestaurare_Click of Form frmMain Linia: 20")));
}

}  // namespace
