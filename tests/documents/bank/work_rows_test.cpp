/*
 * Tests the store of a user's bank work rows and the counter that numbers new ones, against real
 * tables so that the effect on other users' rows can be read back. The counter is loaded once from
 * the store's rows, then hands out numbers by itself until it is restarted. Triggers make the
 * database refuse a deletion, to show what remains after a failure.
 */
#include <gtest/gtest.h>

#include <limits>

#include "BankFixture.h"
#include "documents/bank/WorkRows.h"
#include "platform/Error.h"

using platform::Variant;
using namespace bank;

namespace {

using WorkRows = banktest::BankTest;

// Two users with the same line numbers: the reading, the document copy and "Stergere" of one
// touch only that user's rows; the name matches in any letter case (ş and ș alike).
TEST_F(WorkRows, EachUserTouchesOnlyOwnRows) {
    // Inserted out of number order on purpose: linii() must return 3, 1, 2, the order of
    // insertion, while the next number comes from the largest, 3, and not from the last row read.
    line(QStringLiteral("ştefan"), 3, QStringLiteral("5121"), 10.0, 0.0);
    line(QStringLiteral("bogdan"), 1, QStringLiteral("5121"), 20.0, 0.0);
    line(QStringLiteral("ştefan"), 1, QStringLiteral("401"), 30.0, 0.0);
    line(QStringLiteral("ştefan"), 2, QStringLiteral("4111"), 0.0, 40.0);
    db.execute(QStringLiteral("UPDATE vu_Banca SET DocExplicatie = Null WHERE NRLINIE = 2"));
    db.execute(QStringLiteral("UPDATE vu_Banca SET DocExplicatie = 'OP 1' WHERE NRLINIE = 3"));
    LiniiBanca store(db, QStringLiteral("ȘTEFAN"));

    QStringList own;
    for (auto rows = store.linii(); !rows.eof(); rows.moveNext())
        own << rows[QStringLiteral("NRLINIE")].toText();
    EXPECT_EQ(own, (QStringList{"3", "1", "2"}));
    EXPECT_TRUE(store.areLinii());
    EXPECT_EQ(NrLinieUrmator::load(store).urmator(), 4);

    // Only an empty explanation is filled: in insertion order OP 1 stays, bogdan's empty one
    // stays, the third becomes "OP 7 " with its trailing blank, and Null stays Null, shown here as
    // a dash.
    store.copiazaDocument(QStringLiteral("OP 7 "));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(ifnull(DocExplicatie, '-'), '|') "
                                       "FROM (SELECT DocExplicatie FROM vu_Banca ORDER BY rowid)"))
                  .toText(),
              "OP 1||OP 7 |-");

    db.execute(QStringLiteral(
        "INSERT INTO vu_Banc2 (DOC, UserName) VALUES ('S', 'ştefan'), ('B', 'bogdan')"));
    store.stergeTot();
    EXPECT_EQ(lines(), QStringList{"bogdan:1:20:0"});
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(DOC) FROM vu_Banc2")).toText(), "B");
    EXPECT_FALSE(store.areLinii());
    EXPECT_EQ(NrLinieUrmator::load(store).urmator(), 1);
}

// The next line number: the user's largest NRLINIE plus one, 1 without a numbered line.
TEST_F(WorkRows, NextLineNumber) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, Variant>> rows;  // user, NRLINIE
        std::int64_t next;
    };
    const Case cases[] = {
        {"no line", {}, 1},
        {"own lines among another user's", {{"Ștefan", 4}, {"Ștefan", 9}, {"bogdan", 50}}, 10},
        {"lines without number", {{"Ștefan", Variant::null()}}, 1},
        {"past 16 bits", {{"Ștefan", 40000}}, 40001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db.execute(QStringLiteral("DELETE FROM vu_Banca"));
        for (const auto& [user, nr] : c.rows)
            line(QString::fromUtf8(user), nr, QStringLiteral("5121"), 1.0, 0.0);
        EXPECT_EQ(NrLinieUrmator::load(LiniiBanca(db, QStringLiteral("Ștefan"))).urmator(), c.next);
    }
}

// The numbers are 32-bit: the last one is handed out, the next raises Overflow and stays;
// "Stergere" starts again from 1.
TEST_F(WorkRows, LineNumberPastTheRangeRaisesOverflow) {
    const int largest = std::numeric_limits<std::int32_t>::max();
    // The sum is made in 64 bits, as largest + 5 would overflow an int. The first value leaves one
    // number to hand out; the second is already past the range, yet loading it must not fail, only
    // ia().
    for (const std::int64_t stored : {std::int64_t{largest} - 1, std::int64_t{largest} + 5}) {
        SCOPED_TRACE(stored);
        db.execute(QStringLiteral("DELETE FROM vu_Banca"));
        line(QStringLiteral("Ștefan"), Variant(static_cast<long long>(stored)),
             QStringLiteral("5121"), 1.0, 0.0);
        NrLinieUrmator nr = NrLinieUrmator::load(LiniiBanca(db, QStringLiteral("Ștefan")));
        if (stored < largest) {
            EXPECT_EQ(nr.ia(), largest);
        }
        // Tried twice because a failed ia() must not move the counter or wrap it round to a usable
        // number.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                nr.ia();
                FAIL() << "no overflow";
            } catch (const platform::Error& e) {
                EXPECT_EQ(e.number(), platform::kErrOverflow);
            }
        }
        // Clears the overflow without a new load, although the large number is still in the table.
        nr.restart();
        EXPECT_EQ(nr.ia(), 1);
        EXPECT_EQ(nr.ia(), 2);
    }
}

// "Stergere" deletes the header and the lines together, or neither.
TEST_F(WorkRows, DeleteAllIsAllOrNothing) {
    line(QStringLiteral("Ștefan"), 7, QStringLiteral("5121"), 1.0, 0.0);
    db.execute(QStringLiteral("INSERT INTO vu_Banc2 (DOC, UserName) VALUES ('S', 'Ștefan')"));
    // Lets the header be deleted but not the lines. SQLite's ABORT undoes only the failing
    // statement, so a header deleted before it comes back only if both deletions share a
    // transaction that is rolled back.
    db.execute(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE DELETE ON vu_Banca BEGIN SELECT RAISE(ABORT, 'refused'); "
        "END"));
    LiniiBanca store(db, QStringLiteral("Ștefan"));
    EXPECT_THROW(store.stergeTot(), platform::Error);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM vu_Banc2")).toInt(), 1);
    EXPECT_EQ(lines(), QStringList{"Ștefan:7:1:0"});

    db.execute(QStringLiteral("DROP TRIGGER refuse"));
    // The same store is used again, so the failed attempt must not have left it unable to delete.
    store.stergeTot();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM vu_Banc2")).toInt(), 0);
    EXPECT_TRUE(lines().isEmpty());
}

}  // namespace
