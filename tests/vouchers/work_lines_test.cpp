/*
 * Checks the two parts that keep a user's voucher lines in order: LineCounters, which hands out
 * line and group numbers, and LiniiDiverse, which reads, changes and clears the lines of one user.
 * The counters look at the whole table while the store is bound to a single name, so the tests mix
 * rows of several users. Rows are compared as "user:NRLINIE:LINREF:COTATVA" in the order they were
 * inserted, with "-" for null.
 */
#include <gtest/gtest.h>

#include <limits>

#include "VoucherFixture.h"
#include "platform/Error.h"
#include "vouchers/LineCounters.h"
#include "vouchers/WorkLines.h"

using platform::Variant;
using namespace vouchers;

namespace {

using WorkLines = vouchertest::VoucherTest;

// The counters start after the largest numbers of every user's lines.
TEST_F(WorkLines, CountersStartAfterTheWholeTable) {
    // The numbers are Variants so that a row can have a null group.
    struct Row {
        const char* user;
        Variant nrLinie, linRef;
    };
    struct Case {
        const char* name;
        std::vector<Row> rows;
        std::int64_t nrLinie, linRef;
    };
    // Each column has its own maximum: 40 and 12 give 41 and 13, whoever owns the row. A null
    // group counts as none, so the group number starts at 1 while the line number follows 5 with
    // 6.
    const Case cases[] = {
        {"empty table", {}, 1, 1},
        {"another user's lines", {{"bogdan", 40, 12}, {"bogdan", 7, 3}, {"Ștefan", 2, 1}}, 41, 13},
        {"no group numbers", {{"bogdan", 5, Variant::null()}}, 6, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db.execute(QStringLiteral("DELETE FROM vu_Div"));
        for (const Row& row : c.rows) line(QString::fromUtf8(row.user), row.nrLinie, row.linRef);
        const LineCounters counters = LineCounters::load(db);
        EXPECT_EQ(counters.urmatorulNrLinie(), c.nrLinie);
        EXPECT_EQ(counters.urmatorulLinRef(), c.linRef);
    }
}

// The numbers are 32-bit: the last one is handed out, the next raises and stays.
TEST_F(WorkLines, CounterPastTheRangeRaisesOverflow) {
    // The line number is stored one below the limit, leaving a single number to hand out. The
    // group number is at the limit, so its first request already raises.
    const int largest = std::numeric_limits<std::int32_t>::max();
    line(QStringLiteral("bogdan"), largest - 1, largest);
    LineCounters counters = LineCounters::load(db);
    EXPECT_EQ(counters.iaNrLinie(), largest);
    // The second round shows that a refused request does not move the counter: it neither wraps
    // round nor starts handing out numbers again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            counters.iaNrLinie();
            FAIL() << "no overflow";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.number(), platform::kErrOverflow);
        }
        try {
            counters.iaLinRef();
            FAIL() << "no overflow";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.number(), platform::kErrOverflow);
        }
    }
    // Both counters return to 1 although the row with the huge numbers is still in the table, so
    // restart does not depend on the stored rows.
    counters.restart();
    EXPECT_EQ(counters.iaNrLinie(), 1);
    EXPECT_EQ(counters.iaLinRef(), 1);
    EXPECT_EQ(counters.iaLinRef(), 2);
}

// Two users with the same line and group numbers: the reading, the group clearing and the
// document copy of one touch only that user's rows; the name matches in any letter case (ş and
// ș alike).
TEST_F(WorkLines, EachUserTouchesOnlyOwnRows) {
    // The rows are inserted out of number order, so that neither expected reading order matches
    // the insertion order. Bogdan's rows reuse group 1 and numbers 1 and 2.
    line(QStringLiteral("ştefan"), 2, 1, 19.0);
    line(QStringLiteral("ştefan"), 1, 2, 19.0);
    line(QStringLiteral("ştefan"), 3, 1, 19.0);
    line(QStringLiteral("bogdan"), 1, 1, 19.0);
    line(QStringLiteral("bogdan"), 2, 1, 19.0);
    db.execute(QStringLiteral("UPDATE vu_Div SET CONT = NRLINIE, DocExplicatie = ''"));
    db.execute(QStringLiteral("UPDATE vu_Div SET DocExplicatie = Null WHERE NRLINIE = 3"));
    LiniiDiverse store(db, QStringLiteral("ȘTEFAN"));

    const auto order = [&](OrdineLinii ordine) {
        QStringList shown;
        for (auto own = store.linii(ordine); !own.eof(); own.moveNext())
            shown << own[QStringLiteral("UserName")].toText() + QLatin1Char(':') +
                         own[QStringLiteral("NRLINIE")].toText();
        return shown;
    };
    EXPECT_EQ(order(OrdineLinii::ContTert), (QStringList{"ştefan:1", "ştefan:2", "ştefan:3"}));
    EXPECT_EQ(order(OrdineLinii::LinRefNrLinie), (QStringList{"ştefan:2", "ştefan:3", "ştefan:1"}));

    store.anulareCotaTva(1);
    EXPECT_EQ(lines(), (QStringList{"ştefan:2:1:-", "ştefan:1:2:19", "ştefan:3:1:-",
                                    "bogdan:1:1:19", "bogdan:2:1:19"}));

    store.copiazaDocument(QStringLiteral("NC 5"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(ifnull(DocExplicatie, '-'), ',') "
                                       "FROM (SELECT DocExplicatie FROM vu_Div ORDER BY ID)"))
                  .toText(),
              "NC 5,NC 5,-,,");

    // Each user gets a header row, as stergeTot must remove the header along with the lines but
    // only for its own user.
    db.execute(
        QStringLiteral("INSERT INTO vu_Div2 (DOC, UserName) VALUES ('S', 'ştefan'), "
                       "('B', 'bogdan')"));
    store.stergeTot();
    EXPECT_EQ(lines(), (QStringList{"bogdan:1:1:19", "bogdan:2:1:19"}));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(DOC) FROM vu_Div2")).toText(), "B");
}

// "Stergere" deletes the header and the lines together, or neither; an emptied table then
// numbers from 1 again.
TEST_F(WorkLines, ClearingIsAllOrNothing) {
    line(QStringLiteral("Ștefan"), 7, 4);
    db.execute(QStringLiteral("INSERT INTO vu_Div2 (DOC, UserName) VALUES ('S', 'Ștefan')"));
    // The trigger fires for each deleted line, so the test needs a line in the table. It does not
    // guard vu_Div2, so the header survives only if both deletions stand or fall together.
    db.execute(
        QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON vu_Div "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    LiniiDiverse store(db, QStringLiteral("Ștefan"));
    EXPECT_THROW(store.stergeTot(), platform::Error);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM vu_Div2")).toInt(), 1);
    EXPECT_EQ(lines(), QStringList{"Ștefan:7:4:-"});

    // The same store object is used again, so a failed clearing must not leave it or the database
    // stuck in a half-finished transaction.
    db.execute(QStringLiteral("DROP TRIGGER refuse"));
    store.stergeTot();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM vu_Div2")).toInt(), 0);
    EXPECT_TRUE(lines().isEmpty());
    // Loaded afresh, since counters read before the clearing would not have noticed the deletion.
    const LineCounters counters = LineCounters::load(db);
    EXPECT_EQ(counters.urmatorulNrLinie(), 1);
    EXPECT_EQ(counters.urmatorulLinRef(), 1);
}

}  // namespace
