/*
 * Compacts a company file that holds free pages and checks what is left on disk. The fixture
 * registers this process's session, then fills and thins UTILIZATORI, and its probes read the file
 * through short-lived handles of their own. shell::CompactareBD is judged by the dialog caught in
 * the scripted responder, while shell::compactCompanyFile takes a callback through which a test
 * fails the run just before the rename. The tests take the file's content beforehand and compare
 * it afterwards, so a lost or changed row shows in whichever table it is.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "data/DataEnv.h"
#include "data/DatabaseAccess.h"
#include "data/LoginState.h"
#include "data/SessionRegistry.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "shell/CompactareBD.h"
#include "shell/OtherInstance.h"
#include "support/FileChecks.h"
#include "support/LoggedInCompany.h"

using platform::DialogRequest;
using platform::ScriptedResponder;
using testsupport::fileContent;
using testsupport::rawRows;

namespace {

// A company file open by this process (registered), with free pages left by deleted rows.
class CompactionTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so login's company file exists when path() is first
    // used.
    CompactionTest() {
        data::registerThisSession(path(), QStringLiteral("admin"));
        platform::db::Connection db(path());
        platform::db::Transaction transaction(db);
        for (int i = 0; i < 400; ++i)
            db.execute(
                QStringLiteral("INSERT INTO UTILIZATORI (NUME, PAROLA, TIP) VALUES (?, ?, 1)"),
                {QStringLiteral("U%1").arg(i), QString(200, QLatin1Char('p'))});
        // Keeps the users whose number divides by 4: of U0 to U399, 300 go and 100 stay, U4 among
        // them. With 200-character passwords, that empties enough pages to leave a free list.
        db.execute(
            QStringLiteral("DELETE FROM UTILIZATORI WHERE NUME LIKE 'U%' AND TIP = 1 AND "
                           "CAST(substr(NUME, 2) AS INTEGER) % 4 <> 0"));
        transaction.commit();
    }
    // The session ends here while the file still exists, as login is destroyed only after this
    // body.
    ~CompactionTest() override { data::unregisterThisSession(); }

    QString path() const { return login.company.path(); }
    // The compacted copies in the company folder.
    QStringList compacted() const {
        return QDir(login.company.folder())
            .entryList({QStringLiteral("Tavelo01.mdb.compactare.*")}, QDir::Files);
    }
    // rawRows throws if the file cannot be read, so a 0 from here is not a failed open.
    int freePages() const {
        return rawRows(path(), QStringLiteral("PRAGMA freelist_count")).value(0).toInt();
    }
    QStringList integrity() const {
        return rawRows(path(), QStringLiteral("PRAGMA integrity_check"));
    }

    ScriptedResponder responder;
    testsupport::LoggedInCompany login;
};

TEST_F(CompactionTest, KeepsEveryRowAndTheFileRightsAndFreesTheUnusedPages) {
    // from a run killed before its rename
    QFile leftover(testsupport::temporaryName(path() + QStringLiteral(".compactare"),
                                              testsupport::endedProcessId()));
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.write("rest");
    leftover.close();
    const testsupport::FileRights rights = testsupport::restrictRights(path());
    // Makes sure the rights really were set to 0660 before the run, so that the later comparison
    // is made with a known mode.
    ASSERT_EQ(rights.mode, 0660u);
    // The program's own shared connection is open during the run, and compaction must cope with
    // it: the test later expects it open and able to find U4.
    data::DataEnvSocietate = std::make_unique<data::DataEnv>();
    data::DataEnvSocietate->setConnectionString(data::StrConexiune);
    data::DeschideConexiune(data::DataEnvSocietate->DBFCon());
    const QStringList before = fileContent(path());
    ASSERT_GT(freePages(), 0);

    shell::CompactareBD();

    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(responder.last().text,
              QStringLiteral("Compactarea bazei de date Tavelo01.mdb s-a realizat cu succes !"));
    EXPECT_EQ(responder.last().icon, QStringLiteral("information"));
    EXPECT_EQ(fileContent(path()), before);
    EXPECT_EQ(freePages(), 0);
    EXPECT_EQ(integrity(), QStringList{QStringLiteral("ok")});
    EXPECT_TRUE(compacted().isEmpty()) << compacted().join(' ').toStdString();
    EXPECT_EQ(testsupport::rightsOf(path()), rights);
    ASSERT_TRUE(data::DataEnvSocietate->DBFCon().isOpen());
    EXPECT_EQ(data::DataEnvSocietate->DBFCon()
                  .scalar(QStringLiteral("SELECT count(*) FROM UTILIZATORI WHERE NUME = 'U4'"))
                  .toInt64(),
              1);
    // The connection is global, so it is dropped here, before the fixture removes its file.
    data::DataEnvSocietate.reset();
}

TEST_F(CompactionTest, AFailureBeforeTheRenameLeavesTheFileAsItWas) {
    const QStringList before = fileContent(path());
    const int free = freePages();
    bool copyComplete = false;
    // The callback runs when the copy is written but has not yet replaced the file. It records
    // what it sees in copyComplete, since an assertion on the folder after the throw would come
    // too late: the copy is gone by then.
    EXPECT_THROW(shell::compactCompanyFile(
                     path(),
                     [&] {
                         // The size check guards the index, as it is reached only with exactly one
                         // copy. The folder is joined without a separator, so folder() must end
                         // with one.
                         copyComplete =
                             compacted().size() == 1 &&
                             QFileInfo(login.company.folder() + compacted()[0]).size() > 0;
                         throw platform::Error(61, QStringLiteral("Disk full"));
                     }),
                 platform::Error);
    EXPECT_TRUE(copyComplete);
    EXPECT_EQ(fileContent(path()), before);
    EXPECT_EQ(freePages(), free);
    EXPECT_TRUE(compacted().isEmpty());
    // the file is not left locked
    data::ExecutaSQL(QStringLiteral("INSERT INTO UTILIZATORI (NUME, TIP) VALUES ('DUPA', 1)"));
    EXPECT_EQ(integrity(), QStringList{QStringLiteral("ok")});
}

// The message names other registered sessions only: this process is registered too, as admin, yet
// is not listed. A handle without a session is still noticed, but gets the general text.
TEST_F(CompactionTest, RefusedWhileAnotherInstanceOrWindowHasTheFileOpen) {
    const QStringList before = fileContent(path());
    const int free = freePages();
    struct Case {
        bool registered;
        const char* message;
    };
    for (const Case c :
         {Case{true, "Baza de date este deschisa si de alti utilizatori: ALT-CALCULATOR (ana)"},
          Case{false,
               "Baza de date este folosita de o alta conexiune (alt program sau o "
               "fereastra deschisa)."}}) {
        testsupport::OtherInstance other(path(), c.registered);
        responder.clear();
        shell::CompactareBD();
        ASSERT_EQ(responder.requests().size(), 1u);
        EXPECT_EQ(responder.last().kind, DialogRequest::Kind::ProgramMessage);
        EXPECT_EQ(responder.last().text, QString::fromUtf8(c.message));
        EXPECT_TRUE(responder.last().icon.isEmpty());
        // Deletes the session's row, so that the next case starts without it and tmp_Sesiuni again
        // equals its part of `before`.
        if (c.registered) other.unregister();
    }
    {
        platform::db::Connection window(path());  // a window of this program reading the file
        responder.clear();
        shell::CompactareBD();
        EXPECT_TRUE(responder.last().text.contains(QStringLiteral("folosita de o alta conexiune")));
    }
    EXPECT_EQ(fileContent(path()), before);
    EXPECT_EQ(freePages(), free);
}

}  // namespace
