/*
 * Checks reading through a Recordset: moving, looking up fields, sorting, filtering, searching,
 * cloning and running the query again. SetUp fills a table with five rows and leaves rs on the
 * first of them, and most tests go on from there. Sort and filter change what the cursor walks
 * over, which ids() turns into a list of keys to compare. Refusals are compared by number through
 * errorOf(): 3021 without a current row, 3265 for an unknown field, 3001 for a bad criterion or
 * position, 3704 after closing and 3219 for a requery without a connection.
 */
#include <gtest/gtest.h>

#include "db_TestFile.h"
#include "platform/Error.h"
#include "platform/db/Recordset.h"

using platform::Error;
using platform::Variant;
using platform::db::Recordset;

namespace {

// Turns a refusal into its number; 0 means the action went through. Exceptions of other types are
// not caught and fail the test.
long errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Error& e) {
        return e.number();
    }
    return 0;
}

class DbRecordset : public ::testing::Test {
protected:
    void SetUp() override {
        // The rows are picked for their edge cases: names equal but for letter case (1 and 4),
        // Romanian letters, an apostrophe, a Null amount (3) and a Null day (5).
        db().execute(QStringLiteral(
            "CREATE TABLE people (id INTEGER PRIMARY KEY, name TEXT, city TEXT, amount REAL, day "
            "DATE);"
            "INSERT INTO people VALUES (1, 'Ana', 'Iași', 10.5, '2024-01-10'), (2, 'ștefan', "
            "'Cluj', 3, '2024-02-01'),"
            " (3, 'Bogdan', 'Iași', NULL, '2023-12-31'), (4, 'ana', 'Brașov', 7, '2024-01-10'),"
            " (5, 'O''Neil', 'Cluj', 10.5, NULL)"));
        rs = db().query(QStringLiteral("SELECT * FROM people"));
    }
    platform::db::Connection& db() { return file.db(); }

    // The ids of the rows the recordset shows, from the first; leaves it at eof.
    static std::vector<int> ids(Recordset& r) {
        std::vector<int> out;
        for (r.moveFirst(); !r.eof(); r.moveNext())
            out.push_back(r.value(QStringLiteral("ID")).toInt());
        return out;
    }

    dbtest::TempDb file;
    Recordset rs;
};

TEST_F(DbRecordset, EmptyResultIsBothBofAndEof) {
    Recordset empty = db().query(QStringLiteral("SELECT * FROM people WHERE id > ?"), {99});
    EXPECT_TRUE(empty.isOpen());
    EXPECT_TRUE(empty.bof());
    EXPECT_TRUE(empty.eof());
    EXPECT_EQ(empty.recordCount(), 0);
    // The fields come from the statement, so they are known even when it gives no rows.
    EXPECT_EQ(empty.fieldCount(), 5);
    EXPECT_EQ(errorOf([&] { empty.value(0); }), 3021);
    // Going to the first row of an empty result is no error, while stepping on from eof is.
    empty.moveFirst();
    EXPECT_EQ(errorOf([&] { empty.moveNext(); }), 3021);
}

// A statement that fails reaches its caller's handler, opened directly or through the
// connection, and leaves the recordset held before as it was.
TEST_F(DbRecordset, AFailingStatementIsCaught) {
    for (const char* sql : {"SELECT * FROM missing", "SELECT nume FROM people", "SELEC 1"}) {
        SCOPED_TRACE(sql);
        const QString text = QString::fromUtf8(sql);
        EXPECT_NE(errorOf([&] { Recordset::open(db(), text); }), 0);
        // The query throws before the assignment takes place, so rs keeps its five rows through
        // all three statements.
        EXPECT_NE(errorOf([&] { rs = db().query(text); }), 0);
    }
    EXPECT_EQ(rs.recordCount(), 5);
}

TEST_F(DbRecordset, FieldsByNameInAnyCaseAndMoves) {
    EXPECT_EQ(rs.recordCount(), 5);
    EXPECT_EQ(rs.fieldIndex(QStringLiteral("CiTy")), 2);
    EXPECT_EQ(rs[QStringLiteral("NAME")], Variant("Ana"));
    EXPECT_EQ(rs.field(4).declaredType, QStringLiteral("DATE"));
    EXPECT_EQ(rs.field(4).table, QStringLiteral("people"));
    // The text stored in a column declared DATE arrives as a date value.
    EXPECT_EQ(rs.value(4), Variant(QDate(2024, 1, 10)));
    EXPECT_EQ(rs.fieldIndex(QStringLiteral("nume")), -1);
    // An unknown name gives -1 from fieldIndex but an error when its value is asked for.
    EXPECT_EQ(errorOf([&] { rs.value(QStringLiteral("nume")); }), 3265);

    EXPECT_TRUE(!rs.bof() && rs.absolutePosition() == 1);
    // Positions count from 1, and bof is position 0. Stepping onto bof is allowed; stepping back
    // from it raises 3021.
    rs.movePrevious();
    EXPECT_TRUE(rs.bof() && !rs.eof() && rs.absolutePosition() == 0);
    EXPECT_EQ(errorOf([&] { rs.movePrevious(); }), 3021);
    // Counted from bof: 0 + 3 lands on the third row.
    rs.move(3);
    EXPECT_EQ(rs.value(0).toInt(), 3);
    rs.moveLast();
    EXPECT_EQ(rs.absolutePosition(), 5);
    // A move that overshoots stops at the edge without an error: 5 - 10 ends at bof, and further
    // down 2 + 10 ends at eof.
    rs.move(-10);
    EXPECT_TRUE(rs.bof());
    rs.setAbsolutePosition(2);
    EXPECT_EQ(rs.value(0).toInt(), 2);
    rs.move(10);
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(errorOf([&] { rs.moveNext(); }), 3021);
    EXPECT_EQ(errorOf([&] { rs.setAbsolutePosition(6); }), 3001);
}

TEST_F(DbRecordset, SortIsStableAndUndone) {
    // Nulls sort lowest: with amount ascending, row 3 (Null) comes before row 1 within Iași, and
    // with day descending row 5 comes last. Rows 1 and 4 share a day and stay in statement order
    // even in the descending sort. An empty spec brings the statement's order back.
    const struct {
        const char* spec;
        std::vector<int> ids;
    } cases[] = {
        {"name", {1, 4, 3, 5, 2}},  // Ana and ana keep the statement's order; ș after o
        {"city DESC, amount ASC", {3, 1, 2, 5, 4}},
        {"[day] desc", {2, 1, 4, 3, 5}},
        {"", {1, 2, 3, 4, 5}},
    };
    for (const auto& c : cases) {
        rs.sort(QString::fromUtf8(c.spec));
        EXPECT_EQ(ids(rs), c.ids) << c.spec;
    }
    EXPECT_EQ(errorOf([&] { rs.sort(QStringLiteral("nume")); }), 3265);
}

TEST_F(DbRecordset, FilterCriteria) {
    // Text compares without regard to letter case, also for ș. Both * and % work as wildcards, a
    // doubled apostrophe stands for one, and #10.01.2024# is read day first. In the OR case rows 1
    // and 5 match by amount and row 3 by the bracketed part.
    const struct {
        const char* criteria;
        std::vector<int> ids;
    } cases[] = {
        {"city = 'iași'", {1, 3}},
        {"CITY='IAȘI'", {1, 3}},
        {"amount >= 7 AND amount < 10.5", {4}},
        {"amount = 10.5 OR (city <> 'Cluj' AND name LIKE 'b*')", {1, 3, 5}},
        {"name LIKE '%an'", {2, 3}},
        {"name LIKE 'ȘT*'", {2}},
        {"name = 'O''Neil'", {5}},
        {"day = #10.01.2024#", {1, 4}},
        {"day < #2024-01-01#", {3}},
        {"amount <> 3", {1, 4, 5}},  // Null matches nothing
        {"", {1, 2, 3, 4, 5}},
    };
    for (const auto& c : cases) {
        rs.filter(QString::fromUtf8(c.criteria));
        EXPECT_EQ(rs.recordCount(), static_cast<int>(c.ids.size())) << c.criteria;
        EXPECT_EQ(ids(rs), c.ids) << c.criteria;
    }
    EXPECT_EQ(errorOf([&] { rs.filter(QStringLiteral("name ~ 'x'")); }), 3001);
    EXPECT_EQ(errorOf([&] { rs.filter(QStringLiteral("name = 'open")); }), 3001);
    EXPECT_EQ(errorOf([&] { rs.filter(QStringLiteral("nume = 1")); }), 3265);

    // The predicate is given a recordset standing on the row under test.
    rs.filter([](const Recordset& r) { return r[QStringLiteral("amount")].isNull(); });
    EXPECT_EQ(ids(rs), std::vector<int>{3});
    // Replaces the predicate instead of narrowing its result, which held row 3 alone. The sort
    // that follows keeps the filter, so row 4 from Brașov stays out.
    rs.filter(QStringLiteral("city = 'Cluj' OR city = 'Iași'"));
    rs.sort(QStringLiteral("name DESC"));
    EXPECT_EQ(ids(rs), (std::vector<int>{2, 5, 3, 1}));
}

TEST_F(DbRecordset, FindForwardAndBackward) {
    EXPECT_TRUE(rs.find(QStringLiteral("name = 'ana'")));  // the current row counts
    EXPECT_EQ(rs.value(0).toInt(), 1);
    // Without this step the next search would stop at row 1 again, since it starts with the
    // current row.
    rs.moveNext();
    EXPECT_TRUE(rs.find(QStringLiteral("name = 'ana'")));
    EXPECT_EQ(rs.value(0).toInt(), 4);
    EXPECT_TRUE(rs.find(QStringLiteral("city LIKE 'I*'"), true));
    EXPECT_EQ(rs.value(0).toInt(), 3);
    // A failed search runs off the end it was heading for. From eof a backward search then starts
    // with the last row, so it finds row 5.
    EXPECT_FALSE(rs.find(QStringLiteral("amount > 100")));
    EXPECT_TRUE(rs.eof());
    EXPECT_TRUE(rs.find(QStringLiteral("amount = 10.5"), true));
    EXPECT_EQ(rs.value(0).toInt(), 5);
    EXPECT_FALSE(rs.find(QStringLiteral("amount > 100"), true));
    EXPECT_TRUE(rs.bof());
}

TEST_F(DbRecordset, CloneSharesRowsWithItsOwnCursor) {
    // Cuts the link to the file, so the edit and the removal below stay in the rows that both
    // recordsets share.
    rs.disconnect();
    rs.filter(QStringLiteral("city = 'Cluj'"));
    Recordset copy = rs.clone();
    EXPECT_EQ(copy.recordCount(), 5);  // the filter stays with the original
    // Row 2 is also the first row of the filtered original, so both cursors stand on the same row
    // and each sees what the other does to it.
    copy.setAbsolutePosition(2);
    copy.setValue(QStringLiteral("name"), "Ștefan");
    copy.update();
    EXPECT_EQ(rs.value(QStringLiteral("name")), Variant("Ștefan"));
    EXPECT_EQ(rs.absolutePosition(), 1);

    rs.remove();
    EXPECT_EQ(copy.recordCount(), 4);
    EXPECT_EQ(errorOf([&] { copy.value(0); }), 3021);  // its current row is gone
    // The cursor keeps its place where the removed row was, and the step leads to the row after
    // the gap.
    copy.moveNext();
    EXPECT_EQ(copy.value(0).toInt(), 3);
    rs.close();
    EXPECT_EQ(copy.recordCount(), 4);
    EXPECT_EQ(errorOf([&] { rs.moveFirst(); }), 3704);
}

TEST_F(DbRecordset, RequeryRereadsTheFile) {
    rs.sort(QStringLiteral("id DESC"));
    db().execute(QStringLiteral("INSERT INTO people (id, name) VALUES (?, ?)"), {6, "Radu"});
    // The rows were read when the query ran, so the insert stays unseen until requery. The sort
    // outlives the requery, which puts id 6 first.
    EXPECT_EQ(rs.recordCount(), 5);
    rs.requery();
    EXPECT_EQ(rs.recordCount(), 6);
    EXPECT_EQ(rs.value(QStringLiteral("name")), Variant("Radu"));

    Recordset detached = db().query(QStringLiteral("SELECT id FROM people WHERE id < ?"), {3});
    detached.disconnect();
    EXPECT_FALSE(detached.isConnected());
    EXPECT_EQ(errorOf([&] { detached.requery(); }), 3219);
}

}  // namespace
