#include "data/Backup.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>

#include "data/DatabaseAccess.h"
#include "data/LoginState.h"
#include "platform/Error.h"
#include "platform/SqlFunctions.h"
#include "platform/db/FileMaintenance.h"
#include "support/FileChecks.h"
#include "support/LoggedInCompany.h"

namespace {

struct NameCase {
    const char* company;
    const char* file;
    QDateTime moment;
    const char* expected;
};

TEST(GetNumeFisierSalvare, CompanyFileAndMinuteOfTheCopy) {
    const NameCase cases[] = {
        {"ALFA SRL", "Tavelo01.mdb", QDateTime(QDate(2015, 3, 3), QTime(14, 5)),
         "ALFA SRL_Tavelo01_03.03.2015_14.05.mdb"},
        // the first 10 characters, blanks included
        {"AB CD EF GHIJ", "Tavelo12.mdb", QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59)),
         "AB CD EF G_Tavelo12_31.12.2024_23.59.mdb"},
        {"", "Tavelo01.mdb", QDateTime(QDate(2024, 1, 2), QTime(0, 7)),
         "_Tavelo01_02.01.2024_00.07.mdb"},
        // what a file name cannot hold, a leading dot and control characters become "_"
        {"/\\:*?\"<>|x", "Tavelo01.mdb", QDateTime(QDate(2024, 1, 2), QTime(0, 7)),
         "_________x_Tavelo01_02.01.2024_00.07.mdb"},
        {".. A.B\x7f\n", "Tavelo01.mdb", QDateTime(QDate(2024, 1, 2), QTime(0, 7)),
         "__ A.B___Tavelo01_02.01.2024_00.07.mdb"},
        {"Ștefan Ă/Î SRL", "Tavelo01.mdb", QDateTime(QDate(2024, 1, 2), QTime(0, 7)),
         "Ștefan Ă_Î_Tavelo01_02.01.2024_00.07.mdb"},
    };
    for (const NameCase& c : cases) {
        data::DenumireSocietate = QString::fromUtf8(c.company);
        data::NumeBazaDate = QString::fromLatin1(c.file);
        EXPECT_EQ(data::GetNumeFisierSalvare(c.moment), QString::fromUtf8(c.expected)) << c.company;
    }
    data::DenumireSocietate.clear();
    data::NumeBazaDate.clear();
}

// The users of a file, read by a handle of its own (with the program's collation, which the
// names have).
QStringList users(const QString& path) {
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    QStringList names;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    platform::registerSqlFunctions(db);
    if (sqlite3_prepare_v2(db, "SELECT NUME FROM UTILIZATORI ORDER BY NUME", -1, &stmt, nullptr) ==
        SQLITE_OK)
        while (sqlite3_step(stmt) == SQLITE_ROW)
            names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return names;
}

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Another instance is in the middle of a transaction: the copy holds what was committed, and
// is a single file that needs nothing beside it.
TEST(CopiazaBazaDate, CopiesTheCommittedRowsWhileAnotherInstanceWrites) {
    testsupport::LoggedInCompany logged;
    data::ExecutaSQL(QStringLiteral("INSERT INTO UTILIZATORI (NUME, TIP) VALUES ('SALVAT', 1)"));
    const QStringList committed = users(logged.company.path());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(logged.company.path()).constData(), &other,
                              SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    ASSERT_EQ(platform::registerSqlFunctions(other), SQLITE_OK);  // another program instance
    ASSERT_EQ(
        sqlite3_exec(other,
                     "BEGIN IMMEDIATE; INSERT INTO UTILIZATORI (NUME, TIP) VALUES ('NESALVAT', 1)",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    const QString folder = logged.company.folder() + QStringLiteral("copii/");
    ASSERT_TRUE(QDir().mkpath(folder));
    data::CopiazaBazaDate(folder + QStringLiteral("copie.mdb"));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(committed.contains(QStringLiteral("SALVAT")));
    EXPECT_EQ(users(folder + QStringLiteral("copie.mdb")), committed);
    EXPECT_EQ(filesIn(folder), QStringList{QStringLiteral("copie.mdb")});  // reading it made none
}

TEST(CopiazaBazaDate, AFailedCopyLeavesNoPartialFileAndTheEarlierCopy) {
    testsupport::LoggedInCompany logged;
    const QString folder = logged.company.folder() + QStringLiteral("copii/");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile earlier(folder + QStringLiteral("copie.mdb"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("copia de ieri");
    earlier.close();
    QFile company(logged.company.path());
    ASSERT_TRUE(company.open(QIODevice::WriteOnly | QIODevice::Truncate));
    company.write(QByteArray(8192, 'x'));  // no database
    company.close();

    EXPECT_THROW(data::CopiazaBazaDate(folder + QStringLiteral("copie.mdb")), platform::Error);
    EXPECT_THROW(data::CopiazaBazaDate(logged.company.folder() + QStringLiteral("lipsa/copie.mdb")),
                 platform::Error);

    EXPECT_EQ(filesIn(folder), QStringList{QStringLiteral("copie.mdb")});
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArray("copia de ieri"));
    EXPECT_FALSE(QDir(logged.company.folder() + QStringLiteral("lipsa")).exists());
}

// A copy killed midway leaves its part in the hidden folder beside the copies, never among them;
// the next copy into that folder removes it, and leaves nothing there of its own.
TEST(CopiazaBazaDate, APartLeftByAKilledCopyStaysHiddenAndGoesWithTheNextCopy) {
    testsupport::LoggedInCompany logged;
    const QString folder = logged.company.folder() + QStringLiteral("copii/");
    const QString hidden = folder + platform::db::kPartialFolder + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(hidden));
    QFile killed(testsupport::temporaryName(hidden + QStringLiteral("copie.mdb"),
                                            testsupport::endedProcessId()));
    ASSERT_TRUE(killed.open(QIODevice::WriteOnly));
    killed.write(QByteArray(4096, 'x'));
    killed.close();
    ASSERT_TRUE(filesIn(folder).isEmpty());

    data::CopiazaBazaDate(folder + QStringLiteral("copie.mdb"));

    EXPECT_EQ(filesIn(folder), QStringList{QStringLiteral("copie.mdb")});
    EXPECT_EQ(filesIn(hidden), QStringList{});
    EXPECT_FALSE(users(folder + QStringLiteral("copie.mdb")).isEmpty());
}

// A part is abandoned when no writer holds it locked, whatever computer and process its name
// gives: the parts of other computers and of a process id since reused go as well, with the
// journal, log and shared memory files SQLite may leave beside them. A part still being written,
// here or on another computer, stays with its companions.
TEST(CopiazaBazaDate, APartGoesWhenNoWriterHoldsIt) {
    testsupport::LoggedInCompany logged;
    const QString folder = logged.company.folder() + QStringLiteral("copii/");
    const QString hidden = folder + platform::db::kPartialFolder + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(hidden));
    const QString stem = hidden + QStringLiteral("copie.mdb");
    const QString other = QStringLiteral("ALT-CALCULATOR");
    const qint64 running = QCoreApplication::applicationPid();
    using testsupport::temporaryName;
    const QString writtenThere = temporaryName(stem, 4242, other);
    const QString writtenHere = temporaryName(hidden + QStringLiteral("alta.mdb"), running);
    const testsupport::WriterLock there(writtenThere);
    const testsupport::WriterLock here(writtenHere);
    ASSERT_TRUE(there.locked() && here.locked());
    const struct {
        QString file;
        bool stays;
    } cases[] = {
        {temporaryName(stem, testsupport::endedProcessId()), false},
        {temporaryName(stem, running), false},  // the id of a process since ended, now reused
        {temporaryName(stem, 4243, other), false},
        {temporaryName(stem, 4243, other) + QStringLiteral("-journal"), false},
        {temporaryName(stem, 4243, other) + QStringLiteral("-wal"), false},
        {temporaryName(stem, 4243, other) + QStringLiteral("-shm"), false},
        {temporaryName(stem, 4244, other) + QStringLiteral("-journal"), false},  // its part gone
        {temporaryName(stem, 4244, other) + QStringLiteral("-wal"), false},
        {temporaryName(stem, 4244, other) + QStringLiteral("-shm"), false},
        {writtenThere, true},
        {writtenThere + QStringLiteral("-journal"), true},
        {writtenThere + QStringLiteral("-wal"), true},
        {writtenThere + QStringLiteral("-shm"), true},
        {writtenHere, true},
    };
    for (const auto& c : cases) {
        QFile file(c.file);
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("rest");
    }

    data::CopiazaBazaDate(folder + QStringLiteral("copie.mdb"));

    for (const auto& c : cases) EXPECT_EQ(QFile::exists(c.file), c.stays) << c.file.toStdString();
    EXPECT_EQ(filesIn(folder), QStringList{QStringLiteral("copie.mdb")});
}

}  // namespace
