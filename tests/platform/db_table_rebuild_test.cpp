/*
 * Exercises reading a table's definition out of SQLite, turning it back into CREATE TABLE text,
 * and rebuilding a table in place under a changed definition. The database tests set up their
 * schema with plain SQL in a dbtest::TempDb and read it with readTableDefinition. The result then
 * goes to createTableSql, or is edited and handed to rebuildTable. Checks run through the same
 * connection, so they look at what the database holds afterwards and not just at the definition
 * that was passed in.
 */
#include <gtest/gtest.h>

#include "db_TestFile.h"
#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableDefinition.h"
#include "platform/db/TableRebuild.h"
#include "platform/db/Transaction.h"
#include "support/SchemaText.h"

using platform::db::Affinity;
using platform::db::ColumnDefinition;
using platform::db::Connection;
using platform::db::TableDefinition;

namespace {

// Gathers the first field of the rows as text, in the order the query gives them. The callers
// compare whole lists, so their SQL needs an ORDER BY. The eof test comes before the first read,
// so a query without rows yields an empty list.
QStringList column(Connection& db, const QString& sql) {
    QStringList values;
    for (platform::db::Recordset rows = db.query(sql); !rows.eof(); rows.moveNext())
        values << rows.value(0).toText();
    return values;
}

}  // namespace

// Affinity goes by substrings of the type name and not by whole words, which is why some rows look
// odd. The size is the first number in the parentheses: DECIMAL(10,2) gives 10, and the blanks in
// varchar( 50 ) do not matter. A type without parentheses has kUnlimitedSize.
TEST(DbTableDefinition, AffinityAndSizeOfDeclaredTypes) {
    const struct {
        const char* type;
        Affinity affinity;
        std::int64_t size;
    } cases[] = {
        {"INTEGER", Affinity::Integer, platform::db::kUnlimitedSize},
        {"BIGINT", Affinity::Integer, platform::db::kUnlimitedSize},
        {"TEXT(16)", Affinity::Text, 16},
        {"varchar( 50 )", Affinity::Text, 50},
        {"CLOB", Affinity::Text, platform::db::kUnlimitedSize},
        {"", Affinity::Blob, platform::db::kUnlimitedSize},
        {"BLOB", Affinity::Blob, platform::db::kUnlimitedSize},
        {"REAL", Affinity::Real, platform::db::kUnlimitedSize},
        {"DOUBLE PRECISION", Affinity::Real, platform::db::kUnlimitedSize},
        {"FLOAT", Affinity::Real, platform::db::kUnlimitedSize},
        {"DECIMAL(10,2)", Affinity::Numeric, 10},
        {"DATE", Affinity::Numeric, platform::db::kUnlimitedSize},
        {"BOOLEAN", Affinity::Numeric, platform::db::kUnlimitedSize},
        {"CHARINT", Affinity::Integer, platform::db::kUnlimitedSize},         // INT wins over CHAR
        {"FLOATING POINT", Affinity::Integer, platform::db::kUnlimitedSize},  // "POINT" holds INT
    };
    for (const auto& c : cases) {
        const QString type = QString::fromUtf8(c.type);
        EXPECT_EQ(platform::db::affinityOf(type), c.affinity) << c.type;
        EXPECT_EQ(platform::db::declaredSize(type), c.size) << c.type;
    }
}

// A definition read back from a table made by its own CREATE TABLE text is the same definition,
// whatever the names hold.
TEST(DbTableDefinition, CreateTableTextReproducesTheDefinition) {
    dbtest::TempDb file;
    Connection& db = file.db();
    // The schema gathers what is easily lost when the text is written again: a quote inside the
    // table name, a blank in a column name, an apostrophe in a default, an expression as default,
    // a column without a type, and a primary key whose order (N, then Cod rand) differs from the
    // column order.
    db.execute(QStringLiteral(
        "CREATE TABLE \"Randuri - \"\"A\"\"\" (\"Cod rand\" TEXT(16) COLLATE NOCASE NOT NULL, N "
        "INTEGER DEFAULT -1, "
        "T TEXT DEFAULT 'a''b', R REAL NOT NULL DEFAULT (1 + 2), D DATE DEFAULT CURRENT_TIMESTAMP, "
        "X, "
        "PRIMARY KEY (N, \"Cod rand\"), UNIQUE (T, R), UNIQUE (X));"
        "CREATE INDEX \"Index a\" ON \"Randuri - \"\"A\"\"\" (R);"
        "CREATE TABLE Auto (ID INTEGER PRIMARY KEY AUTOINCREMENT, V TEXT COLLATE RTRIM)"));
    // Both names are spelled in another case than in their CREATE TABLE, so the lookup has to
    // ignore case as SQLite does.
    for (const QString& table : {QStringLiteral("randuri - \"a\""), QStringLiteral("AUTO")}) {
        SCOPED_TRACE(table.toStdString());
        TableDefinition original =
            platform::db::readTableDefinition(db, QStringLiteral("main"), table);
        db.execute(platform::db::createTableSql(original, QStringLiteral("main"),
                                                QStringLiteral("Copie")));
        TableDefinition copy =
            platform::db::readTableDefinition(db, QStringLiteral("main"), QStringLiteral("copie"));
        // The table was looked up as "copie"; the definition must carry the spelling stored in the
        // schema, not the one asked for.
        EXPECT_EQ(copy.name, QStringLiteral("Copie"));
        // createTableSql is given no chance to copy the index here: the copy has just its table,
        // so the original's dependents are cleared before the two descriptions are compared.
        original.dependents.clear();
        EXPECT_EQ(testsupport::describeTable(copy), testsupport::describeTable(original));
        // The next pass creates Copie again and would fail if it still existed.
        db.execute(QStringLiteral("DROP TABLE Copie"));
    }
    const TableDefinition withIndex = platform::db::readTableDefinition(
        db, QStringLiteral("main"), QStringLiteral("Randuri - \"A\""));
    // Just the index made by CREATE INDEX counts as a dependent. The ones SQLite builds for the
    // PRIMARY KEY and the two UNIQUE constraints belong to the table text and would raise this
    // number.
    ASSERT_EQ(withIndex.dependents.size(), 1u);
    EXPECT_EQ(withIndex.dependents[0].name, QStringLiteral("Index a"));
}

// What the structure upgrade does not show: the auto-increment counter, triggers, and the
// rename mode of the connection.
TEST(DbTableRebuild, KeepsCounterTriggersAndRenameMode) {
    dbtest::TempDb file;
    Connection& db = file.db();
    // Deleting row 3 leaves the counter at 3 while the highest ID is 2, so a rebuild that derives
    // the counter from the copied rows can be told from one that keeps it.
    db.execute(QStringLiteral(
        "CREATE TABLE Log (N INTEGER);"
        "CREATE TABLE T (ID INTEGER PRIMARY KEY AUTOINCREMENT, V TEXT(5));"
        "CREATE TRIGGER Logged AFTER INSERT ON T BEGIN INSERT INTO Log VALUES (new.ID); END;"
        "INSERT INTO T (V) VALUES ('a'), ('b'), ('c'); DELETE FROM T WHERE ID = 3;"));

    TableDefinition shape =
        platform::db::readTableDefinition(db, QStringLiteral("main"), QStringLiteral("T"));
    shape.columns[1].declaredType = QStringLiteral("TEXT(20)");
    // W has no counterpart in the old table; its default, 7, must supply the value for the rows
    // already there.
    shape.columns.push_back(ColumnDefinition{
        QStringLiteral("W"), QStringLiteral("INTEGER"), {}, false, QStringLiteral("7"), 0, false});
    // The list runs parallel to the columns of the new shape and names the old column that fills
    // each one. The null QString in third place marks W as having no source, so rows 1 and 2 read
    // back as 1a7 and 2b7.
    platform::db::rebuildTable(db, shape, {QStringLiteral("ID"), QStringLiteral("V"), QString()});

    EXPECT_EQ(column(db, QStringLiteral("SELECT ID || V || W FROM T ORDER BY ID")),
              (QStringList{QStringLiteral("1a7"), QStringLiteral("2b7")}));
    // With the counter kept the new row gets ID 4, and the trigger writes 4 to Log. A lost counter
    // would give ID 3 again, and a lost trigger would leave the maximum at the 3 logged before the
    // rebuild.
    db.execute(QStringLiteral("INSERT INTO T (V) VALUES ('d')"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT max(N) FROM Log")).toInt(),
              4);  // counter and trigger kept
    EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA legacy_alter_table")).toInt(), 0);
    EXPECT_EQ(platform::db::readTableDefinition(db, QStringLiteral("main"), QStringLiteral("T"))
                  .columns[1]
                  .declaredType,
              QStringLiteral("TEXT(20)"));
}

// A value that does not become a number fails the rebuild; the table, and the transaction
// around it, stay as they were.
TEST(DbTableRebuild, UnconvertibleValueLeavesTheTable) {
    dbtest::TempDb file;
    Connection& db = file.db();
    // '1' converts to REAL, but '2,5' has a decimal comma and does not, so the failure comes from
    // the data and not from the new shape.
    db.execute(
        QStringLiteral("CREATE TABLE T (A TEXT, B TEXT); CREATE INDEX TA ON T (A);"
                       "INSERT INTO T VALUES ('1', 'x'), ('2,5', 'y')"));
    // The joined SQL covers the table and its index, so a leftover work table or a missing TA
    // would show up as a difference.
    const QString schemaBefore =
        db.scalar(QStringLiteral("SELECT group_concat(sql, ';') FROM sqlite_schema")).toText();

    TableDefinition shape =
        platform::db::readTableDefinition(db, QStringLiteral("main"), QStringLiteral("T"));
    shape.columns[0].declaredType = QStringLiteral("REAL");
    platform::db::Transaction transaction(db);
    // This row is uncommitted when the rebuild fails. It must survive, which shows that the
    // rebuild undoes its own work and not the caller's.
    db.execute(QStringLiteral("INSERT INTO T VALUES ('3', 'z')"));
    try {
        platform::db::rebuildTable(db, shape, {QStringLiteral("A"), QStringLiteral("B")});
        FAIL() << "rebuilt with a value that is no number";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.number(), 3421);
        EXPECT_EQ(e.description(), QStringLiteral("Data type conversion error."));
    }
    // Depth 1 means that the caller's transaction is still open and that no nested level was left
    // behind by the failed rebuild.
    EXPECT_EQ(db.transactionDepth(), 1);
    transaction.commit();
    EXPECT_EQ(
        db.scalar(QStringLiteral("SELECT group_concat(sql, ';') FROM sqlite_schema")).toText(),
        schemaBefore);
    EXPECT_EQ(column(db, QStringLiteral("SELECT A FROM T ORDER BY rowid")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2,5"), QStringLiteral("3")}));
    EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA legacy_alter_table")).toInt(), 0);
}
