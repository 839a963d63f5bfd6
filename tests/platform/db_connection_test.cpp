/*
 * Checks how a Connection opens a SQLite file, finds its path in a connection text, runs scripts
 * with bound values, nests transactions, reads the schema and attaches a second file. The
 * DbConnection tests work on a temporary database that SetUp gives one table, t. Connections to
 * one file share a sqlite3 handle, so several tests open a second Connection beside the fixture's
 * and compare handles, openHandleCount() or the rows that remain. The DbOpen tests stand outside
 * the fixture because they need no open database.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>

#include "db_TestFile.h"
#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

using platform::Error;
using platform::Variant;
using platform::db::Connection;
using platform::db::openHandleCount;
using platform::db::Transaction;

namespace {

// GoogleTest builds a new fixture object for each TEST_F, so rows written by one test do not show
// in the counts of another and generated ids start at 1 again.
class DbConnection : public ::testing::Test {
protected:
    void SetUp() override {
        db().execute(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT)"));
    }
    Connection& db() { return file.db(); }
    std::int64_t count() { return db().scalar(QStringLiteral("SELECT count(*) FROM t")).toInt64(); }

    dbtest::TempDb file;
};

TEST(DbOpen, MissingFileIsRefusedAndNotCreated) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tavelo01.mdb"));
    // Taken before the attempt, so the comparison at the end shows that a failed open leaves no
    // handle counted.
    const int handles = openHandleCount();
    try {
        Connection c(path);
        FAIL() << "opened a missing file";
    } catch (const Error& e) {
        // Extended SQLite codes keep the primary code in their low byte: SQLITE_CANTOPEN_ISDIR is
        // 526, and 526 & 0xff gives 14, SQLITE_CANTOPEN. The mask accepts whichever variant the
        // platform reports.
        EXPECT_EQ(e.number() & 0xff, SQLITE_CANTOPEN);
        EXPECT_FALSE(e.description().isEmpty());
        EXPECT_EQ(e.source(), QStringLiteral("platform::db"));
    }
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(openHandleCount(), handles);
}

TEST(DbOpen, PathFromConnectionString) {
    // The key is found in any letter case and with blanks around the equals sign, and an unquoted
    // value loses its outer blanks. A text without keys is itself the path. Inside quotes
    // semicolons and blanks belong to the value and a doubled quote stands for one; a quote left
    // open runs to the end of the text.
    const struct {
        const char* text;
        const char* path;
    } cases[] = {
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/x/Tavelo01.mdb;Mode=ReadWrite|Share Deny "
         "None;Persist "
         "Security Info=False; Jet OLEDB:Database Password=QTW2740",
         "/x/Tavelo01.mdb"},
        {"provider=x; data source = /y/A B.mdb ;", "/y/A B.mdb"},
        {"/z/Tavelo02.mdb", "/z/Tavelo02.mdb"},
        {"Provider=x;Data Source=\"/a;b/ c \"\"q\"\" \";Mode=Read", "/a;b/ c \"q\" "},
        {"Data Source = \"/unclosed;x", "/unclosed;x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::db::pathFromConnectionString(QString::fromUtf8(c.text)),
                  QString::fromUtf8(c.path))
            << c.text;
}

// Any folder name comes back out of a connection text whole.
TEST(DbOpen, ConnectionValueRoundTrip) {
    for (const char* path : {"/plain/Tavelo01.mdb", "/a;b/Tavelo01.mdb", "/q\"uote/x.mdb", " /lead",
                             "/trail ", "/k=v;Data Source=/evil", ""}) {
        const QString value = QString::fromUtf8(path);
        const QString text = QStringLiteral("Provider=x;Data Source=") +
                             platform::db::connectionValue(value) + QStringLiteral(";Mode=Read");
        EXPECT_EQ(platform::db::pathFromConnectionString(text), value) << path;
    }
    // A path without special characters must come back bare, with no quotes added.
    EXPECT_EQ(platform::db::connectionValue(QStringLiteral("/plain/x.mdb")),
              QStringLiteral("/plain/x.mdb"));
}

TEST_F(DbConnection, OneSharedHandlePerFileWithWalAndFullSync) {
    const int before = openHandleCount();
    {
        // A second spelling of the fixture's path: the handle is shared by file, not by the text
        // of the name.
        Connection other(file.folder() + QStringLiteral("/./test.db"));
        EXPECT_EQ(other.handle(), db().handle());
        // A file name written in another letter case finds the file.
        Connection upper(file.folder() + QStringLiteral("/TEST.DB"));
        EXPECT_EQ(upper.handle(), db().handle());
        EXPECT_EQ(openHandleCount(), before);
    }
    EXPECT_EQ(db().scalar(QStringLiteral("PRAGMA journal_mode")).toText(), QStringLiteral("wal"));
    // 2 is FULL. SQLite keeps this setting and the busy timeout per connection rather than in the
    // file, so they have to be set each time a handle is opened.
    EXPECT_EQ(db().scalar(QStringLiteral("PRAGMA synchronous")).toInt(), 2);
    EXPECT_EQ(db().scalar(QStringLiteral("PRAGMA busy_timeout")).toInt(), 10000);
    // The two other connections ended with the block above, so this closes the last user of the
    // handle and the count drops by one.
    db().close();
    EXPECT_EQ(openHandleCount(), before - 1);
}

TEST_F(DbConnection, ExecuteScriptsParametersAndErrors) {
    db().execute(QStringLiteral("INSERT INTO t (v) VALUES ('a'); INSERT INTO t (v) VALUES ('b');"));
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(db().lastInsertId(), 2);

    db().execute(QStringLiteral("UPDATE t SET v = ? WHERE id >= ?"), {"x", 1});
    EXPECT_EQ(db().rowsAffected(), 2);

    try {
        db().execute(QStringLiteral("INSERT INTO nowhere VALUES (1)"));
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), SQLITE_ERROR);
        EXPECT_TRUE(e.description().contains(QStringLiteral("no such table: nowhere"))) << e.what();
    }
    // Two placeholders and one value. SQLite itself would treat the unbound one as NULL, so the
    // mismatch has to be raised by the wrapper.
    EXPECT_THROW(db().execute(QStringLiteral("UPDATE t SET v = ? WHERE id = ?"), {"only one"}),
                 Error);
    // The first DELETE has no placeholder and could run by itself; the count of 2 below shows that
    // a refused script leaves the rows in place.
    EXPECT_THROW(db().execute(QStringLiteral("DELETE FROM t; DELETE FROM t WHERE id = ?"), {1}),
                 Error);
    EXPECT_EQ(count(), 2);
    EXPECT_TRUE(db().scalar(QStringLiteral("SELECT v FROM t WHERE id = 99")).isNull());
    EXPECT_THROW(Connection().execute(QStringLiteral("SELECT 1")), Error);
}

TEST_F(DbConnection, ClosingRollsBackTheTransactionsItBegan) {
    {
        Connection writer(file.path());
        Transaction outer(writer);
        writer.execute(QStringLiteral("INSERT INTO t (v) VALUES ('lost')"));
        Transaction inner(writer);
        writer.execute(QStringLiteral("INSERT INTO t (v) VALUES ('lost too')"));
        // Closes while both Transaction objects are still alive. Their destructors run afterwards
        // on a closed connection and must not disturb the shared handle, whose depth is checked
        // next.
        writer.close();
    }
    EXPECT_EQ(db().transactionDepth(), 0);
    EXPECT_EQ(count(), 0);

    // This transaction belongs to db(), the savepoint below to another Connection on the same
    // handle. Closing that one must leave this level open, or the later insert and commit would
    // have no transaction to belong to.
    Transaction outer(db());
    Connection inner(file.path());
    {
        Transaction savepoint(inner);
        inner.execute(QStringLiteral("INSERT INTO t (v) VALUES ('inner')"));
        inner.close();  // only its own savepoint goes
    }
    db().execute(QStringLiteral("INSERT INTO t (v) VALUES ('outer')"));
    outer.commit();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT group_concat(v) FROM t")).toText(),
              QStringLiteral("outer"));
}

TEST_F(DbConnection, Introspection) {
    db().execute(
        QStringLiteral("CREATE TABLE Vu_LINII (NDI INTEGER NOT NULL, CONT TEXT(16) COLLATE NOCASE, "
                       "DEBIT REAL NOT NULL DEFAULT 0);"
                       "CREATE INDEX Cont ON Vu_LINII (CONT);"
                       "CREATE UNIQUE INDEX NdiCont ON Vu_LINII (NDI, CONT);"));
    // Plain byte order would put Vu_LINII first, as capital letters sort before small ones.
    EXPECT_EQ(db().tables(), (QStringList{QStringLiteral("t"), QStringLiteral("Vu_LINII")}));
    EXPECT_TRUE(db().hasTable(QStringLiteral("vu_linii")));
    EXPECT_FALSE(db().hasTable(QStringLiteral("Vu_LINI")));

    const auto columns = db().columns(QStringLiteral("VU_LINII"));
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns[1].name, QStringLiteral("CONT"));
    EXPECT_EQ(columns[1].declaredType, QStringLiteral("TEXT(16)"));
    EXPECT_TRUE(columns[0].notNull);
    EXPECT_EQ(columns[2].defaultValue, QStringLiteral("0"));
    EXPECT_TRUE(db().columns(QStringLiteral("t"))[0].primaryKey);
    EXPECT_FALSE(columns[0].primaryKey);

    // Sorted here so that the checks by position do not depend on the order in which indexes are
    // listed.
    auto indexes = db().indexes(QStringLiteral("vu_linii"));
    std::sort(indexes.begin(), indexes.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    ASSERT_EQ(indexes.size(), 2u);
    EXPECT_EQ(indexes[0].name, QStringLiteral("Cont"));
    EXPECT_FALSE(indexes[0].unique);
    EXPECT_EQ(indexes[1].columns, (QStringList{QStringLiteral("NDI"), QStringLiteral("CONT")}));
    EXPECT_TRUE(indexes[1].unique);
}

TEST_F(DbConnection, AttachBindsThePath) {
    // The apostrophe would end a quoted SQL literal early if the path were pasted into the ATTACH
    // statement.
    dbtest::TempDb other(QStringLiteral("it's other.mdb"));
    other.db().execute(QStringLiteral("CREATE TABLE x (a); INSERT INTO x VALUES (7)"));
    db().attach(other.path(), QStringLiteral("tpl"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT a FROM tpl.x")).toInt(), 7);
    db().detach(QStringLiteral("tpl"));
    EXPECT_THROW(db().scalar(QStringLiteral("SELECT a FROM tpl.x")), Error);
    // A plain ATTACH may create a missing file, so both the error and the absence of the file are
    // checked.
    EXPECT_THROW(db().attach(file.folder() + QStringLiteral("/missing.mdb"), QStringLiteral("m")),
                 Error);
    EXPECT_FALSE(QFile::exists(file.folder() + QStringLiteral("/missing.mdb")));
}

}  // namespace
