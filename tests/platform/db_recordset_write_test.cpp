#include <gtest/gtest.h>

#include "db_TestFile.h"
#include "platform/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

using platform::Error;
using platform::Variant;
using platform::db::Recordset;

namespace {

class DbRecordsetWrite : public ::testing::Test {
protected:
    void SetUp() override {
        db().execute(QStringLiteral(
            "CREATE TABLE people (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, city "
            "TEXT DEFAULT 'Iași',"
            " active YESNO DEFAULT -1);"
            "INSERT INTO people (name, city) VALUES ('Ana', 'Cluj'), ('Bogdan', 'Iași');"
            "CREATE TABLE work (a INTEGER, b TEXT);"
            "INSERT INTO work VALUES (1, 'x'), (1, 'x'), (2, 'y')"));
    }
    platform::db::Connection& db() { return file.db(); }
    QString all(const char* sql) {
        return db()
            .scalar(
                QStringLiteral("SELECT group_concat(r, ';') FROM (%1)").arg(QString::fromUtf8(sql)))
            .toText();
    }

    dbtest::TempDb file;
};

TEST_F(DbRecordsetWrite, KeyedTableWritesAtOnceAndShowsDefaults) {
    Recordset rs = db().query(QStringLiteral("SELECT * FROM people WHERE city = ?"), {"Cluj"});
    rs.addNew();
    EXPECT_TRUE(rs.editing());
    rs.setValue(QStringLiteral("NAME"), "Radu");
    rs.update();
    EXPECT_EQ(rs.value(QStringLiteral("id")), Variant(3));  // generated key, read back
    EXPECT_EQ(rs.value(QStringLiteral("city")), Variant("Iași"));
    EXPECT_EQ(rs.value(QStringLiteral("active")), Variant(true));
    EXPECT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.absolutePosition(), 2);

    rs.moveFirst();
    rs.setValue(QStringLiteral("city"), "Brașov");
    EXPECT_EQ(rs.value(QStringLiteral("city")), Variant("Brașov"));
    rs.moveNext();  // leaving the row writes it
    EXPECT_EQ(all("SELECT id || name || city AS r FROM people ORDER BY id"),
              QStringLiteral("1AnaBrașov;2BogdanIași;3RaduIași"));

    rs.remove();
    EXPECT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(all("SELECT name AS r FROM people ORDER BY id"), QStringLiteral("Ana;Bogdan"));

    rs.moveFirst();
    rs.setValue(QStringLiteral("name"), "changed");
    rs.cancelUpdate();
    EXPECT_EQ(rs.value(QStringLiteral("name")), Variant("Ana"));
    EXPECT_FALSE(rs.editing());
}

TEST_F(DbRecordsetWrite, KeyNotSelectedGoesByRowidUnderAliases) {
    // The connection goes at once: the recordset keeps the file open for itself.
    Recordset rs =
        platform::db::Connection(file.path())
            .query(QStringLiteral("SELECT p.name AS nume FROM people p ORDER BY name DESC"));
    rs.setValue(QStringLiteral("nume"), "Bogdana");
    rs.update();
    rs.moveNext();
    rs.remove();
    EXPECT_EQ(all("SELECT id || name AS r FROM people"), QStringLiteral("2Bogdana"));
}

TEST_F(DbRecordsetWrite, TableWithoutKeyChangesExactlyOneOfEqualRows) {
    Recordset rs = db().query(QStringLiteral("SELECT a, b FROM work"));
    rs.moveNext();
    rs.setValue(1, "z");
    rs.update();
    EXPECT_EQ(all("SELECT a || b AS r FROM work ORDER BY rowid"), QStringLiteral("1x;1z;2y"));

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
    detached.disconnect();
    detached.setValue(QStringLiteral("name"), "local");
    detached.update();
    EXPECT_EQ(detached.value(QStringLiteral("name")), Variant("local"));
    EXPECT_EQ(all("SELECT name AS r FROM people ORDER BY id"), QStringLiteral("Ana;Bogdan"));
}

TEST_F(DbRecordsetWrite, RowRemovedElsewhereIsReportedNotIgnored) {
    Recordset rs = db().query(QStringLiteral("SELECT * FROM work"));
    db().execute(QStringLiteral("DELETE FROM work WHERE rowid = 1"));
    rs.setValue(1, "lost");
    try {
        rs.update();
        FAIL() << "update of a missing row succeeded";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), -2147217864);
    }
    EXPECT_TRUE(rs.editing());
    rs.cancelUpdate();
    EXPECT_THROW(rs.remove(), Error);
}

}  // namespace
