/*
 * Checks the grouping of flat rows into parent rows with chapters, the child rows that belong to
 * each parent. A Compute groups a statement's own rows by key fields and sums others, while a
 * Relate hangs the rows of a second statement under parents with equal keys and can nest further
 * relations. ShapedReader gives the Compute result in parts made of whole groups. For comparison
 * groupsOf() writes the shaped parents, and sqlGroups() the engine's own GROUP BY, in the same
 * text form, with row ids showing which rows landed in which chapter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "db_TestFile.h"
#include "platform/Error.h"
#include "platform/RoText.h"
#include "platform/db/ShapedReader.h"
#include "platform/db/ShapedRecordset.h"

using platform::Variant;
using platform::db::Compute;
using platform::db::Grouping;
using platform::db::Recordset;
using platform::db::Relate;
using platform::db::ShapedRecordset;
using platform::db::ShapeStatement;

namespace {

// Gives 0 when the action raised nothing, so a test can ask for one certain number or just for
// some error.
long shapedErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const platform::Error& e) {
        return e.number();
    }
    return 0;
}

// Null gets a mark of its own so that it differs from an empty text. Upper case is needed because
// CMP and cmp form one group, and either spelling may stand for it.
QString text(const Variant& v) {
    return v.isNull() ? QStringLiteral("<null>") : platform::roUpper(v.toText());
}

// Lines of notes whose keys interleave, vary in letter case and are sometimes Null.
class ShapedTest : public ::testing::Test {
protected:
    void SetUp() override {
        // By jnl the rows form CMP (1, 3, 4, 7), BNC (2, 5) and Null (6, 8). No group has its ids
        // side by side, so grouping has to gather scattered rows. The Null amounts test the sums.
        db().execute(QStringLiteral(
            "CREATE TABLE lines (id INTEGER PRIMARY KEY, jnl TEXT COLLATE NOCASE, day DATE,"
            " ndi INTEGER, doc TEXT COLLATE NOCASE, cont TEXT, debit REAL, credit REAL);"
            "INSERT INTO lines VALUES"
            " (1, 'CMP', '2024-03-01', 1, 'F1', '401', 10.1, 0),"
            " (2, 'BNC', '2024-03-02', 2, NULL, '5121', 0, 20.2),"
            " (3, 'cmp', '2024-03-01', 1, 'f1', '4426', 0.2, NULL),"
            " (4, 'CMP', '2024-03-05', 3, 'F2', '401', NULL, 5),"
            " (5, 'BNC', '2024-03-02', 2, NULL, '4111', 0.1, 0),"
            " (6, NULL, '2024-03-09', 4, NULL, '371', 1, 1),"
            " (7, 'CMP', '2024-03-01', 1, 'F1', '371', 0.3, 0),"
            " (8, NULL, '2024-03-09', 5, 'X', '371', 2, 0)"));
    }
    platform::db::Connection& db() { return file.db(); }

    dbtest::TempDb file;
};

// "KEYS|debit sum|ids of the rows" of each parent, in the parents' order.
QStringList groupsOf(const ShapedRecordset& parents, const QStringList& by,
                     const QString& chapter) {
    QStringList out;
    // Reads by index through valueAt and chapterAt, so the cursor of the parents stays where it
    // was and a const recordset will do.
    for (std::int64_t p = 0; p < parents.recordCount(); ++p) {
        QStringList keys;
        for (const QString& key : by) keys << text(parents.valueAt(p, parents.fieldIndex(key)));
        const ShapedRecordset rows = parents.chapterAt(p, chapter);
        QStringList ids;
        for (std::int64_t r = 0; r < rows.recordCount(); ++r)
            ids << rows.valueAt(r, rows.fieldIndex(QStringLiteral("id"))).toText();
        // The parents must have a sum named TD. Two decimals hide the rounding of binary
        // fractions: grouped by jnl, CMP adds 10.1, 0.2, Null and 0.3 and gives the entry
        // CMP|10.60|1,3,4,7.
        const double debit =
            parents.valueAt(p, parents.fieldIndex(QStringLiteral("TD"))).toDouble();
        out << keys.join(QLatin1Char(',')) + QLatin1Char('|') + QString::number(debit, 'f', 2) +
                   QLatin1Char('|') + ids.join(QLatin1Char(','));
    }
    return out;
}

// The same from the engine's GROUP BY, each group's rows in id order.
QStringList sqlGroups(platform::db::Connection& db, const QStringList& by) {
    const QString keys = by.join(QLatin1Char(','));
    Recordset rs = db.query(QStringLiteral("SELECT ") + keys +
                            QStringLiteral(", TOTAL(debit) AS TD, group_concat(id) AS ids FROM "
                                           "(SELECT * FROM lines ORDER BY id) GROUP BY ") +
                            keys);
    QStringList out;
    for (; !rs.eof(); rs.moveNext()) {
        QStringList values;
        for (const QString& key : by) values << text(rs.value(key));
        out << values.join(QLatin1Char(',')) + QLatin1Char('|') +
                   QString::number(rs.value(QStringLiteral("TD")).toDouble(), 'f', 2) +
                   QLatin1Char('|') + rs.value(QStringLiteral("ids")).toText();
    }
    return out;
}

}  // namespace

TEST_F(ShapedTest, ComputeEqualsDistinctKeyGrouping) {
    struct Case {
        const char* name;
        QStringList by;
        QString sql;
        // Names the column with ready-made group numbers, or stays empty when groups are to be
        // found by comparing keys.
        QString groupNumber;
        QStringList firstParents;  // the first parents' keys, in order
    };
    const QStringList note = {"jnl", "day", "ndi", "doc"};
    // The last case has rows in id order, starting with CMP, but its parents follow the group
    // numbers. Null sorts first in SQLite, so (Null, 4) is number 1, (Null, 5) number 2 and (BNC,
    // 2) number 3.
    const Case cases[] = {
        // Rows out of key order: parents in the order of their first rows, rows moved together.
        {"unordered", {"jnl"}, "SELECT * FROM lines ORDER BY id", {}, {"CMP", "BNC", "<null>"}},
        {"ordered by the keys",
         note,
         "SELECT * FROM lines ORDER BY jnl, day, ndi, doc, id",
         {},
         {"<null>,09.03.2024,4,<null>", "<null>,09.03.2024,5,X", "BNC,02.03.2024,2,<null>"}},
        {"Null keys group together",
         {"doc"},
         "SELECT * FROM lines ORDER BY id",
         {},
         {"F1", "<null>"}},
        {"dense_rank group numbers",
         {"jnl", "ndi"},
         "SELECT *, dense_rank() OVER (ORDER BY jnl, ndi) AS g FROM lines ORDER BY id",
         "g",
         {"<null>,4", "<null>,5", "BNC,2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Compute compute{
            QStringLiteral("Linii"), c.by, {{"debit", "TD"}, {"ndi", "TN"}}, c.groupNumber};
        const ShapedRecordset parents = ShapedRecordset::open(db(), {c.sql, {}}, compute);
        // Asks for linii although the chapter was defined as Linii: the name is found in any
        // letter case, while chapters() gives it back as it was written.
        QStringList got = groupsOf(parents, c.by, QStringLiteral("linii"));
        // The order of the parents is checked here, before both lists are sorted.
        for (qsizetype i = 0; i < c.firstParents.size(); ++i)
            EXPECT_TRUE(got[i].startsWith(c.firstParents[i] + QLatin1Char('|')))
                << got[i].toStdString();
        QStringList expected = sqlGroups(db(), c.by);
        // The engine returns its groups in an order of its own, so from here on just the contents
        // count: keys, sums and the ids within each chapter.
        got.sort();
        expected.sort();
        EXPECT_EQ(got, expected);
        EXPECT_EQ(parents.chapters(), QStringList{QStringLiteral("Linii")});
    }
}

// Read a few groups at a time, a statement ordered by its keys gives the groups it gives read
// whole, none split between two reads, each read holding at least the rows asked for.
TEST_F(ShapedTest, AReaderGivesWholeGroupsAFewAtATime) {
    const QStringList by{"jnl", "day", "ndi"};
    // Ordered by the grouping keys, so a group's lines arrive together and a part can end between
    // two groups. The id at the end fixes the order within a chapter.
    const ShapeStatement statement{"SELECT * FROM lines ORDER BY jnl, day, ndi, id", {}};
    const Compute compute{QStringLiteral("Linii"), by, {{"debit", "TD"}}, {}};
    const QStringList whole =
        groupsOf(ShapedRecordset::open(db(), statement, compute), by, QStringLiteral("Linii"));
    // The groups hold 1, 1, 2, 3 and 1 lines. Asked for 3, the first part cannot stop at the third
    // line, which lies inside the BNC group, and must hold at least 4. Asked for 0, a part still
    // has to bring a line, or the loop would take it for the end.
    for (const std::int64_t rows : {0, 1, 2, 3, 100}) {
        SCOPED_TRACE(rows);
        platform::db::ShapedReader reader(platform::db::Connection(file.path()), statement,
                                          compute);
        QStringList read;
        std::int64_t lines = 0;
        for (;;) {
            const ShapedRecordset part = reader.next(rows);
            // A part without parents marks the end.
            if (part.recordCount() == 0) break;
            std::int64_t partLines = 0;
            for (std::int64_t p = 0; p < part.recordCount(); ++p)
                partLines += part.chapterAt(p, QStringLiteral("Linii")).recordCount();
            lines += partLines;
            // The part that reaches the eighth and last line may be shorter than asked for, so the
            // lower limit is checked just before that point.
            if (lines < 8) {
                EXPECT_GE(partLines, std::max<std::int64_t>(rows, 1));
            }
            read += groupsOf(part, by, QStringLiteral("Linii"));
        }
        EXPECT_EQ(read, whole);
        EXPECT_EQ(lines, 8);
        // Past the end the reader can still be asked, and the empty result keeps its fields: three
        // keys and one sum. The chapter is not counted as a field.
        EXPECT_EQ(reader.next(rows).fieldCount(), 3 + 1);
    }
}

TEST_F(ShapedTest, ComputeSumsCountNullAsZeroAndKeepWholeNumbers) {
    const Compute compute{
        QStringLiteral("Linii"), {QStringLiteral("jnl")}, {{"credit", "TC"}, {"ndi", "TN"}}, {}};
    ShapedRecordset rs = ShapedRecordset::open(
        db(), {QStringLiteral("SELECT * FROM lines WHERE jnl = ? ORDER BY id"), {"cmp"}}, compute);
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.value(QStringLiteral("TC")), Variant(5.0));  // 0 + Null + 5 + 0
    // The sum of integers stays an integer, here 1 + 1 + 3 + 1 = 6. It must not turn into a double
    // just because the sum beside it is one.
    EXPECT_EQ(rs.value(QStringLiteral("TN")).type(), Variant::Type::Integer);
    EXPECT_EQ(rs.value(QStringLiteral("tn")).toInt64(), 6);
    EXPECT_EQ(rs.chapter(QStringLiteral("Linii")).recordCount(), 4);
    // Whole numbers past the 64-bit range go on as a double.
    const ShapedRecordset big = ShapedRecordset::open(
        db(),
        {QStringLiteral("SELECT 1 AS jnl, 9223372036854775807 AS ndi, 0 AS credit UNION ALL "
                        "SELECT 1, 1, 0"),
         {}},
        compute);
    // 9223372036854775807 + 1 is 2 to the 63rd, one past the largest 64-bit integer. A double
    // holds that value exactly, so it can be compared as it stands.
    EXPECT_DOUBLE_EQ(big.value(QStringLiteral("TN")).toDouble(), 9223372036854775808.0);

    // A grouping key that the statement does not return is refused when opening, with the same
    // number as an unknown chapter below.
    EXPECT_EQ(shapedErrorOf([&] {
                  ShapedRecordset::open(
                      db(), {QStringLiteral("SELECT * FROM lines"), {}},
                      Compute{QStringLiteral("L"), {QStringLiteral("lipsa")}, {}, {}});
              }),
              3265);
    EXPECT_EQ(shapedErrorOf([&] { rs.chapter(QStringLiteral("Lipsa")); }), 3265);
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(shapedErrorOf([&] { rs.value(0); }), 3021);
    // A failing statement has to reach the caller through open as well; the test asks for an error
    // without fixing its number.
    EXPECT_NE(shapedErrorOf([&] {
                  ShapedRecordset::open(db(), {QStringLiteral("SELECT * FROM lipsa"), {}}, compute);
              }),
              0);
}

TEST_F(ShapedTest, RelateOnTwoKeys) {
    db().execute(QStringLiteral(
        "CREATE TABLE notes (pos INTEGER, jnl TEXT, ndi INTEGER);"
        "INSERT INTO notes VALUES (1, 'cmp', 1), (2, 'BNC', 2), (3, 'CMP', 9), (4, NULL, 4),"
        " (5, 'CMP', 1), (6, 'BNC', 1)"));
    // The child statement is not ordered by the relation keys.
    const std::vector<Relate> relations = {
        {QStringLiteral("Linii"),
         {QStringLiteral("SELECT id, jnl, ndi FROM lines WHERE id <> ? ORDER BY cont, id"), {8}},
         {{QStringLiteral("jnl"), QStringLiteral("JNL")},
          {QStringLiteral("ndi"), QStringLiteral("NDI")}},
         {}}};
    ShapedRecordset notes = ShapedRecordset::open(
        db(), {QStringLiteral("SELECT * FROM notes ORDER BY pos"), {}}, relations);
    // Sorted by cont as text and then by id, the child rows come as 6, 7, 1, 4, 5, 3, 2. Those
    // with cmp and 1 are 7, 1, 3 in that order, those with BNC and 2 are 5, 2.
    QStringList got;
    for (; !notes.eof(); notes.moveNext()) {
        // The chapter belongs to the parent on which the cursor stands and has a cursor of its
        // own, starting at its first row.
        ShapedRecordset lines = notes.chapter(QStringLiteral("linii"));
        QStringList ids;
        for (; !lines.eof(); lines.moveNext()) ids << lines.value(QStringLiteral("id")).toText();
        got << ids.join(QLatin1Char(','));
    }
    // Case-insensitive texts match; a Null key or a note without lines has an empty chapter;
    // two parents with one key share the rows, in the child statement's order.
    EXPECT_EQ(got, (QStringList{"7,1,3", "5,2", "", "", "7,1,3", ""}));
}

TEST_F(ShapedTest, RelationsNestUnderTheirChildRows) {
    // Account 401 occurs under both A and B, so details must match on both keys to land in the
    // right place. The rows with a Null codbug belong to no centre, and detail 6 has a centre but
    // no account to hang under.
    db().execute(QStringLiteral(
        "CREATE TABLE centres (codbug TEXT);"
        "INSERT INTO centres VALUES ('B'), ('A'), ('C');"
        "CREATE TABLE accounts (codbug TEXT, cont TEXT);"
        "INSERT INTO accounts VALUES ('A', '411'), ('B', '401'), ('A', '401'), (NULL, '401');"
        "CREATE TABLE details (id INTEGER, codbug TEXT, cont TEXT);"
        "INSERT INTO details VALUES (1, 'A', '401'), (2, 'B', '401'), (3, 'A', '411'),"
        " (4, 'A', '401'), (5, NULL, '401'), (6, 'C', '5121')"));
    const std::vector<Relate> relations = {
        {QStringLiteral("CM_Cont"),
         {QStringLiteral("SELECT * FROM accounts ORDER BY cont"), {}},
         {{QStringLiteral("CODBUG"), QStringLiteral("CODBUG")}},
         {{QStringLiteral("Cont_Detalii"),
           {QStringLiteral("SELECT * FROM details ORDER BY id DESC"), {}},
           {{QStringLiteral("CODBUG"), QStringLiteral("CODBUG")},
            {QStringLiteral("CONT"), QStringLiteral("CONT")}},
           {}}}}};
    const ShapedRecordset centres =
        ShapedRecordset::open(db(), {QStringLiteral("SELECT * FROM centres"), {}}, relations);
    QStringList tree;
    for (std::int64_t c = 0; c < centres.recordCount(); ++c) {
        // Each centre becomes one text: its code, then its accounts, with the ids of their details
        // in brackets and written without a separator.
        QString line = centres.valueAt(c, 0).toText() + QLatin1Char(':');
        const ShapedRecordset accounts = centres.chapterAt(c, QStringLiteral("CM_Cont"));
        for (std::int64_t a = 0; a < accounts.recordCount(); ++a) {
            line += QLatin1Char(' ') + accounts.valueAt(a, 1).toText() + QLatin1Char('[');
            // Taken from the accounts chapter and not from the centres, since the inner relation
            // is defined on the child rows.
            const ShapedRecordset details = accounts.chapterAt(a, QStringLiteral("Cont_Detalii"));
            for (std::int64_t d = 0; d < details.recordCount(); ++d)
                line += details.valueAt(d, 0).toText();
            line += QLatin1Char(']');
        }
        tree << line;
    }
    // Under A, 401[41] means details 4 and 1, as their statement sorts ids downwards, and the
    // accounts follow cont. The centres keep the order of their own statement, and C stays in the
    // result with an empty chapter.
    EXPECT_EQ(tree, (QStringList{"B: 401[2]", "A: 401[41] 411[3]", "C:"}));
}
