/*
 * Checks how edits in a Recordset reach the table behind it. setValue or addNew starts an edit,
 * update or a move off the row writes it, cancelUpdate drops it, and remove deletes without a
 * further call. The tests read the outcome back with all(), which asks the engine instead of the
 * recordset, so a difference between memory and file shows up. Further tests cover rows without a
 * key, results that do not come from a single table, open transactions, and optimistic locking
 * against changes made through another connection.
 */
#include <gtest/gtest.h>

#include "db_TestFile.h"
#include "platform/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

using platform::Error;
using platform::Variant;
using platform::db::Connection;
using platform::db::Recordset;

namespace {

class DbRecordsetWrite : public ::testing::Test {
protected:
    void SetUp() override {
        // people has a generated key, a column that must not be Null and two defaults to read
        // back. work has no key and holds two equal rows, which its column values cannot tell
        // apart.
        db().execute(QStringLiteral(
            "CREATE TABLE people (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, city "
            "TEXT DEFAULT 'Iași',"
            " active YESNO DEFAULT -1);"
            "INSERT INTO people (name, city) VALUES ('Ana', 'Cluj'), ('Bogdan', 'Iași');"
            "CREATE TABLE work (a INTEGER, b TEXT);"
            "INSERT INTO work VALUES (1, 'x'), (1, 'x'), (2, 'y')"));
    }
    platform::db::Connection& db() { return file.db(); }
    // Joins the rows of a statement into one text such as 1x;1x;2y. The statement has to name its
    // single column r, and group_concat leaves out rows where r is Null.
    QString all(const char* sql) {
        return db()
            .scalar(
                QStringLiteral("SELECT group_concat(r, ';') FROM (%1)").arg(QString::fromUtf8(sql)))
            .toText();
    }

    // The error number a write raised, 0 when it went through.
    template <typename Write>
    static long long refusal(Write write) {
        try {
            write();
        } catch (const Error& e) {
            return e.number();
        }
        return 0;
    }

    dbtest::TempDb file;
};

TEST_F(DbRecordsetWrite, KeyedTableWritesAtOnceAndShowsDefaults) {
    Recordset rs = db().query(QStringLiteral("SELECT * FROM people WHERE city = ?"), {"Cluj"});
    rs.addNew();
    EXPECT_TRUE(rs.editing());
    rs.setValue(QStringLiteral("NAME"), "Radu");
    rs.update();
    // The two people inserted by SetUp hold keys 1 and 2, so the engine generates 3. The columns
    // that were not set show the table's defaults, and the stored -1 of the YESNO column reads as
    // true.
    EXPECT_EQ(rs.value(QStringLiteral("id")), Variant(3));  // generated key, read back
    EXPECT_EQ(rs.value(QStringLiteral("city")), Variant("Iași"));
    EXPECT_EQ(rs.value(QStringLiteral("active")), Variant(true));
    // The query selected Cluj and the new row lies in Iași, yet it stays in the recordset and is
    // the current row: update does not run the condition again.
    EXPECT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.absolutePosition(), 2);

    rs.moveFirst();
    rs.setValue(QStringLiteral("city"), "Brașov");
    // A pending value is visible to the reader before it is written.
    EXPECT_EQ(rs.value(QStringLiteral("city")), Variant("Brașov"));
    rs.moveNext();  // leaving the row writes it
    EXPECT_EQ(all("SELECT id || name || city AS r FROM people ORDER BY id"),
              QStringLiteral("1AnaBrașov;2BogdanIași;3RaduIași"));

    // The step above moved to the added row, so Radu is the one deleted.
    rs.remove();
    EXPECT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(all("SELECT name AS r FROM people ORDER BY id"), QStringLiteral("Ana;Bogdan"));

    rs.moveFirst();
    rs.setValue(QStringLiteral("name"), "changed");
    // Brings back the value from before the edit and ends it, with nothing sent to the table.
    rs.cancelUpdate();
    EXPECT_EQ(rs.value(QStringLiteral("name")), Variant("Ana"));
    EXPECT_FALSE(rs.editing());
}

TEST_F(DbRecordsetWrite, KeyNotSelectedGoesByRowidUnderAliases) {
    // The connection goes at once: the recordset keeps the file open for itself.
    Recordset rs =
        platform::db::Connection(file.path())
            .query(QStringLiteral("SELECT p.name AS nume FROM people p ORDER BY name DESC"));
    // Sorted by name downwards, the first row is Bogdan with id 2. The id is not selected and the
    // field bears an alias, so the write has to find the row by rowid and turn nume back into the
    // column name.
    rs.setValue(QStringLiteral("nume"), "Bogdana");
    rs.update();
    rs.moveNext();
    rs.remove();
    EXPECT_EQ(all("SELECT id || name AS r FROM people"), QStringLiteral("2Bogdana"));
}

TEST_F(DbRecordsetWrite, TableWithoutKeyChangesExactlyOneOfEqualRows) {
    Recordset rs = db().query(QStringLiteral("SELECT a, b FROM work"));
    rs.moveNext();
    // The second of the two rows (1, x). A condition on the values of a and b would hit both, so
    // the result 1x;1z;2y shows that the row is found by its rowid.
    rs.setValue(1, "z");
    rs.update();
    EXPECT_EQ(all("SELECT a || b AS r FROM work ORDER BY rowid"), QStringLiteral("1x;1z;2y"));

    // Adds another (1, x) at the end, so the walk below meets matching rows both first and last:
    // 1x, 1z, 2y, 1x becomes 1z, 2y.
    rs.addNew();
    rs.setValue(0, 1);
    rs.setValue(1, "x");
    rs.update();
    for (rs.moveFirst(); !rs.eof();
         rs.moveNext())  // remove while walking: the walk goes on after the row
        if (rs.value(1) == Variant("x")) rs.remove();
    EXPECT_EQ(all("SELECT a || b AS r FROM work ORDER BY rowid"), QStringLiteral("1z;2y"));
    EXPECT_EQ(rs.recordCount(), 2);
}

TEST_F(DbRecordsetWrite, WritesJoinTheOpenTransaction) {
    Recordset rs = db().query(QStringLiteral("SELECT * FROM work"));
    {
        // Not committed, so the end of the block rolls it back. Inside it the new row can be read;
        // afterwards the three first rows are there again, which shows that the recordset's writes
        // opened no separate transaction that would outlast it.
        platform::db::Transaction transaction(db());
        rs.remove();
        rs.addNew();
        rs.setValue(QStringLiteral("b"), "new");
        rs.update();
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT count(*) FROM work WHERE b = 'new'")).toInt(),
                  1);
    }
    EXPECT_EQ(all("SELECT a || b AS r FROM work ORDER BY rowid"), QStringLiteral("1x;1x;2y"));
}

TEST_F(DbRecordsetWrite, ChangesStayLocalWhenThereIsNoSingleTable) {
    db().execute(QStringLiteral("CREATE VIEW v AS SELECT a, b FROM work"));
    // One row is added and one removed in each case, so the expected count equals what the
    // statement returns. The join gives 3, as both rows with a = 1 meet person 1 and the third
    // meets person 2; DISTINCT and GROUP BY fold the equal rows and give 2.
    const struct {
        const char* sql;
        int rows;
    } cases[] = {
        {"SELECT w.a, p.name FROM work w JOIN people p ON p.id = w.a", 3},
        {"SELECT a, b || '' AS b FROM work", 3},
        {"SELECT a, b FROM v", 3},
        {"SELECT DISTINCT a, b FROM work", 2},
        {"SELECT a, b FROM work GROUP BY a, b", 2},
    };
    for (const auto& [sql, rows] : cases) {
        Recordset rs = db().query(QString::fromUtf8(sql));
        // Set by position, because field 1 is name in the join and b in the other cases.
        rs.setValue(1, "local");
        rs.update();
        rs.addNew();
        rs.setValue(0, 9);
        rs.update();
        rs.moveFirst();
        rs.remove();
        EXPECT_EQ(rs.recordCount(), rows) << sql;
        EXPECT_EQ(all("SELECT a || b AS r FROM work ORDER BY rowid"), QStringLiteral("1x;1x;2y"))
            << sql;
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT count(*) FROM people")).toInt(), 2) << sql;
    }

    Recordset detached = db().query(QStringLiteral("SELECT * FROM people"));
    // This table could be written; it is the disconnect that keeps the edit in memory.
    detached.disconnect();
    detached.setValue(QStringLiteral("name"), "local");
    detached.update();
    EXPECT_EQ(detached.value(QStringLiteral("name")), Variant("local"));
    EXPECT_EQ(all("SELECT name AS r FROM people ORDER BY id"), QStringLiteral("Ana;Bogdan"));
}

TEST_F(DbRecordsetWrite, RowRemovedElsewhereIsReportedNotIgnored) {
    Recordset rs = db().query(QStringLiteral("SELECT * FROM work"));
    // Deletes the row on which the recordset stands, behind its back.
    db().execute(QStringLiteral("DELETE FROM work WHERE rowid = 1"));
    rs.setValue(1, "lost");
    try {
        rs.update();
        FAIL() << "update of a missing row succeeded";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), -2147217864);
    }
    // A failed update keeps the edit open, so the caller can choose between trying again and
    // cancelling.
    EXPECT_TRUE(rs.editing());
    rs.cancelUpdate();
    // With the edit cancelled, remove is tested for itself: the row is still missing from the
    // table, and that must raise too.
    EXPECT_THROW(rs.remove(), Error);
}

// With optimistic locking a row changed through another connection since it was read is neither
// updated nor deleted; without it the change is overwritten.
TEST_F(DbRecordsetWrite, OptimisticLockingRefusesARowChangedSinceItWasRead) {
    db().execute(QStringLiteral(
        "CREATE TABLE doc (id INTEGER PRIMARY KEY, nume TEXT COLLATE NOCASE, suma REAL, nota "
        "TEXT)"));
    // Each change would slip past or upset a simple SQL comparison. In a NOCASE column 'Ana' =
    // 'ANA' is true and hides the change, and a comparison with NULL by = is not true even when
    // nothing changed.
    const char* changes[] = {
        "UPDATE doc SET nume = 'ANA'",  // letter case only, in a column blind to it
        "UPDATE doc SET suma = 2.5",
        "UPDATE doc SET nota = 'x'",  // a Null read
        "UPDATE doc SET suma = NULL",
    };
    for (const char* change : changes) {
        SCOPED_TRACE(change);
        db().execute(
            QStringLiteral("DELETE FROM doc; INSERT INTO doc VALUES (1, 'Ana', 1.5, NULL)"));
        // Both recordsets read the row before the other connection changes it, so both hold
        // outdated values and differ just in the locking switch.
        Recordset locked = db().query(QStringLiteral("SELECT * FROM doc"));
        locked.setOptimisticLocking(true);
        Recordset plain = db().query(QStringLiteral("SELECT * FROM doc"));
        Connection other(file.path());
        other.execute(QString::fromUtf8(change));

        locked.setValue(QStringLiteral("nume"), "Radu");
        EXPECT_EQ(refusal([&] { locked.update(); }), -2147217864);
        // The refused edit is still open and has to go before the removal is tried.
        locked.cancelUpdate();
        EXPECT_EQ(refusal([&] { locked.remove(); }), -2147217864);
        // Shows that the row is still there and does not bear the refused name.
        EXPECT_EQ(all("SELECT count(*) AS r FROM doc WHERE nume <> 'Radu'"), QStringLiteral("1"));

        plain.setValue(QStringLiteral("nota"), "over");
        EXPECT_EQ(refusal([&] { plain.update(); }), 0);
        EXPECT_EQ(all("SELECT nota AS r FROM doc"), QStringLiteral("over"));
    }
}

// A row unchanged since it was read is written and deleted whatever the stored form of its
// dates and yes/no values, Null values included, also after a first write of its own.
TEST_F(DbRecordsetWrite, OptimisticLockingWritesAnUnchangedRow) {
    // The same moments are stored in several forms: a date alone, with a blank or with a T before
    // the time. Comparing a converted value's own text with the stored one would refuse such rows
    // although nobody had changed them.
    db().execute(QStringLiteral(
        "CREATE TABLE doc (nume TEXT, zi DATE, moment DATETIME, activ YESNO, suma REAL, nota "
        "TEXT);"
        "INSERT INTO doc VALUES ('Ana', '2024-01-02', '2024-01-02', 1, 0.1, NULL),"
        " ('Dan', '2024-01-02 10:00:00', '2024-01-02T10:00:00', 0, NULL, NULL)"));
    Recordset rs = db().query(QStringLiteral("SELECT * FROM doc"));
    rs.setOptimisticLocking(true);
    // The second pass must compare with what the first one wrote, once, and not with the Null that
    // was read; otherwise the recordset would be refused because of its own change.
    for (const char* note : {"once", "twice"}) {
        rs.setValue(QStringLiteral("nota"), note);
        EXPECT_EQ(refusal([&] { rs.update(); }), 0) << note;
    }
    rs.moveNext();
    EXPECT_EQ(refusal([&] { rs.remove(); }), 0);
    EXPECT_EQ(all("SELECT nume || '/' || nota AS r FROM doc"), QStringLiteral("Ana/twice"));
}

}  // namespace
