#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <thread>

#include "db_TestFile.h"
#include "platform/Error.h"
#include "platform/db/Transaction.h"
#include "support/LockRefusals.h"

using platform::db::Connection;

namespace {

// A second handle on the file, opened past the layer, as another program instance would.
class RawHandle {
public:
    RawHandle(const QString& path, int busyTimeout) {
        sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(db_, busyTimeout);
    }
    ~RawHandle() { sqlite3_close(db_); }
    int exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    sqlite3* db_ = nullptr;
};

const QString kNextNote =
    QStringLiteral("INSERT INTO Vu_LINII (NDI) SELECT ifnull(max(NDI), 0) + 1 FROM Vu_LINII");

TEST(DbConcurrency, ImmediateTransactionLocksOutOtherWritersAtOnce) {
    dbtest::TempDb file;
    file.db().execute(QStringLiteral("CREATE TABLE Vu_LINII (NDI INTEGER)"));
    RawHandle other(file.path(), 0);

    {
        platform::db::Transaction transaction(file.db());
        EXPECT_EQ(other.exec("BEGIN IMMEDIATE") & 0xff, SQLITE_BUSY);
        file.db().execute(kNextNote);
        transaction.commit();
    }
    EXPECT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);
    EXPECT_EQ(other.exec("COMMIT"), SQLITE_OK);
}

// Two handles take numbers at once: each its own, without a gap. A handle kept waiting past its
// wait (on a busy machine) is refused before it writes, and tries again.
TEST(DbConcurrency, TwoHandlesNeverTakeTheSameNumber) {
    dbtest::TempDb file;
    file.db().execute(QStringLiteral("CREATE TABLE Vu_LINII (NDI INTEGER)"));
    constexpr int kPerWriter = 100;

    std::atomic<int> failures{0};
    std::thread raw([&] {
        RawHandle other(file.path(), 10000);
        for (int i = 0; i < kPerWriter; ++i) {
            int begun = SQLITE_BUSY;
            while ((begun & 0xff) == SQLITE_BUSY) begun = other.exec("BEGIN IMMEDIATE");
            if (begun != SQLITE_OK) ++failures;
            for (const char* sql :
                 {"INSERT INTO Vu_LINII (NDI) SELECT ifnull(max(NDI), 0) + 1 FROM Vu_LINII",
                  "COMMIT"})
                if (other.exec(sql) != SQLITE_OK) ++failures;
        }
    });
    for (int i = 0; i < kPerWriter; ++i) {
        testsupport::againWhenLocked([&] {
            platform::db::Transaction transaction(file.db());
            file.db().execute(kNextNote);
            transaction.commit();
        });
    }
    raw.join();
    EXPECT_EQ(failures, 0);

    EXPECT_EQ(file.db().scalar(QStringLiteral("SELECT count(DISTINCT NDI) FROM Vu_LINII")).toInt(),
              2 * kPerWriter);
    EXPECT_EQ(file.db().scalar(QStringLiteral("SELECT max(NDI) FROM Vu_LINII")).toInt(),
              2 * kPerWriter);
}

// A read transaction keeps the file as it first read it while another handle commits at once,
// and refuses a write transaction inside it, which could not take the write lock.
// A lock never released ends the retries with an error naming their count, not a hung test.
TEST(DbConcurrency, RetriesOfAWriteEndWhenTheLockIsNeverReleased) {
    int tries = 0;
    try {
        testsupport::againWhenLocked([&tries] {
            ++tries;
            throw platform::Error(SQLITE_BUSY, QStringLiteral("database is locked"));
        });
        ADD_FAILURE() << "no error after " << tries << " tries";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "the file was still locked after 1000 refusals");
    }
    EXPECT_EQ(tries, testsupport::kMostLockRefusals);
}

TEST(DbConcurrency, ReadTransactionIsASnapshotThatBlocksNoWriter) {
    dbtest::TempDb file;
    file.db().execute(QStringLiteral("CREATE TABLE Vu_LINII (NDI INTEGER)"));
    file.db().execute(kNextNote);
    RawHandle other(file.path(), 0);
    const QString count = QStringLiteral("SELECT count(*) FROM Vu_LINII");
    {
        platform::db::Transaction snapshot(file.db(), platform::db::Transaction::Mode::Read);
        EXPECT_EQ(file.db().scalar(count).toInt(), 1);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);
            EXPECT_EQ(other.exec("INSERT INTO Vu_LINII (NDI) VALUES (2)"), SQLITE_OK);
            EXPECT_EQ(other.exec("COMMIT"), SQLITE_OK);
        }
        EXPECT_EQ(file.db().scalar(count).toInt(), 1);
        EXPECT_THROW({ platform::db::Transaction write(file.db()); }, platform::Error);
        EXPECT_EQ(file.db().transactionDepth(), 1);
    }
    EXPECT_EQ(file.db().transactionDepth(), 0);
    EXPECT_EQ(file.db().scalar(count).toInt(), 4);
}

}  // namespace
