#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <thread>

#include "db_TestFile.h"
#include "platform/db/Transaction.h"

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

TEST(DbConcurrency, TwoHandlesNeverTakeTheSameNumber) {
    dbtest::TempDb file;
    file.db().execute(QStringLiteral("CREATE TABLE Vu_LINII (NDI INTEGER)"));
    constexpr int kPerWriter = 100;

    std::atomic<int> failures{0};
    std::thread raw([&] {
        RawHandle other(file.path(), 10000);
        for (int i = 0; i < kPerWriter; ++i) {
            for (const char* sql :
                 {"BEGIN IMMEDIATE",
                  "INSERT INTO Vu_LINII (NDI) SELECT ifnull(max(NDI), 0) + 1 FROM Vu_LINII",
                  "COMMIT"})
                if (other.exec(sql) != SQLITE_OK) ++failures;
        }
    });
    for (int i = 0; i < kPerWriter; ++i) {
        platform::db::Transaction transaction(file.db());
        file.db().execute(kNextNote);
        transaction.commit();
    }
    raw.join();
    EXPECT_EQ(failures, 0);

    EXPECT_EQ(file.db().scalar(QStringLiteral("SELECT count(DISTINCT NDI) FROM Vu_LINII")).toInt(),
              2 * kPerWriter);
    EXPECT_EQ(file.db().scalar(QStringLiteral("SELECT max(NDI) FROM Vu_LINII")).toInt(),
              2 * kPerWriter);
}

}  // namespace
