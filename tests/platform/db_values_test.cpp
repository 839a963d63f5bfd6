/*
 * Checks how values travel between Variant and SQLite, and the Romanian collation and SQL
 * functions that a connection offers. On the way in, the Variant's type decides the stored form;
 * on the way out, the declared type of the column decides which Variant type is built. The tests
 * compare both sides, using quote() to see the stored form without that conversion.
 */
#include <gtest/gtest.h>

#include "db_TestFile.h"
#include "platform/db/Recordset.h"

using platform::Variant;
using platform::db::Recordset;

namespace {

class DbValues : public ::testing::Test {
protected:
    platform::db::Connection& db() { return file.db(); }
    // Runs a query for a single value. The SQL is decoded as UTF-8 because the literals below
    // contain Romanian letters.
    Variant one(const char* sql, const platform::db::Params& params = {}) {
        return db().scalar(QString::fromUtf8(sql), params);
    }
    dbtest::TempDb file;
};

TEST_F(DbValues, EveryVariantTypeRoundTrips) {
    // Dates and booleans have no storage class of their own in SQLite, so they go to columns whose
    // declared type says what they are. The other values go to x, where the stored value alone
    // decides the type.
    db().execute(
        QStringLiteral("CREATE TABLE v (x ANY, d DATE, dt DATETIME, b YESNO, b2 BOOLEAN)"));
    const QDate day(2024, 2, 29);
    const QDateTime moment(day, QTime(13, 45, 7));
    const struct {
        Variant value;
        const char* column;
        const char* stored;  // quote(column) as SQLite keeps it
        Variant::Type readAs;
    } cases[] = {
        {Variant(), "x", "NULL", Variant::Type::Null},
        {Variant::null(), "x", "NULL", Variant::Type::Null},
        {Variant(true), "b", "-1", Variant::Type::Boolean},
        {Variant(false), "b2", "0", Variant::Type::Boolean},
        {Variant(1234567890123LL), "x", "1234567890123", Variant::Type::Integer},
        {Variant(-0.125), "x", "-0.125", Variant::Type::Double},
        {Variant(day), "d", "'2024-02-29'", Variant::Type::Date},
        {Variant(moment), "dt", "'2024-02-29 13:45:07'", Variant::Type::DateTime},
        {Variant("Ștefan 'O'"), "x", "'Ștefan ''O'''", Variant::Type::Text},
    };
    for (const auto& c : cases) {
        const QString column = QString::fromUtf8(c.column);
        // One row at a time, so that the queries below can only meet the value just written.
        db().execute(QStringLiteral("DELETE FROM v"));
        // A column name cannot be bound as a parameter, so it is put into the text, while the
        // value itself is bound.
        db().execute(QStringLiteral("INSERT INTO v (%1) VALUES (?)").arg(column), {c.value});
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT quote(%1) FROM v").arg(column)).toText(),
                  QString::fromUtf8(c.stored))
            << c.stored;
        const Variant back = db().scalar(QStringLiteral("SELECT %1 FROM v").arg(column));
        EXPECT_EQ(back.type(), c.readAs) << c.stored;
        // Variant() is stored as NULL and comes back with type Null, so for empty values the type
        // check above is the whole test.
        if (!c.value.isEmpty()) {
            EXPECT_EQ(back, c.value) << c.stored;
        }
    }
}

TEST_F(DbValues, DeclaredTypesShapeWhatIsRead) {
    // The first row mixes a text that is no date, a date without time and a boolean other than 0
    // or -1. The second has month 13, a text in the DATETIME column, 0 and NULL. Values that fit
    // the declared type are converted, with midnight as the missing time and 5 as true; the others
    // must not raise an error.
    db().execute(QStringLiteral(
        "CREATE TABLE v (d DATE, dt DATETIME, b BOOLEAN, n INTEGER);"
        "INSERT INTO v VALUES ('n/a', '2024-01-05', 5, 7), ('2024-13-01', 'later', 0, NULL)"));
    Recordset rs =
        db().query(QStringLiteral("SELECT d, dt, b, n, d AS again, upper(d) AS expr FROM v"));
    EXPECT_EQ(rs.value(0), Variant("n/a"));
    EXPECT_EQ(rs.value(1), Variant(QDateTime(QDate(2024, 1, 5), QTime(0, 0))));
    EXPECT_EQ(rs.value(2), Variant(true));
    EXPECT_EQ(rs.value(3), Variant(7));
    // An alias of a plain column keeps the declared type; an expression such as upper(d) has none,
    // so no conversion can be based on it.
    EXPECT_EQ(rs.field(4).declaredType, QStringLiteral("DATE"));
    EXPECT_EQ(rs.field(5).declaredType, QString());
    rs.moveNext();
    EXPECT_EQ(rs.value(0), Variant("2024-13-01"));  // not a date: left as text
    EXPECT_EQ(rs.value(1), Variant("later"));
    EXPECT_EQ(rs.value(2), Variant(false));
    EXPECT_TRUE(rs.value(3).isNull());
}

TEST_F(DbValues, RomanianCollationAndFunctions) {
    EXPECT_EQ(one("SELECT 'Ștefan' = 'ȘTEFAN' COLLATE RO_NOCASE").toInt(), 1);
    EXPECT_EQ(one("SELECT 'ștefan' = 'ȘTEFAN' COLLATE RO_NOCASE").toInt(), 1);
    EXPECT_EQ(one("SELECT 'Ştefan' = 'Ștefan' COLLATE RO_NOCASE").toInt(),
              1);  // cedilla and comma below
    EXPECT_EQ(one("SELECT 'ștefan' = 'ȘTEFAN' COLLATE NOCASE").toInt(),
              0);  // what NOCASE cannot do
    db().execute(
        QStringLiteral("CREATE TABLE n (name TEXT COLLATE RO_NOCASE);"
                       "INSERT INTO n VALUES ('b'), ('Ă'), ('ș'), ('a'), ('S'), ('â')"));
    // The inner query sorts and the outer one joins the rows as they arrive. Letters with
    // diacritics sort directly after their base letter and before the next one: a, Ă, â, b, S, ș.
    EXPECT_EQ(one("SELECT group_concat(name, '') FROM (SELECT name FROM n ORDER BY name)").toText(),
              QStringLiteral("aĂâbSș"));
    // The cedilla form finds the row with the comma-below letter, but not the plain S, which is a
    // different letter for the collation.
    EXPECT_EQ(one("SELECT count(*) FROM n WHERE name = 'Ş'").toInt(), 1);

    // Besides changing case, ro_upper replaces the cedilla letters of the input with the
    // comma-below ones.
    EXPECT_EQ(one("SELECT ro_upper(?)", {"ştefan ţară"}).toText(), QStringLiteral("ȘTEFAN ȚARĂ"));
    EXPECT_TRUE(one("SELECT ro_upper(NULL)").isNull());
    EXPECT_EQ(one("SELECT ro_search_key(?)", {"Ştefănescu CONSTRUCȚII"}).toText(),
              QStringLiteral("stefanescu constructii"));
    EXPECT_EQ(one("SELECT ro_search_key(12)").toText(), QStringLiteral("12"));
    EXPECT_TRUE(one("SELECT ro_search_key(NULL)").isNull());
    // The search key drops diacritics as well as case, so both S and ș match, where the collation
    // above found one row.
    EXPECT_EQ(one("SELECT count(*) FROM n WHERE ro_search_key(name) LIKE ro_search_key(?)", {"s"})
                  .toInt(),
              2);

    const struct {
        double x;
        int n;
        double expected;
    } rounds[] = {
        {0.125, 2, 0.12}, {0.375, 2, 0.38}, {2.675, 2, 2.68}, {2.5, 0, 2.0}, {-1.005, 2, -1.0}};
    // Ties go to the even digit: 0.125 becomes 0.12 and 0.375 becomes 0.38. 2.675 has no exact
    // binary form and lies slightly below the tie, yet 2.68 is expected, so the rounding has to
    // work on the decimal digits as written.
    for (const auto& r : rounds)
        EXPECT_DOUBLE_EQ(one("SELECT round_half_even(?, ?)", {r.x, r.n}).toDouble(), r.expected)
            << r.x;
    EXPECT_TRUE(one("SELECT round_half_even(NULL, 2)").isNull());
}

}  // namespace
