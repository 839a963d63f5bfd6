/*
 * Puts a company file beside a template that differs from it, runs the upgrade, and reads back the
 * columns, indexes, views and rows to see what was taken from the template and what stayed the
 * company's. Each test prepares both files with SQL first, then creates the responder that
 * collects the dialogs, then upgrades. A successful run must raise no dialog; a failed one must
 * raise exactly one and leave the dump of the company file unchanged. The tests that start from an
 * equal file change the template before they copy it to the company, since a later change would
 * reach only the template.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QFile>

#include "platform/AppInfo.h"
#include "platform/Dialogs.h"
#include "platform/db/TableDefinition.h"
#include "shell/clsCompareBD.h"
#include "support/UpgradeFolder.h"

using platform::DialogRequest;
using platform::Variant;
using platform::db::Connection;
using platform::db::TableDefinition;
using upgradetest::rows;
using upgradetest::UpgradeFolder;

namespace {

// Each call uses a new object, so a second run in a test can rely only on what the first left in
// the file.
bool upgrade() { return shell::clsCompareBD().ComparaBazeDate(); }

// Reads from the schema "main", so a table of the same name in an attached template cannot be read
// by mistake.
TableDefinition definition(Connection& db, const QString& table) {
    return platform::db::readTableDefinition(db, QStringLiteral("main"), table);
}

// "name type", and " key n" for a key column, " autoinc" for an auto-increment one.
QStringList columns(Connection& db, const QString& table) {
    // Position counts, as the list follows the table's column order. Collation, NOT NULL and
    // defaults are not in the text, so a test that cares about those has to look elsewhere.
    QStringList result;
    for (const platform::db::ColumnDefinition& c : definition(db, table).columns) {
        QString text = c.name + QLatin1Char(' ') + c.declaredType;
        // The order is 0 for a column outside the key; in a key of two columns they read "key 1"
        // and "key 2".
        if (c.primaryKeyOrder > 0) text += QStringLiteral(" key %1").arg(c.primaryKeyOrder);
        if (c.autoIncrement) text += QStringLiteral(" autoinc");
        result << text;
    }
    return result;
}

QStringList dependents(Connection& db, const QString& table) {
    QStringList names;
    for (const platform::db::SchemaObject& d : definition(db, table).dependents) names << d.name;
    return names;
}

// Looks for the schema name "tpl" among the connection's databases; the tests expect it to be gone
// after success and failure alike.
bool templateAttached(Connection& db) {
    return !rows(db, QStringLiteral("SELECT name FROM pragma_database_list WHERE name = 'tpl'"))
                .isEmpty();
}

// The company's statement forms, rows, links and pairs are the template's.
void expectTemplateForms(UpgradeFolder& files) {
    // The template is opened on a connection of its own, so the comparison does not need it
    // attached to the company's.
    Connection seeded(files.templatePath());
    for (const char* table : {"VU_FLST", "VU_FROW", "[Randuri - Conturi]", "[Randuri - Randuri]",
                              "[Randuri - Perechi]"}) {
        SCOPED_TRACE(table);
        // The names are put in as they stand, which is why those with spaces already carry
        // brackets. Sorting by positions 1, 2 and 3 needs at least three columns in each table;
        // SQLite rejects a position beyond the last column.
        const QString all = QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2, 3").arg(table);
        EXPECT_EQ(rows(files.company(), all), rows(seeded, all));
    }
}

// The template of this build, and one a user's file fell behind of: the template adds tables
// and columns, widens and retypes columns; the company has tables and columns of its own.
const char* const kNewerTemplate = R"(
DROP VIEW qryContLinii; DROP VIEW qryTertiLinii; DROP TABLE Vu_PC; DROP TABLE Vu_TER;
DROP TABLE VU_TROW;
CREATE TABLE Vu_PC (Cont TEXT(16) COLLATE NOCASE NOT NULL, TITLU TEXT(16) COLLATE NOCASE, Tip INTEGER,
                    Sold REAL NOT NULL DEFAULT 0, PRIMARY KEY (Cont));
CREATE TABLE VU_TROW (NROW INTEGER NOT NULL, TEXT_RAND TEXT(100) COLLATE NOCASE, PRIMARY KEY (NROW));
INSERT INTO VU_TROW VALUES (1, 'Rand 1'), (2, 'Rand 2');
CREATE TABLE Vu_Ter (COD INTEGER PRIMARY KEY, DEN TEXT(50) COLLATE NOCASE);
CREATE UNIQUE INDEX Vu_Ter_DEN ON Vu_Ter (DEN);
INSERT INTO Vu_Ter VALUES (1, 'Tert din sablon');
DROP TABLE vu_Casa;
CREATE TABLE vu_Casa (NRDOC TEXT(12) COLLATE NOCASE, SUMA REAL, ID INTEGER PRIMARY KEY AUTOINCREMENT);
DROP TABLE vu_Div;
CREATE TABLE vu_Div (NRLINIE INTEGER, SUMA REAL, ID INTEGER PRIMARY KEY AUTOINCREMENT);
DROP TABLE vu_Banca;
CREATE TABLE vu_Banca (NRDOC TEXT(12), SUMA REAL);
CREATE VIEW qryContLinii AS SELECT DISTINCT CONT FROM Vu_LINII;
CREATE VIEW qryTertiLinii AS SELECT max(AN) AS AN FROM VU_INCHIDERI;
)";

// The company's side of the differences. Cont is narrower than the template's (10 against 16)
// while TITLU is wider (50 against 16) and has to stay so; Tip holds numbers as text. vu_PAR is
// rebuilt through CREATE TABLE AS, which copies the rows but not the key. vu_Casa, vu_Banca and
// VU_LDECIMP have keys that the upgraded tables no longer have, and vu_Div has its ID first
// instead of last.
const char* const kOlderCompany = R"(
DROP VIEW qryContLinii; DROP VIEW qryTertiLinii; DROP TABLE Vu_PC; DROP TABLE Vu_TER;
DROP TABLE VU_TROW;
DROP INDEX ContTrim;
CREATE TABLE vu_PAR_vechi AS SELECT * FROM vu_PAR;
UPDATE vu_PAR_vechi SET ID = 7;
DROP TABLE vu_PAR;
ALTER TABLE vu_PAR_vechi RENAME TO vu_PAR;
ALTER TABLE vu_PAR DROP COLUMN CODSucursalaInNote;
CREATE TABLE Vu_PC (Cont TEXT(10) COLLATE NOCASE NOT NULL, TITLU TEXT(50) COLLATE NOCASE, Tip TEXT, Extra TEXT,
                    PRIMARY KEY (Cont));
CREATE INDEX Titlu ON Vu_PC (TITLU);
INSERT INTO Vu_PC VALUES ('5311', 'Casa in lei', '53', 'x'), ('4111', 'Clienti', '41', NULL);
CREATE VIEW vPC AS SELECT Cont, Tip FROM Vu_PC;
CREATE TABLE Extra_Companie (A TEXT);
INSERT INTO Extra_Companie VALUES ('pastrat');
CREATE VIEW qryTertiLinii AS SELECT 1 AS AN;
CREATE VIEW qryInchidere AS SELECT max(DATAINR) AS DATAINR FROM Vu_LINII WHERE DOC = 'INCHIDERE';
DROP TABLE vu_Casa;
CREATE TABLE vu_Casa (NRDOC TEXT(12) COLLATE NOCASE, SUMA REAL, PRIMARY KEY (NRDOC));
INSERT INTO vu_Casa VALUES ('C2', 20), ('C1', 10);
DROP TABLE vu_Banca;
CREATE TABLE vu_Banca (NRDOC TEXT(12), SUMA REAL, PRIMARY KEY (NRDOC));
INSERT INTO vu_Banca VALUES ('B1', 5);
DROP TABLE VU_LDECIMP;
CREATE TABLE VU_LDECIMP (NR INTEGER, COD TEXT, PRIMARY KEY (NR, COD));
CREATE INDEX Nr ON VU_LDECIMP (NR);
CREATE INDEX CodDecl ON VU_LDECIMP (COD);
INSERT INTO VU_LDECIMP VALUES (1, 'A');
DROP TABLE VU_FLST;
CREATE TABLE VU_FLST (COD INTEGER);
INSERT INTO VU_FLST VALUES (1);
DROP TABLE VU_FROW; DROP TABLE [Randuri - Conturi]; DROP TABLE [Randuri - Randuri];
DROP TABLE [Randuri - Perechi];
DROP TABLE vu_Div;
CREATE TABLE vu_Div (ID INTEGER PRIMARY KEY AUTOINCREMENT, NRLINIE INTEGER, SUMA REAL);
INSERT INTO vu_Div VALUES (4, 1, 100), (8, 2, 200);
)";

// The members depend on their order: db is bound to the folder's company connection, so files must
// be declared before it. The company file is therefore there before SetUp changes the template.
class OlderCompany : public ::testing::Test {
protected:
    void SetUp() override {
        // Changes the template alone; what it adds can reach the company only through the upgrade,
        // and the script below sets the company back further.
        files.onTemplate(QString::fromUtf8(kNewerTemplate));
        db.execute(QString::fromUtf8(kOlderCompany));
    }

    UpgradeFolder files;
    Connection& db = files.company();
    platform::ScriptedResponder responder;
};

}  // namespace

TEST_F(OlderCompany, TablesColumnsAndViewsFollowTheTemplate) {
    ASSERT_TRUE(upgrade());
    EXPECT_TRUE(responder.requests().empty());
    EXPECT_FALSE(templateAttached(db));

    // Widened and retyped in place, values kept and converted; own column kept, missing one at the
    // end.
    EXPECT_EQ(columns(db, QStringLiteral("Vu_PC")),
              (QStringList{"Cont TEXT(16) key 1", "TITLU TEXT(50)", "Tip INTEGER", "Extra TEXT",
                           "Sold REAL"}));
    // The text '53' turns into the integer 53, which typeof proves, as both would print alike.
    // Sold is NOT NULL with default 0, so the rows that were there before read 0.0, and the Null
    // in Extra stays Null.
    EXPECT_EQ(
        rows(db, QStringLiteral(
                     "SELECT Cont, TITLU, Tip, typeof(Tip), Extra, Sold FROM Vu_PC ORDER BY Cont")),
        (QStringList{"4111|Clienti|41|integer|NULL|0.0", "5311|Casa in lei|53|integer|x|0.0"}));
    // The index on TITLU is the company's own, with no counterpart in the template's table, and
    // still outlives the change of the columns.
    EXPECT_EQ(dependents(db, QStringLiteral("Vu_PC")), QStringList{"Titlu"});
    // The company's view over the table must go on working after the table's columns were changed.
    EXPECT_EQ(rows(db, QStringLiteral("SELECT Cont, Tip FROM vPC ORDER BY Cont")),
              (QStringList{"4111|41", "5311|53"}));

    // vu_PAR keeps its ID as the key and gets the branch flag set.
    EXPECT_EQ(columns(db, QStringLiteral("vu_PAR")).first(),
              QStringLiteral("ID INTEGER key 1 autoinc"));
    EXPECT_EQ(columns(db, QStringLiteral("vu_PAR")).last(),
              QStringLiteral("CODSucursalaInNote BOOLEAN"));
    // The row had ID 7 in a table without a key. It is still 7, so the key was restored around the
    // existing value; numbering afresh, as for the cash lines, would have given 1.
    EXPECT_EQ(rows(db, QStringLiteral("SELECT ID, PROFIT, CODSucursalaInNote FROM vu_PAR")),
              QStringList{"7|121|-1"});

    // Missing tables come from the template with its rows.
    EXPECT_EQ(columns(db, QStringLiteral("VU_TROW")),
              (QStringList{"NROW INTEGER key 1", "TEXT_RAND TEXT(100)"}));
    EXPECT_EQ(rows(db, QStringLiteral("SELECT NROW, TEXT_RAND FROM VU_TROW ORDER BY NROW")),
              (QStringList{"1|Rand 1", "2|Rand 2"}));
    EXPECT_EQ(rows(db, QStringLiteral("SELECT COD, DEN FROM Vu_Ter")),
              QStringList{"1|Tert din sablon"});
    // ... with the template's key and indexes, as a new company file has them.
    EXPECT_EQ(columns(db, QStringLiteral("Vu_Ter")).first(), QStringLiteral("COD INTEGER key 1"));
    // The unique index on DEN is a separate object from the table, so copying the table's columns
    // and rows alone would lose it.
    EXPECT_EQ(dependents(db, QStringLiteral("Vu_Ter")), QStringList{"Vu_Ter_DEN"});
    // An index on an expression, as the template has it.
    EXPECT_EQ(rows(db, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'ContTrim'")),
              QStringList{"CREATE INDEX ContTrim ON Vu_LINII (trim(CONT), DATAINR)"});
    // A table the template does not know is left alone with its rows.
    EXPECT_EQ(rows(db, QStringLiteral("SELECT A FROM Extra_Companie")), QStringList{"pastrat"});
    // A statement layout of an older shape is the template's again.
    EXPECT_EQ(columns(db, QStringLiteral("VU_FLST")),
              (QStringList{"CODE INTEGER key 1", "FORM TEXT(100)", "TIPIESIRE INTEGER"}));
    // The company's old table had a single column COD with the value 1. That row is not carried
    // over: the result is exactly the template's two forms.
    EXPECT_EQ(rows(db, QStringLiteral("SELECT * FROM VU_FLST ORDER BY CODE")),
              (QStringList{"10|Bilant|NULL", "20|Cont de profit si pierdere|NULL"}));

    // The template's missing view is created; the company's own one stays; the retired closing
    // date view is dropped.
    EXPECT_TRUE(rows(db, QStringLiteral("SELECT * FROM qryContLinii")).isEmpty());
    // The company's view selects the constant 1 while the template's reads VU_INCHIDERI, so the 1
    // shows whose definition is in place.
    EXPECT_EQ(rows(db, QStringLiteral("SELECT AN FROM qryTertiLinii")), QStringList{"1"});
    EXPECT_TRUE(
        rows(db, QStringLiteral("SELECT name FROM sqlite_master WHERE name = 'qryInchidere'"))
            .isEmpty());
}

// A file from before the statement forms gets the template's forms with their rows and links.
TEST_F(OlderCompany, StatementFormsComeSeeded) {
    ASSERT_TRUE(upgrade());
    expectTemplateForms(files);
    // count(*) takes all rows and count(NRow) only those where NRow is not Null: form 10 has 119
    // rows, 16 of them without a number, and form 20 has 74, 4 of them without.
    EXPECT_EQ(rows(db, QStringLiteral("SELECT CODE, count(*), count(NRow) FROM VU_FROW GROUP BY "
                                      "CODE ORDER BY CODE")),
              (QStringList{"10|119|103", "20|74|70"}));
    // The rows keep their keys, which the links name, and new rows follow the last of them.
    db.execute(QStringLiteral("INSERT INTO VU_FROW (CODE) VALUES (30)"));
    // The comparison gives 1 when the new row's key is one more than the highest key of the
    // template's forms, whose codes 10 and 20 are below 30.
    EXPECT_EQ(rows(db, QStringLiteral("SELECT ID_Row = (SELECT max(ID_Row) FROM VU_FROW WHERE "
                                      "CODE < 30) + 1 FROM VU_FROW WHERE CODE = 30")),
              QStringList{"1"});
}

TEST_F(OlderCompany, WorkTablesTakeTheirShape) {
    ASSERT_TRUE(upgrade());
    EXPECT_TRUE(responder.requests().empty());

    // The old key on NRDOC gives way to the new ID, since a table has one primary key; NRDOC stays
    // as an ordinary column.
    EXPECT_EQ(columns(db, QStringLiteral("vu_Casa")),
              (QStringList{"NRDOC TEXT(12)", "SUMA REAL", "ID INTEGER key 1 autoinc"}));
    // C2 was inserted before C1 and gets 1, so the numbers follow the order of the rows in the
    // file and not the old key NRDOC.
    EXPECT_EQ(rows(db, QStringLiteral("SELECT ID, NRDOC FROM vu_Casa ORDER BY ID")),
              (QStringList{"1|C2", "2|C1"}));
    // An auto-increment ID is made again: moved last, the rows numbered afresh.
    EXPECT_EQ(columns(db, QStringLiteral("vu_Div")),
              (QStringList{"NRLINIE INTEGER", "SUMA REAL", "ID INTEGER key 1 autoinc"}));
    // The old IDs 4 and 8 become 1 and 2. SELECT * also shows the order of the columns, with ID at
    // the end.
    EXPECT_EQ(rows(db, QStringLiteral("SELECT * FROM vu_Div ORDER BY ID")),
              (QStringList{"1|100.0|1", "2|200.0|2"}));
    // The template's table has no key, so the company's key on NRDOC is removed, with the row
    // kept.
    EXPECT_EQ(columns(db, QStringLiteral("vu_Banca")),
              (QStringList{"NRDOC TEXT(12)", "SUMA REAL"}));
    EXPECT_EQ(rows(db, QStringLiteral("SELECT * FROM vu_Banca")), QStringList{"B1|5.0"});
    // The key over NR and COD is gone, and the two columns the old table lacked are added at the
    // end.
    EXPECT_EQ(columns(db, QStringLiteral("VU_LDECIMP")),
              (QStringList{"NR INTEGER", "COD TEXT", "VALOARE REAL", "USERNAME TEXT(10)"}));
    // Of the company's two indexes CodDecl stays and Nr goes, while the index on the added user
    // column comes in.
    EXPECT_EQ(dependents(db, QStringLiteral("VU_LDECIMP")),
              (QStringList{"CodDecl", "VU_LDECIMP_USERNAME_NR"}));
    // The row from before the upgrade has no value for the added columns and reads Null in both.
    EXPECT_EQ(rows(db, QStringLiteral("SELECT * FROM VU_LDECIMP")), QStringList{"1|A|NULL|NULL"});

    // Import tables: empty copies of the upgraded company tables, partners numbered in COD.
    EXPECT_EQ(
        columns(db, QStringLiteral("tmp_PC")),
        (QStringList{"Cont TEXT(16)", "TITLU TEXT(50)", "Tip INTEGER", "Extra TEXT", "Sold REAL"}));
    // COD numbers itself here, although it is a plain integer key in Vu_Ter. The import tables
    // have to be made after the company tables are upgraded: tmp_PC already has the width 16 and
    // the column Sold, along with the company's own Extra.
    EXPECT_EQ(columns(db, QStringLiteral("tmp_Ter")),
              (QStringList{"COD INTEGER key 1 autoinc", "DEN TEXT(50)"}));
    // Only the number of columns is compared, which is enough to show that the copy was made from
    // the whole table.
    EXPECT_EQ(columns(db, QStringLiteral("tmp_Linii")).size(),
              columns(db, QStringLiteral("Vu_LINII")).size());
    for (const QString table : {"tmp_PC", "tmp_Ter", "tmp_Linii"})
        EXPECT_TRUE(rows(db, QStringLiteral("SELECT * FROM ") + table).isEmpty())
            << table.toStdString();
    EXPECT_EQ(columns(db, QStringLiteral("tmp_Jurnale")).size(),
              columns(db, QStringLiteral("Vu_JUR")).size());
}

// A failure anywhere undoes everything done before it and is reported where it happened.
TEST(UpgradeFailure, NothingChangesAndTheFailureIsReported) {
    // Each case adds one fault to the older company or the newer template, and the expected text
    // names the procedure that was at work: a word that is no number in Tip stops ModifyField, a
    // template table without NROW stops CopyTable, and a NOT NULL column without a default stops
    // AddField, because SQLite refuses to add one. The kind of dialog differs too.
    const struct {
        const char* name;
        const char* company;
        const char* templateChange;
        DialogRequest::Kind kind;
        const char* text;
    } cases[] = {
        {"value that does not convert", "UPDATE Vu_PC SET Tip = 'cincizeci' WHERE Cont = '5311'",
         "", DialogRequest::Kind::ProgramMessage,
         "Eroare 3421 - Data type conversion error. in procedura ModifyField din Class Module "
         "clsCompareBD Linia: 0"},
        {"table copy refused", "", "DROP TABLE VU_TROW; CREATE TABLE VU_TROW (NR INTEGER)",
         DialogRequest::Kind::ProgramMessage,
         "Eroare 1 - no such column: NROW in procedura CopyTable din Module Module1 Linia: 0"},
        {"column that cannot be added", "",
         "DROP TABLE Vu_PC; CREATE TABLE Vu_PC (Cont TEXT(16), Cerut TEXT NOT NULL)",
         DialogRequest::Kind::StandardMessage,
         "Eroare 1 - Cannot add a NOT NULL column with default value NULL in procedura AddField "
         "din Class Module clsCompareBD Linia: 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UpgradeFolder files;
        Connection& db = files.company();
        // The case's change is appended to the common script and so runs last, when the tables it
        // drops or updates already exist.
        files.onTemplate(QString::fromUtf8(kNewerTemplate) + QString::fromUtf8(c.templateChange));
        db.execute(QString::fromUtf8(kOlderCompany) + QString::fromUtf8(c.company));
        // Taken after both scripts, so it describes the broken file just before the upgrade.
        const QString before = upgradetest::dump(db);
        platform::ScriptedResponder responder;

        EXPECT_FALSE(upgrade());
        EXPECT_EQ(upgradetest::dump(db), before);
        // A transaction left open would make the dump look right on this connection while the file
        // was still locked, so the depth is checked as well.
        EXPECT_EQ(db.transactionDepth(), 0);
        EXPECT_FALSE(templateAttached(db));
        // Exactly one: the failure must not be reported again by the callers it passes through.
        // The assertion also protects last() below from an empty list.
        ASSERT_EQ(responder.requests().size(), 1u);
        EXPECT_EQ(responder.last().kind, c.kind);
        EXPECT_EQ(responder.last().text, QString::fromUtf8(c.text));
        if (c.kind == DialogRequest::Kind::StandardMessage) {
            EXPECT_EQ(responder.last().title, platform::productName());
        }
    }
}

TEST(UpgradeFailure, TemplateMissingOrNotATemplateChangesNothing) {
    enum class Template { Missing, NotADatabase, NotATemplate };
    // In the texts %1 stands for the folder. A missing template is reported under the name
    // "Tavelo.mdb", while a file that was found is reported as it is spelled on disk,
    // "tavelo.MDB".
    const struct {
        Template kind;
        const char* description;
    } cases[] = {
        {Template::Missing, "3024 - Could not find file '%1Tavelo.mdb'."},
        {Template::NotADatabase, "26 - file is not a database"},
        {Template::NotATemplate,
         "3078 - The file '%1tavelo.MDB' is not a template company file: it has no table "
         "Vu_LINII."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        UpgradeFolder files(QStringLiteral("tavelo.MDB"));
        Connection& db = files.company();
        // Gives the upgrade something it would change, so that an unchanged dump below means that
        // it stopped before any work.
        db.execute(QStringLiteral(
            "DROP TABLE VU_FLST; CREATE TABLE VU_FLST (COD INTEGER)"));  // the upgrade replaces it
        if (c.kind == Template::Missing) QFile::remove(files.templatePath());
        if (c.kind == Template::NotADatabase) {
            QFile file(files.templatePath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // Bytes that do not begin with SQLite's file header, so reading the file gives error
            // 26, the library's code for a file that is not a database.
            file.write(QByteArray(8192, 'x'));
        }
        // Still a valid database, so it opens without error and only the check for Vu_LINII can
        // turn it down.
        if (c.kind == Template::NotATemplate)
            files.onTemplate(QStringLiteral("DROP TABLE Vu_LINII"));
        const QString before = upgradetest::dump(db);
        platform::ScriptedResponder responder;

        EXPECT_FALSE(upgrade());
        EXPECT_EQ(upgradetest::dump(db), before);
        EXPECT_FALSE(templateAttached(db));
        ASSERT_EQ(responder.requests().size(), 1u);
        // All three faults are found before any table is handled, so the kind of dialog and the
        // procedure named in the text are the same for each.
        EXPECT_EQ(responder.last().kind, DialogRequest::Kind::StandardMessage);
        EXPECT_EQ(responder.last().title, platform::productName());
        // The folder is put directly before the file name, so folder() has to end with a
        // separator. The text without %1 passes through replace() unchanged.
        EXPECT_EQ(
            responder.last().text,
            QStringLiteral("Eroare ") +
                QString::fromUtf8(c.description).replace(QStringLiteral("%1"), files.folder()) +
                QStringLiteral(
                    " in procedura ComparaBazeDate din Class Module clsCompareBD Linia: 0"));
    }
}

// A company file equal to the template (found whatever the letter case of its name) and never
// stamped: the cash and voucher lines are numbered afresh, the import tables are emptied, the
// corrections are applied, and nothing else changes; the statement forms keep the user's edits.
TEST(Upgrade, CompanyEqualToTheTemplateOnlyRedoesWhatEveryRunRedoes) {
    UpgradeFolder files(QStringLiteral("TAVELO.MDB"));
    files.onTemplate(QStringLiteral(
        "DROP VIEW qryContLinii; DROP TABLE Vu_PC;"
        "DROP TABLE VU_TROW;"
        "CREATE TABLE VU_TROW (NROW INTEGER NOT NULL, TEXT_RAND TEXT(100) COLLATE NOCASE, PRIMARY "
        "KEY (NROW));"
        "INSERT INTO VU_TROW VALUES (1, 'Rand 1');"
        "DROP TABLE vu_Casa;"
        "CREATE TABLE vu_Casa (NRDOC TEXT(12) COLLATE NOCASE, SUMA REAL, ID INTEGER PRIMARY KEY "
        "AUTOINCREMENT);"
        "DROP TABLE vu_Div;"
        "CREATE TABLE vu_Div (NRLINIE INTEGER, SUMA REAL, ID INTEGER PRIMARY KEY AUTOINCREMENT);"
        "CREATE TABLE Vu_PC (Cont TEXT(16) COLLATE NOCASE NOT NULL, TITLU TEXT(100) COLLATE "
        "NOCASE, PRIMARY KEY (Cont));"
        "DROP TABLE tmp_PC;"
        "CREATE TABLE tmp_PC (Cont TEXT(16) COLLATE NOCASE NOT NULL, TITLU TEXT(100) COLLATE "
        "NOCASE);"
        "CREATE VIEW qryContLinii AS SELECT DISTINCT CONT FROM Vu_LINII;"));
    // Must come after onTemplate: the company takes the template's structure as changed above, and
    // only then are rows added to it.
    files.companyFromTemplate();
    Connection& db = files.company();
    db.execute(QStringLiteral(
        "UPDATE VU_FLST SET FORM = 'Bilant modificat' WHERE CODE = 10; INSERT INTO VU_FLST VALUES "
        "(3, 'Al utilizatorului', NULL);"
        "INSERT INTO tmp_PC VALUES ('401', 'Furnizori');"
        "INSERT INTO vu_Casa (ID, NRDOC, SUMA) VALUES (5, 'C1', 10), (9, 'C2', 20);"
        "INSERT INTO vu_Div (ID, NRLINIE, SUMA) VALUES (3, 1, 30);"
        "INSERT INTO Vu_PC VALUES ('401', 'Furnizori');"
        "INSERT INTO Vu_LINII (NDI, NRLINIE, CONT, DOC, PROV, DocExplicatie) VALUES "
        "(1, 1, '401', 'F12', 'G', 'editat'), (1, 2, '401', 'F13', 'M', 'propriu');"));
    // Structure and rows are both read after the edits, so every difference found later is the
    // upgrade's doing.
    const QMap<QString, QString> structureBefore = upgradetest::structure(db);
    QMap<QString, QStringList> rowsBefore;
    for (const QString& table : structureBefore.keys())
        rowsBefore.insert(table, rows(db, QStringLiteral("SELECT * FROM ") +
                                              platform::db::quoteIdentifier(table)));
    platform::ScriptedResponder responder;

    ASSERT_TRUE(upgrade());
    EXPECT_TRUE(responder.requests().empty());

    // The whole structure is the same although ID is made again in two tables. That works because
    // the template above already has ID last in both, and has tmp_PC without a key, just as the
    // upgrade makes them.
    EXPECT_EQ(upgradetest::structure(db), structureBefore);
    for (const QString& table : structureBefore.keys()) {
        const QStringList after =
            rows(db, QStringLiteral("SELECT * FROM ") + platform::db::quoteIdentifier(table));
        // The IDs 5 and 9 become 1 and 2, with C1 still ahead of C2.
        if (table == QLatin1String("vu_Casa")) {
            EXPECT_EQ(after, (QStringList{"C1|10.0|1", "C2|20.0|2"}));
        } else if (table == QLatin1String("vu_Div")) {
            // The single voucher line had ID 3 and now has 1.
            EXPECT_EQ(after, QStringList{"1|30.0|1"});
        } else if (table == QLatin1String("tmp_PC")) {
            // The account put into the import table before the run is gone, while the same account
            // in Vu_PC stays.
            EXPECT_TRUE(after.isEmpty());
        } else if (table != QLatin1String("Vu_LINII")) {
            // Covers every other table, the edited statement forms among them; the journal lines
            // are left out because a correction changes one of them, which is checked after the
            // loop.
            EXPECT_EQ(after, rowsBefore.value(table)) << table.toStdString();
        }
    }
    EXPECT_EQ(
        rows(db, QStringLiteral("SELECT NRLINIE, DocExplicatie FROM Vu_LINII ORDER BY NRLINIE")),
        (QStringList{"1|F12", "2|propriu"}));
}

// VAT 19 % becomes 24 % on accounts after "6" from 1 June 2010 to 31 December 2015; run twice,
// nothing more changes.
TEST(Upgrade, VatCorrection) {
    // The dates test both sides of the start, 31 May and 1 June 2010, and the last day of the
    // period. Accounts compare as text: "6021" and "707" come after "6", while "6" itself and
    // "4426" do not. The last case shows that a rate other than 19 stays as it is.
    const struct {
        QDate date;
        const char* account;
        double rate;
        double expected;
    } cases[] = {
        {QDate(2010, 5, 31), "6021", 19, 19},  {QDate(2010, 6, 1), "6021", 19, 24},
        {QDate(2015, 12, 31), "6021", 19, 24}, {QDate(2017, 1, 1), "6021", 19, 19},
        {QDate(2010, 6, 1), "4426", 19, 19},   {QDate(2010, 6, 1), "6", 19, 19},
        {QDate(2012, 3, 15), "707", 19, 24},   {QDate(2012, 3, 15), "6021", 9, 9},
    };
    UpgradeFolder files;
    Connection& db = files.company();
    // Each case is stored under its own line number, counted up in the same way in both loops, so
    // the second loop finds the row of its case.
    int line = 0;
    for (const auto& c : cases) {
        db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, COTATVA) "
                                  "VALUES (1, ?, ?, ?, ?)"),
                   {++line, c.date, QString::fromUtf8(c.account), c.rate});
    }
    platform::ScriptedResponder responder;
    ASSERT_TRUE(upgrade());
    // A corrected line holds 24 and no longer matches the rate 19, so the second run leaves it
    // alone.
    ASSERT_TRUE(upgrade());
    EXPECT_TRUE(responder.requests().empty());
    // Starts the count again; otherwise the reads would begin after the last line inserted.
    line = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(
            db.scalar(QStringLiteral("SELECT COTATVA FROM Vu_LINII WHERE NRLINIE = ?"), {++line})
                .toDouble(),
            c.expected)
            << c.date.toString(Qt::ISODate).toStdString() << ' ' << c.account;
    }
}

// The VAT-return layouts, which users edit, are replaced by the template's only in a file stamped
// before this revision (or never stamped); a forced upgrade of a current file, or one of a file
// stamped by a newer program, keeps them and only aligns their columns. The statement forms,
// their rows and links are the company's at every run. The saved journal lines go at every run.
TEST(Upgrade, VatLayoutsAreReplacedOnlyInAFileStampedBeforeThisRevision) {
    // The stamps are built around the running program's revision, so the cases stay right when it
    // is raised.
    const int revision = platform::programRevision();
    const QStringList templateRows = {"1|Rand 1", "2|Rand 2"};
    const QStringList editedForms = {"3|Al utilizatorului|NULL", "10|Bilant modificat|NULL",
                                     "20|Cont de profit si pierdere|NULL"};
    const QStringList editedRows = {"1|Rand 1 modificat", "2|Rand 2"};
    // The first two links are the template's and the third is the user's, so the list shows both
    // that nothing was lost and that the addition was kept.
    const QStringList editedLinks = {"3|201", "3|2801", "3|5311"};
    const QStringList ownRows = {"3|T|1|Total propriu"};
    const QStringList ownRowLinks = {"1|-1"};
    const struct {
        const char* name;
        // Either Null, a number or a text; a current revision stored as text has to count as
        // current too.
        Variant stamp;
        bool replaced;
    } cases[] = {
        {"never stamped", Variant::null(), true},
        {"older", revision - 1, true},
        {"current", revision, false},
        {"current, as text", QString::number(revision), false},
        {"newer", revision + 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UpgradeFolder files;
        files.onTemplate(QStringLiteral(
            "DROP TABLE VU_TROW;"
            "CREATE TABLE VU_TROW (NROW INTEGER NOT NULL, TEXT_RAND TEXT(100) COLLATE NOCASE, "
            "PRIMARY KEY (NROW));"
            "INSERT INTO VU_TROW VALUES (1, 'Rand 1'), (2, 'Rand 2');"
            "CREATE TABLE vu_LINII_Salvate (NDI INTEGER, CONT TEXT(16));"));
        // The company gets its copy here, including the table of saved lines just added to the
        // template; the edits that follow are the company's alone.
        files.companyFromTemplate();
        Connection& db = files.company();
        // The user's edits, in a file whose forms lack a column the template has now.
        db.execute(
            QStringLiteral("ALTER TABLE VU_FLST DROP COLUMN TIPIESIRE;"
                           "UPDATE VU_FLST SET FORM = 'Bilant modificat' WHERE CODE = 10;"
                           "INSERT INTO VU_FLST VALUES (3, 'Al utilizatorului');"
                           "UPDATE VU_TROW SET TEXT_RAND = 'Rand 1 modificat' WHERE NROW = 1;"
                           "INSERT INTO [Randuri - Conturi] VALUES (3, 10, '5311', -1, '');"
                           "INSERT INTO VU_FROW (CODE, TRow, NRow, DROW) VALUES "
                           "(3, 'T', 1, 'Total propriu');"
                           "INSERT INTO [Randuri - Randuri] (ID_ParentROW, ID_ChildROW, IsPlus) "
                           "SELECT ID_Row, 1, -1 FROM VU_FROW WHERE CODE = 3;"
                           "INSERT INTO vu_LINII_Salvate VALUES (1, '401');"));
        // The stamp is written with a parameter, so that Null, number and text each reach the file
        // as what they are.
        db.execute(QStringLiteral("UPDATE Vu_Info SET VERSIUNE = ?"), {c.stamp});
        platform::ScriptedResponder responder;

        ASSERT_TRUE(upgrade());
        EXPECT_TRUE(responder.requests().empty());

        // The column dropped above is back in every case, whatever the stamp, so aligning the
        // columns does not depend on replacing the rows.
        EXPECT_EQ(columns(db, QStringLiteral("VU_FLST")),
                  (QStringList{"CODE INTEGER key 1", "FORM TEXT(100)", "TIPIESIRE INTEGER"}));
        // The new column is Null in all three forms, the user's own form 3 included, and the
        // changed title of form 10 is kept.
        EXPECT_EQ(rows(db, QStringLiteral("SELECT * FROM VU_FLST ORDER BY CODE")), editedForms);
        // The only expectation that depends on the stamp: "Rand 1 modificat" is kept or returns to
        // "Rand 1".
        EXPECT_EQ(rows(db, QStringLiteral("SELECT * FROM VU_TROW ORDER BY NROW")),
                  c.replaced ? templateRows : editedRows);
        EXPECT_EQ(columns(db, QStringLiteral("VU_TROW")).first(),
                  QStringLiteral("NROW INTEGER key 1"));
        EXPECT_EQ(rows(db, QStringLiteral("SELECT ID_ParentROW, Cont FROM [Randuri - Conturi] "
                                          "WHERE ID_ParentROW = 3 ORDER BY Cont")),
                  editedLinks);
        EXPECT_EQ(rows(db, QStringLiteral("SELECT CODE, TRow, NRow, DROW FROM VU_FROW WHERE CODE "
                                          "= 3")),
                  ownRows);
        // The user's row received its ID_Row on insertion, so the link is found through the row's
        // form code instead of a fixed number.
        EXPECT_EQ(rows(db, QStringLiteral("SELECT RR.ID_ChildROW, RR.IsPlus FROM [Randuri - "
                                          "Randuri] RR JOIN VU_FROW F ON F.ID_Row = "
                                          "RR.ID_ParentROW WHERE F.CODE = 3")),
                  ownRowLinks);
        EXPECT_TRUE(rows(db, QStringLiteral("SELECT * FROM vu_LINII_Salvate")).isEmpty());
        // The stamp is the version check's to write.
        EXPECT_EQ(rows(db, QStringLiteral("SELECT VERSIUNE FROM Vu_Info")),
                  QStringList{c.stamp.isNull() ? QStringLiteral("NULL") : c.stamp.toText()});
    }
}

// A current file without a form of its own takes the template's forms with their rows and links,
// the rows and links left of its deleted forms going with them.
TEST(Upgrade, AFileWithoutFormsTakesTheTemplates) {
    UpgradeFolder files;
    files.companyFromTemplate();
    Connection& db = files.company();
    // Deletes the forms but not their rows and links, and adds a row of form 3, which the template
    // does not have; merely adding the template's rows to these would leave too many.
    db.execute(
        QStringLiteral("DELETE FROM VU_FLST;"
                       "INSERT INTO VU_FROW (CODE, TRow, NRow) VALUES (3, 'D', 1);"));
    // Stamped as current, so the forms must come back because the table is empty and not because
    // the file is old.
    db.execute(QStringLiteral("UPDATE Vu_Info SET VERSIUNE = ?"), {platform::programRevision()});
    platform::ScriptedResponder responder;

    ASSERT_TRUE(upgrade());
    EXPECT_TRUE(responder.requests().empty());
    // Compares complete tables, so the row left over from form 3 would show as a difference.
    expectTemplateForms(files);
}

// vu_Casa and vu_Div get a fresh auto-increment ID at every run, also in a current file: the
// column goes last, an index named "ID" goes, the rows are numbered 1, 2, ... in their order, and
// new rows follow the last of them.
TEST(Upgrade, CashAndVoucherLinesAreNumberedAfreshAtEveryRun) {
    UpgradeFolder files;
    // The template has no vu_Casa at all, which shows that the numbering of that table does not
    // depend on a template table to copy.
    files.onTemplate(
        QStringLiteral("DROP TABLE vu_Casa; DROP TABLE vu_Div; CREATE TABLE vu_Div (NRLINIE "
                       "INTEGER, SUMA REAL, ID INTEGER PRIMARY KEY AUTOINCREMENT);"));
    Connection& db = files.company();
    // The rows are inserted out of order with gaps in their IDs, and in vu_Div the ID is an
    // ordinary column where both rows hold 40, a value that could not serve as a key as it stands.
    db.execute(QStringLiteral(
        "DROP TABLE IF EXISTS vu_Casa;"
        "CREATE TABLE vu_Casa (ID INTEGER PRIMARY KEY AUTOINCREMENT, NRLINIE INTEGER, SUMA REAL);"
        "CREATE INDEX id ON vu_Casa (SUMA); CREATE INDEX Linie ON vu_Casa (NRLINIE);"
        "INSERT INTO vu_Casa VALUES (7, 2, 20), (3, 1, 10), (12, 3, 30);"
        "DROP TABLE vu_Div; CREATE TABLE vu_Div (NRLINIE INTEGER, ID INTEGER, SUMA REAL);"
        "INSERT INTO vu_Div VALUES (1, 40, 100), (2, 40, 200);"));
    db.execute(QStringLiteral("UPDATE Vu_Info SET VERSIUNE = ?"), {platform::programRevision()});
    platform::ScriptedResponder responder;

    ASSERT_TRUE(upgrade());
    EXPECT_TRUE(responder.requests().empty());
    const QStringList shape = {"NRLINIE INTEGER", "SUMA REAL", "ID INTEGER key 1 autoinc"};
    EXPECT_EQ(columns(db, QStringLiteral("vu_Casa")), shape);
    // The index is dropped for its name, in any letter case, although it was on SUMA; the one
    // named Linie is kept.
    EXPECT_EQ(dependents(db, QStringLiteral("vu_Casa")), QStringList{"Linie"});
    // The old IDs 3, 7 and 12 become 1, 2 and 3. An integer primary key is the order in which
    // SQLite stores the rows, so the line inserted second, with ID 3, comes first.
    EXPECT_EQ(rows(db, QStringLiteral("SELECT ID, NRLINIE FROM vu_Casa ORDER BY ID")),
              (QStringList{"1|1", "2|2", "3|3"}));
    EXPECT_EQ(columns(db, QStringLiteral("vu_Div")), shape);
    // The equal IDs cannot order these two rows, which keep the order in which they were inserted.
    EXPECT_EQ(rows(db, QStringLiteral("SELECT ID, NRLINIE FROM vu_Div ORDER BY ID")),
              (QStringList{"1|1", "2|2"}));
    db.execute(QStringLiteral("INSERT INTO vu_Casa (NRLINIE, SUMA) VALUES (4, 40)"));
    // Three rows were numbered, so the next one gets 4.
    EXPECT_EQ(db.lastInsertId(), 4);

    // The next run numbers them again.
    db.execute(QStringLiteral("DELETE FROM vu_Casa WHERE ID IN (1, 3)"));
    // The rows left have the IDs 2 and 4; the gap closes and they become 1 and 2.
    ASSERT_TRUE(upgrade());
    EXPECT_EQ(rows(db, QStringLiteral("SELECT ID, NRLINIE FROM vu_Casa ORDER BY ID")),
              (QStringList{"1|2", "2|4"}));
    db.execute(QStringLiteral("INSERT INTO vu_Casa (NRLINIE, SUMA) VALUES (5, 50)"));
    // An AUTOINCREMENT column does not go back below the highest value SQLite has recorded for the
    // table, which was 4 before this run. Getting 3 shows that the record was started again
    // together with the numbers.
    EXPECT_EQ(db.lastInsertId(), 3);
}
