/*
 * Exercises data::CopyTable, which creates a table in one schema of a connection from a table in
 * the same or another schema. The fixture attaches a source file as "tpl" beside the company's
 * "main", so both kinds of copy run over one connection. Each test copies, reads the definitions
 * back and compares columns, constraints and row counts. The responder records the dialogs the
 * copy shows, which is how a missing source is told from a quiet success.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "data/CopyTable.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "platform/db/TableDefinition.h"
#include "support/SchemaText.h"
#include "support/TempCompany.h"

using platform::db::ColumnDefinition;
using platform::db::Connection;
using platform::db::TableDefinition;
using testsupport::describeColumns;

namespace {

// A company file with a second file attached as "tpl", holding statement tables with rows.
class CopyTableTest : public ::testing::Test {
protected:
    // The source file is filled over a connection that closes with the inner block, before the
    // file is attached to the company's connection.
    void SetUp() override {
        const QString sourcePath = company.folder() + QStringLiteral("Sursa.mdb");
        QFile empty(sourcePath);  // an empty file is an empty database
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
        empty.close();
        {
            Connection source(sourcePath);
            source.execute(QStringLiteral(
                "CREATE TABLE VU_FLST (COD INTEGER, DEN TEXT(50) COLLATE NOCASE);"
                "INSERT INTO VU_FLST VALUES (1, 'Bilant'), (2, 'Cont de profit si pierdere');"
                "CREATE TABLE \"Randuri - Conturi\" (NRAND INTEGER NOT NULL, CONT TEXT(16), UNIQUE "
                "(NRAND, CONT));"
                "CREATE INDEX RanduriCont ON \"Randuri - Conturi\" (CONT);"
                "INSERT INTO \"Randuri - Conturi\" VALUES (1, '401'), (1, '404'), (2, '5311');"
                "CREATE TABLE VU_TROW (NROW INTEGER, TEXT_RAND TEXT(100));"
                "INSERT INTO VU_TROW VALUES (1, 'a'), (2, 'b');"));
        }
        db.attach(sourcePath, QStringLiteral("tpl"));
        // Src carries what a copy has to keep (the auto-increment key, collation, NOT NULL and
        // default) and what it has to drop (the UNIQUE, the index and the rows).
        db.execute(
            QStringLiteral("CREATE TABLE Src (ID INTEGER PRIMARY KEY AUTOINCREMENT, COD TEXT(10) "
                           "COLLATE NOCASE NOT NULL DEFAULT 'x', "
                           "V REAL, UNIQUE (COD));"
                           "CREATE INDEX SrcV ON Src (V);"
                           "INSERT INTO Src (COD, V) VALUES ('a', 1), ('b', 2);"));
    }
    // TearDown runs before the members are destroyed, so the connection is still open for the
    // detach.
    void TearDown() override { db.detach(QStringLiteral("tpl")); }

    TableDefinition definition(const QString& schema, const QString& table) {
        return platform::db::readTableDefinition(db, schema, table);
    }
    // The schema is named because SQLite looks an unqualified name up in the attached files too: a
    // table missing from main would otherwise be counted in tpl. Quoting is needed for names with
    // blanks, such as "Randuri - Conturi".
    int count(const QString& table) {
        return db
            .scalar(QStringLiteral("SELECT count(*) FROM main.") +
                    platform::db::quoteIdentifier(table))
            .toInt();
    }

    // The order of the members matters: db is built from company.path(), and being destroyed in
    // reverse order it closes before the company goes.
    testsupport::TempCompany company;
    Connection db{company.path()};
    platform::ScriptedResponder responder;
};

}  // namespace

// Rows come with the six statement tables named exactly; VU_TROW gets its key instead.
TEST_F(CopyTableTest, StatementTablesByTheirExactName) {
    const struct {
        const char* source;
        const char* target;
        int rows;
        // The column that becomes the primary key of the copy; empty where the copy has none.
        const char* key;
    } cases[] = {
        {"VU_FLST", "VU_FLST", 2, ""},
        {"VU_FLST", "Vu_flst", 0, ""},
        {"Randuri - Conturi", "Randuri - Conturi", 3, ""},
        {"VU_TROW", "VU_TROW", 0, "NROW"},
    };
    // VU_FLST is copied twice: under its own spelling it brings its 2 rows, as "Vu_flst" it brings
    // the columns alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        const QString target = QString::fromUtf8(c.target);
        data::CopyTable(QString::fromUtf8(c.source), target, db, QStringLiteral("tpl"),
                        QStringLiteral("main"));

        const TableDefinition copy = definition(QStringLiteral("main"), target);
        EXPECT_EQ(copy.name, target);
        // The expectation is the source's own definition with just the key order rewritten: NROW
        // gets 1 in the VU_TROW case, though the source declares no key, and the other columns get
        // 0.
        TableDefinition expected = definition(QStringLiteral("tpl"), QString::fromUtf8(c.source));
        for (ColumnDefinition& column : expected.columns)
            column.primaryKeyOrder = column.name == QLatin1String(c.key) ? 1 : 0;
        EXPECT_EQ(describeColumns(copy), describeColumns(expected));
        // "Randuri - Conturi" is the telling case: its source has a UNIQUE and an index, and the
        // copy must have neither.
        EXPECT_TRUE(copy.uniques.empty());
        EXPECT_TRUE(copy.dependents.empty());
        EXPECT_EQ(count(target), c.rows);
        // SQLite ignores letter case in table names, so without the drop the "Vu_flst" case would
        // find the copy left by the "VU_FLST" one.
        db.execute(QStringLiteral("DROP TABLE main.") + platform::db::quoteIdentifier(target));
    }
    EXPECT_TRUE(responder.requests().empty());
}

// As for the import tables: an existing table of the new name (in any letter case) is replaced
// by an empty one with the source's columns, auto-increment key included, and nothing else.
TEST_F(CopyTableTest, CopyInsideOneFileReplacesTheTarget) {
    // The old table has another column and a row, so anything kept from it would show in the
    // columns or the count.
    db.execute(
        QStringLiteral("CREATE TABLE TMP_SRC (Vechi TEXT); INSERT INTO TMP_SRC VALUES ('x')"));
    data::CopyTable(QStringLiteral("Src"), QStringLiteral("tmp_Src"), db, QStringLiteral("main"),
                    QStringLiteral("main"));

    // Looked up in a third spelling, the table must report the one given to CopyTable, not that of
    // the table it replaced.
    const TableDefinition copy = definition(QStringLiteral("main"), QStringLiteral("tmp_src"));
    EXPECT_EQ(copy.name, QStringLiteral("tmp_Src"));
    EXPECT_EQ(describeColumns(copy),
              describeColumns(definition(QStringLiteral("main"), QStringLiteral("Src"))));
    EXPECT_TRUE(copy.columns[0].autoIncrement);
    EXPECT_TRUE(copy.uniques.empty());
    EXPECT_TRUE(copy.dependents.empty());
    EXPECT_EQ(count(QStringLiteral("tmp_Src")), 0);
    EXPECT_EQ(count(QStringLiteral("Src")), 2);
    db.execute(
        QStringLiteral("INSERT INTO tmp_Src (COD) VALUES ('a'), ('a')"));  // no UNIQUE any more
    // The key numbers the copy's rows from 1: two inserts give 1 and 2. Carrying on after the 2
    // rows of Src would give 4.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT max(ID) FROM tmp_Src")).toInt(), 2);
}

// The target exists and holds 2 rows, so this also fixes the order of work: the source has to be
// looked for before the target is dropped. The user gets a single message and no error reaches the
// caller.
TEST_F(CopyTableTest, MissingSourceWarnsAndKeepsTheTarget) {
    data::CopyTable(QStringLiteral("Lipsa"), QStringLiteral("Src"), db, QStringLiteral("tpl"),
                    QStringLiteral("main"));
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(responder.last().kind, platform::DialogRequest::Kind::ProgramMessage);
    EXPECT_EQ(responder.last().text, QStringLiteral("Table: Lipsa nu exista "));
    EXPECT_EQ(responder.last().buttons, 48);
    EXPECT_EQ(responder.last().icon, QStringLiteral("exclamation"));
    EXPECT_EQ(count(QStringLiteral("Src")), 2);
}
