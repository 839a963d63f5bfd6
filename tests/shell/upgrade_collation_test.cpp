#include <gtest/gtest.h>

#include "platform/Dialogs.h"
#include "platform/db/TableDefinition.h"
#include "shell/clsCompareBD.h"
#include "support/OlderNames.h"
#include "support/UpgradeFolder.h"

using platform::DialogRequest;
using platform::db::Connection;
using upgradetest::rows;
using upgradetest::UpgradeFolder;

namespace {

bool upgrade() { return shell::clsCompareBD().ComparaBazeDate(); }

platform::db::TableDefinition definition(Connection& db, const QString& table) {
    return platform::db::readTableDefinition(db, QStringLiteral("main"), table);
}

QString collation(Connection& db, const QString& table, const QString& column) {
    return definition(db, table).column(column)->collation;
}

// A company file made before revision 5: its name columns compare with NOCASE.
class OlderNames : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::giveNamesNoCase(db.path());
        ASSERT_EQ(collation(db, QStringLiteral("Vu_TER"), QStringLiteral("NUME")),
                  QStringLiteral("NOCASE"));
    }

    UpgradeFolder files;
    Connection& db = files.company();
    platform::ScriptedResponder responder;
};

}  // namespace

// A column whose collation differs from the template's is rebuilt with the template's, its
// values, the table's other columns, keys and indexes kept; names then compare in any letter
// case beyond ASCII.
TEST_F(OlderNames, NameColumnsTakeTheTemplatesCollation) {
    db.execute(QStringLiteral(
        "INSERT INTO UTILIZATORI (NUME, PAROLA, TIP) VALUES ('ȘTEFAN', 'PĂDURE', 1);"
        "INSERT INTO Vu_TER (COD, NUME, TIP, UTILIZABIL) VALUES (7, 'PĂDURE SRL', 'F', 'D'), "
        "(3, 'Alfa', 'C', 'N')"));
    const QStringList users =
        rows(db, QStringLiteral("SELECT rowid, NUME, PAROLA, TIP FROM UTILIZATORI ORDER BY rowid"));
    const QStringList partners =
        rows(db, QStringLiteral("SELECT COD, NUME, TIP, UTILIZABIL FROM Vu_TER ORDER BY COD"));
    // Before: "ștefan" is another name.
    EXPECT_TRUE(
        rows(db, QStringLiteral("SELECT 1 FROM UTILIZATORI WHERE NUME = 'ștefan'")).isEmpty());

    ASSERT_TRUE(upgrade());
    EXPECT_TRUE(responder.requests().empty());

    for (const auto& [table, column] :
         {std::pair{"UTILIZATORI", "NUME"}, std::pair{"UTILIZATORI", "PAROLA"},
          std::pair{"Vu_TER", "NUME"}, std::pair{"tmp_Ter", "NUME"}})
        EXPECT_EQ(collation(db, QLatin1String(table), QLatin1String(column)),
                  QStringLiteral("RO_NOCASE"))
            << table << "." << column;
    // Other columns keep theirs.
    EXPECT_EQ(collation(db, QStringLiteral("Vu_TER"), QStringLiteral("TIP")),
              QStringLiteral("NOCASE"));

    EXPECT_EQ(rows(db, QStringLiteral("SELECT rowid, NUME, PAROLA, TIP FROM UTILIZATORI ORDER BY "
                                      "rowid")),
              users);
    EXPECT_EQ(
        rows(db, QStringLiteral("SELECT COD, NUME, TIP, UTILIZABIL FROM Vu_TER ORDER BY COD")),
        partners);
    EXPECT_EQ(definition(db, QStringLiteral("UTILIZATORI")).uniques,
              std::vector<QStringList>{QStringList{QStringLiteral("NUME")}});
    ASSERT_EQ(definition(db, QStringLiteral("Vu_TER")).dependents.size(), 1u);
    EXPECT_EQ(definition(db, QStringLiteral("Vu_TER")).dependents[0].name,
              QStringLiteral("Vu_TER_NUME"));
    EXPECT_EQ(rows(db, QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});

    // The column's own comparison and its unique index now fold every letter.
    EXPECT_EQ(rows(db, QStringLiteral("SELECT TIP FROM UTILIZATORI WHERE NUME = 'ştefan' AND "
                                      "PAROLA = 'pădure'")),
              QStringList{"1"});
    EXPECT_EQ(rows(db, QStringLiteral("SELECT COD FROM Vu_TER WHERE NUME = 'pădure srl'")),
              QStringList{"7"});
    EXPECT_ANY_THROW(
        db.execute(QStringLiteral("INSERT INTO Vu_TER (COD, NUME) VALUES (8, 'Pădure "
                                  "Srl')")));
    EXPECT_ANY_THROW(
        db.execute(QStringLiteral("INSERT INTO UTILIZATORI (NUME) VALUES ('ştefan')")));

    // A second run finds nothing more to rebuild: the tables stay where they are in the file.
    const QString pages = QStringLiteral(
        "SELECT name, rootpage FROM sqlite_schema WHERE name IN ('UTILIZATORI', 'Vu_TER') ORDER BY "
        "name");
    const QStringList rootPages = rows(db, pages);
    ASSERT_TRUE(upgrade());
    EXPECT_EQ(rows(db, pages), rootPages);
}

// Two partners whose names differ only in letters NOCASE does not fold stay two: their column
// keeps its collation (and a later upgrade, once they differ, changes it), the rest of the
// upgrade goes on.
TEST_F(OlderNames, NamesThatWouldBecomeEqualKeepTheirColumnsCollation) {
    db.execute(
        QStringLiteral("INSERT INTO Vu_TER (COD, NUME) VALUES (1, 'ŞTEFAN SRL'), "
                       "(2, 'Ștefan SRL')"));

    ASSERT_TRUE(upgrade());

    EXPECT_TRUE(responder.requests().empty());
    EXPECT_EQ(rows(db, QStringLiteral("SELECT COD || NUME FROM Vu_TER ORDER BY COD")),
              (QStringList{"1ŞTEFAN SRL", "2Ștefan SRL"}));
    EXPECT_EQ(collation(db, QStringLiteral("Vu_TER"), QStringLiteral("NUME")),
              QStringLiteral("NOCASE"));
    EXPECT_EQ(collation(db, QStringLiteral("UTILIZATORI"), QStringLiteral("NUME")),
              QStringLiteral("RO_NOCASE"));

    db.execute(QStringLiteral("UPDATE Vu_TER SET NUME = 'Ștefan Est SRL' WHERE COD = 2"));
    ASSERT_TRUE(upgrade());
    EXPECT_EQ(collation(db, QStringLiteral("Vu_TER"), QStringLiteral("NUME")),
              QStringLiteral("RO_NOCASE"));
    EXPECT_EQ(rows(db, QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
}
