/*
 * Checks the Transaction guard, which rolls back when it goes out of scope without a commit.
 * Guards opened inside another act as savepoints, also when they come from a second connection to
 * the same file. The tests write rows to table t, end the guards in various ways, and then compare
 * the surviving rows and transactionDepth().
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "db_TestFile.h"
#include "platform/Error.h"
#include "platform/db/Transaction.h"

using platform::Error;
using platform::db::Connection;
using platform::db::Transaction;

namespace {

class DbTransaction : public ::testing::Test {
protected:
    void SetUp() override {
        db().execute(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT)"));
    }
    Connection& db() { return file.db(); }
    void insert(const char* v) {
        db().execute(QStringLiteral("INSERT INTO t (v) VALUES (?)"), {QString::fromLatin1(v)});
    }
    // Joins the values with commas. group_concat gives NULL for a table without rows, and ifnull
    // turns that into empty text, which compares equal to QString().
    QString values() {
        return db()
            .scalar(QStringLiteral("SELECT ifnull(group_concat(v, ','), '') FROM t"))
            .toText();
    }

    dbtest::TempDb file;
};

// Writes one row and leaves early, committing only when told.
bool writeUnless(Connection& db, bool leaveEarly) {
    Transaction transaction(db);
    db.execute(QStringLiteral("INSERT INTO t (v) VALUES ('early')"));
    // Returning here destroys the guard uncommitted, which undoes the insert above.
    if (leaveEarly) return false;
    transaction.commit();
    return true;
}

TEST_F(DbTransaction, RollsBackUnlessCommitted) {
    EXPECT_FALSE(writeUnless(db(), true));
    EXPECT_EQ(values(), QString());
    // The exception unwinds the block, so the guard's destructor has already run when EXPECT_THROW
    // catches it and the checks below follow.
    EXPECT_THROW(
        {
            Transaction transaction(db());
            insert("thrown");
            throw std::runtime_error("failed step");
        },
        std::runtime_error);
    EXPECT_EQ(values(), QString());
    EXPECT_EQ(db().transactionDepth(), 0);
    EXPECT_TRUE(writeUnless(db(), false));
    EXPECT_EQ(values(), QStringLiteral("early"));
}

TEST_F(DbTransaction, NestsAsSavepoints) {
    Transaction outer(db());
    insert("outer");
    {
        // This guard is never committed, so the closing brace takes back its row alone; "outer"
        // stays.
        Transaction failed(db());
        insert("rolled back");
        EXPECT_EQ(db().transactionDepth(), 2);
    }
    {
        Transaction kept(db());
        insert("kept");
        kept.commit();
    }
    EXPECT_EQ(db().transactionDepth(), 1) << "an inner commit leaves the outer transaction open";
    outer.commit();
    EXPECT_EQ(db().transactionDepth(), 0);
    EXPECT_EQ(values(), QStringLiteral("outer,kept"));
}

TEST_F(DbTransaction, OuterRollbackUndoesCommittedInnerWorkOfAnyConnection) {
    {
        // The block destroys inner, then other, then outer. Since outer has no commit, the row
        // goes although inner was committed.
        Transaction outer(db());
        Connection other(file.path());
        Transaction inner(other);
        other.execute(QStringLiteral("INSERT INTO t (v) VALUES ('joined')"));
        inner.commit();
        EXPECT_EQ(values(), QStringLiteral("joined")) << "the transaction sees its own rows";
    }
    EXPECT_EQ(values(), QString());
}

TEST_F(DbTransaction, EndsInReverseOrderOnly) {
    Transaction outer(db());
    Connection other(file.path());
    Transaction inner(other);
    EXPECT_THROW(outer.commit(), Error);  // the savepoint begun later is still open
    inner.commit();
    // The refused commit above must leave outer usable, so the same guard can still commit once
    // inner is done.
    outer.commit();
    EXPECT_EQ(db().transactionDepth(), 0);
}

// SQLite ends the transaction itself after some failures; the guard then has nothing to undo
// and its commit reports the loss instead of succeeding.
TEST_F(DbTransaction, TransactionEndedByTheDatabase) {
    Transaction transaction(db());
    insert("lost");
    // A ROLLBACK sent as plain SQL ends the transaction behind the guard's back, as SQLite does
    // after such failures.
    db().execute(QStringLiteral("ROLLBACK"));
    EXPECT_THROW(transaction.commit(), Error);
    EXPECT_EQ(db().transactionDepth(), 0);
    EXPECT_EQ(values(), QString());
}

}  // namespace
