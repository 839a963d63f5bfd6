/*
 * Runs the data layer's recordset, statement and scalar helpers against a small company file and
 * checks both what they return and what they show the user. The fixture creates the table through
 * a connection of its own, and a scripted responder records the dialogs. Most changes are then
 * read back with GetTextDataCombo, so a test sees what reached the file and not what a recordset
 * holds in memory. Two ways of failing are kept apart: ExecutaSQL and DeschideRecordset let
 * platform::Error through to the caller, while getDisconectedRecordset and GetTextDataCombo show a
 * message and return an empty result.
 */
#include <gtest/gtest.h>

#include "data/DatabaseAccess.h"
#include "data/LoginState.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/db/Transaction.h"
#include "support/LoggedInCompany.h"

using namespace data;
using platform::ScriptedResponder;
using platform::Variant;

namespace {

// A company file with a small table PROBA: (1, 'unu', 1234.5) and (2, Null, Null).
class DatabaseAccessTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This connection ends with SetUp; the tests reach PROBA through the helpers under test.
        Connection connection(company.path());
        connection.execute(QStringLiteral(
            "CREATE TABLE PROBA (ID INTEGER PRIMARY KEY, DEN TEXT COLLATE NOCASE, SUMA REAL);"
            "INSERT INTO PROBA VALUES (1, 'unu', 1234.5), (2, NULL, NULL)"));
    }

    // The error the layer raises for a statement, as a caller of ExecutaSQL receives it.
    static platform::Error errorOf(const QString& sql) {
        try {
            ExecutaSQL(sql);
        } catch (const platform::Error& e) {
            return e;
        }
        // Reached when nothing was thrown. ADD_FAILURE records the failure without leaving the
        // function, which FAIL could not do here because it returns no value; the error numbered 0
        // only satisfies the return type.
        ADD_FAILURE() << "no error for " << sql.toStdString();
        return platform::Error(0, QString());
    }

    // The login must come first: company is a reference into it, and members are initialised in
    // the order they are declared.
    testsupport::LoggedInCompany login;
    testsupport::TempCompany& company = login.company;
    ScriptedResponder responder;
};

}  // namespace

// The two functions split the blanks differently. Nz replaces Null by the default, or by 0 when
// there is none, but turns an empty text into 0 even when the default is 5. NzGol gives the
// default for an empty text and for Empty, and lets Null through unchanged.
TEST(NzNzGol, DefaultsForNullAndEmpty) {
    using Fn = Variant (*)(const Variant&, const std::optional<Variant>&);
    struct Case {
        const char* name;
        // A call through a pointer cannot use default arguments, so the cases without a default
        // pass std::nullopt explicitly.
        Fn fn;
        Variant value;
        std::optional<Variant> defaultValue;
        Variant expected;
    };
    const QDate day(2024, 3, 5);
    const Case cases[] = {
        {"Nz(Null)", Nz, Variant::null(), std::nullopt, 0},
        {"Nz(Null, \"\")", Nz, Variant::null(), Variant(""), ""},
        {"Nz(Null, 5)", Nz, Variant::null(), Variant(5), 5},
        {"Nz(\"\", 5)", Nz, "", Variant(5), 0},
        {"Nz(Empty)", Nz, Variant(), std::nullopt, 0},
        {"Nz(7)", Nz, 7, std::nullopt, 7},
        {"Nz(2.5, 5)", Nz, 2.5, Variant(5), 2.5},
        {"Nz(\"abc\")", Nz, "abc", std::nullopt, "abc"},
        {"Nz(date)", Nz, day, std::nullopt, day},
        {"NzGol(\"\")", NzGol, "", std::nullopt, 0},
        {"NzGol(\"\", 5)", NzGol, "", Variant(5), 5},
        {"NzGol(Empty, \"x\")", NzGol, Variant(), Variant("x"), "x"},
        {"NzGol(Null, 5)", NzGol, Variant::null(), Variant(5), Variant::null()},
        {"NzGol(0, 5)", NzGol, 0, Variant(5), 0},
        {"NzGol(\"abc\", 5)", NzGol, "abc", Variant(5), "abc"},
    };
    for (const Case& c : cases) {
        const Variant result = c.fn(c.value, c.defaultValue);
        // The type is checked apart from the value, so that a text "5" returned for the number 5
        // would fail even if == converted between them.
        EXPECT_EQ(result.type(), c.expected.type()) << c.name;
        EXPECT_TRUE(result == c.expected) << c.name;
    }
}

// A query without rows still gives a usable object: callers may go straight to eof() without
// testing for null first.
TEST_F(DatabaseAccessTest, DeschideRecordsetGivesAnEmptyOpenSnapshotOnNoRows) {
    RecordsetPtr rs = DeschideRecordset(QStringLiteral("SELECT * FROM PROBA WHERE ID = ?"), {99});
    ASSERT_TRUE(rs);
    EXPECT_TRUE(rs->isOpen());
    EXPECT_TRUE(rs->bof());
    EXPECT_TRUE(rs->eof());
    EXPECT_EQ(rs->recordCount(), 0);
    InchideRecordset(rs);
}

TEST_F(DatabaseAccessTest, DeschideRecordsetWritesChangesAtOnce) {
    RecordsetPtr rs = DeschideRecordset(QStringLiteral("SELECT * FROM PROBA ORDER BY ID"));
    EXPECT_EQ(rs->recordCount(), 2);
    // A newly opened recordset stands on its first row, so this changes ID 1 without any move.
    rs->setValue(QStringLiteral("DEN"), QStringLiteral("schimbat"));
    rs->update();
    rs->addNew();
    rs->setValue(QStringLiteral("ID"), 3);
    rs->setValue(QStringLiteral("DEN"), QStringLiteral("trei"));
    rs->update();
    InchideRecordset(rs);

    // group_concat skips Null, so row 2 leaves no trace in the text: 'schimbat' is the edited row
    // 1 and 'trei' the added row 3.
    EXPECT_EQ(GetTextDataCombo(QStringLiteral(
                  "SELECT group_concat(DEN, ',') FROM (SELECT DEN FROM PROBA ORDER BY ID)")),
              QStringLiteral("schimbat,trei"));
    EXPECT_TRUE(responder.requests().empty());
}

TEST_F(DatabaseAccessTest, InchideRecordsetEmptiesTheVariableAndIsHarmlessTwice) {
    RecordsetPtr rs = DeschideRecordset(QStringLiteral("SELECT * FROM PROBA"));
    InchideRecordset(rs);
    EXPECT_EQ(rs, nullptr);
    EXPECT_NO_THROW(InchideRecordset(rs));

    // A recordset that was closed directly is still accepted, and its variable is emptied all the
    // same.
    rs = DeschideRecordset(QStringLiteral("SELECT * FROM PROBA"));
    rs->close();
    EXPECT_NO_THROW(InchideRecordset(rs));
    EXPECT_EQ(rs, nullptr);
}

// Neither function shows a dialog of its own, so the caller has to catch the error.
TEST_F(DatabaseAccessTest, ExecutaSQLPassesAnInvalidStatementsErrorToTheCaller) {
    EXPECT_THROW(ExecutaSQL(QStringLiteral("UPDATE LIPSA SET X = 1")), platform::Error);
    EXPECT_THROW(DeschideRecordset(QStringLiteral("SELECT FROM")), platform::Error);
    EXPECT_TRUE(responder.requests().empty());
}

TEST_F(DatabaseAccessTest, ExecutaSQLJoinsTheCallersTransaction) {
    Connection caller;
    DeschideConexiune(caller);
    ASSERT_TRUE(caller.isOpen());
    {
        // ExecutaSQL is never handed this connection, yet its statements must land in the
        // transaction begun here. Nothing commits it, so leaving the block rolls it back.
        platform::db::Transaction transaction(caller);
        ExecutaSQL(QStringLiteral("INSERT INTO PROBA (ID, DEN, SUMA) VALUES (?, ?, ?)"),
                   {3, "trei", 3.0});
        ExecutaSQL(QStringLiteral("DELETE FROM PROBA WHERE ID = ?"), {1});
        // The reads see the transaction's own rows.
        EXPECT_EQ(GetTextDataCombo(QStringLiteral("SELECT group_concat(ID, ',') FROM PROBA")),
                  QStringLiteral("2,3"));
    }
    // Both statements are undone: row 3 is gone and row 1 is back. Had ExecutaSQL worked outside
    // the transaction, this would still read 2,3.
    EXPECT_EQ(GetTextDataCombo(QStringLiteral("SELECT group_concat(ID, ',') FROM PROBA")),
              QStringLiteral("1,2"));

    InchideConexiune(caller);
    EXPECT_FALSE(caller.isOpen());
    EXPECT_NO_THROW(InchideConexiune(caller));
}

TEST_F(DatabaseAccessTest, GetDisconectedRecordsetGivesADetachedCopy) {
    // Either value of useShape must give the same detached result.
    for (const bool useShape : {false, true}) {
        RecordsetPtr rs =
            getDisconectedRecordset(QStringLiteral("SELECT * FROM PROBA ORDER BY ID"), useShape);
        ASSERT_TRUE(rs);
        EXPECT_FALSE(rs->isConnected());
        EXPECT_EQ(rs->recordCount(), 2);
        // update() on a detached copy changes the copy alone; the query after the loop still finds
        // 'unu' in the file.
        rs->setValue(QStringLiteral("DEN"), QStringLiteral("local"));
        rs->update();
        EXPECT_EQ(rs->value(QStringLiteral("DEN")).toText(), QStringLiteral("local"));
    }
    EXPECT_EQ(GetTextDataCombo(QStringLiteral("SELECT DEN FROM PROBA WHERE ID = 1")),
              QStringLiteral("unu"));
    EXPECT_TRUE(responder.requests().empty());
}

TEST_F(DatabaseAccessTest, GetDisconectedRecordsetReportsAnInvalidStatement) {
    const QString bad = QStringLiteral("SELECT * FROM LIPSA");
    // The same statement is first run through ExecutaSQL to learn its number and description, so
    // the expected message does not depend on the database engine's wording. That call shows no
    // dialog, which keeps the count below at 1.
    const platform::Error e = errorOf(bad);
    EXPECT_EQ(getDisconectedRecordset(bad), nullptr);
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(
        responder.last().text,
        QStringLiteral("Eroare ") + QString::number(e.number()) + QStringLiteral(" - ") +
            e.description() +
            QStringLiteral(" in procedura getDisconectedRecordset din Module Module1 Linia: 0"));
}

TEST_F(DatabaseAccessTest, GetDisconectedRecordsetShapesRowsAndReportsFailures) {
    const platform::db::Compute byName{QStringLiteral("Proba"), {QStringLiteral("DEN")}, {}, {}};
    ShapedRecordsetPtr rs = getDisconectedRecordset(
        {QStringLiteral("SELECT * FROM PROBA WHERE ID >= ? ORDER BY ID"), {1}}, byName);
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->recordCount(), 2);
    // The chapter is reached by the name given in byName. The two rows differ in DEN ('unu' and
    // Null), and the current one's chapter leads to the row holding 1234.5.
    EXPECT_EQ(rs->chapter(QStringLiteral("Proba")).value(QStringLiteral("SUMA")).toDouble(),
              1234.5);

    const QString bad = QStringLiteral("SELECT * FROM LIPSA");
    const platform::Error e = errorOf(bad);
    EXPECT_EQ(getDisconectedRecordset({bad, {}}, byName), nullptr);
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(
        responder.last().text,
        QStringLiteral("Eroare ") + QString::number(e.number()) + QStringLiteral(" - ") +
            e.description() +
            QStringLiteral(" in procedura getDisconectedRecordset din Module Module1 Linia: 0"));
}

// The Provider is replaced by the shaping one and comes back at the end as Data Provider, with the
// Data Source kept between them. StrConexiune itself must stay as it was, since the function only
// derives a new string from it.
TEST_F(DatabaseAccessTest, GetShapeConnectionString) {
    StrConexiune = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/d/Tavelo01.mdb");
    EXPECT_EQ(GetShapeConnectionString(),
              QStringLiteral("Provider=MSDataShape.1;Data Source=/d/Tavelo01.mdb;Data "
                             "Provider=Microsoft.Jet.OLEDB.4.0"));
    EXPECT_EQ(StrConexiune,
              QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/d/Tavelo01.mdb"));

    // With other letter case the provider part is not recognised and stays in place, but the Data
    // Provider is still appended.
    StrConexiune = QStringLiteral("provider=Microsoft.JET.OLEDB.4.0;Data Source=/d/Tavelo01.mdb");
    EXPECT_EQ(GetShapeConnectionString(),
              QStringLiteral("provider=Microsoft.JET.OLEDB.4.0;Data Source=/d/Tavelo01.mdb;Data "
                             "Provider=Microsoft.Jet.OLEDB.4.0"));
}

TEST_F(DatabaseAccessTest, GetTextDataComboReadsTheFirstField) {
    // Only SUMA, the first field, is returned, as text with a decimal comma: 1234.5 gives 1234,5.
    EXPECT_EQ(GetTextDataCombo(QStringLiteral("SELECT SUMA, DEN FROM PROBA WHERE ID = ?"), {1}),
              QStringLiteral("1234,5"));
    EXPECT_EQ(GetTextDataCombo(QStringLiteral("SELECT COUNT(*) FROM PROBA")), QStringLiteral("2"));
    EXPECT_TRUE(responder.requests().empty());
}

// Both failures return a null QString, so only the message tells them apart: 3021 when there is no
// row, 94 when the row's field is Null.
TEST_F(DatabaseAccessTest, GetTextDataComboReportsNoRowAndNull) {
    const QString tail =
        QStringLiteral(" in procedura GetTextDataCombo din Module Module1 Linia: 0");
    EXPECT_EQ(GetTextDataCombo(QStringLiteral("SELECT DEN FROM PROBA WHERE ID = ?"), {99}),
              QString());
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_TRUE(responder.last().text.startsWith(QStringLiteral("Eroare 3021 - ")));
    EXPECT_TRUE(responder.last().text.endsWith(tail));

    EXPECT_EQ(GetTextDataCombo(QStringLiteral("SELECT DEN FROM PROBA WHERE ID = ?"), {2}),
              QString());
    // The responder keeps earlier requests, so the second failure brings the count to 2.
    ASSERT_EQ(responder.requests().size(), 2u);
    EXPECT_EQ(responder.last().text, QStringLiteral("Eroare 94 - Invalid use of Null") + tail);
}
