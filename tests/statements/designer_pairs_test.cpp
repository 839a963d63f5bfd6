/*
 * Tests the pairs of total rows on a form: listing them, offering rows for them, refusing bad
 * choices and saving changes. Saving a pair touches two tables, the pair record and the
 * GetValoarePozitiva flag of the rows in it, so the tests read both back through pairs() and
 * flags(). The refusal check needs no database and is tested alone. The last test blocks the flag
 * update to show that both tables change together or not at all.
 */
#include <gtest/gtest.h>

#include "platform/Error.h"
#include "statements/DesignerPairs.h"
#include "statements/StatementForm.h"
#include "support/QStringPrint.h"
#include "support/TableRows.h"

using statements::PairRefusal;
using statements::RowPair;

namespace {

// Form 90's rows: totals numbered 1, 3 and 4, a detail row 2 between them.
class DesignerPairs : public testsupport::StatementForm {
protected:
    // The base SetUp must come first, as it opens db and adds the form. The shared row counter
    // then numbers the rows 1 to 4 in the order of these calls.
    void SetUp() override {
        StatementForm::SetUp();
        a = row({"T"});
        row({"D"});
        b = row({"T"});
        c = row({"T"});
    }

    // The rows' flags, "NRow:flag" in form order.
    QStringList flags() {
        return testsupport::tableRows(
            db, QStringLiteral("SELECT NRow || ':' || GetValoarePozitiva FROM VU_FROW "
                               "WHERE CODE = %1 ORDER BY NRow_INT")
                    .arg(kForm));
    }
    QStringList pairs() {
        // A pair counts as the form's by its first row, which also keeps the seeded pairs of other
        // forms out of the result.
        return testsupport::tableRows(
            db, QStringLiteral("SELECT ID_Asociere, ID_RowUnu, ID_RowDoi FROM "
                               "\"Randuri - Perechi\" WHERE ID_RowUnu IN (SELECT ID_Row FROM "
                               "VU_FROW WHERE CODE = %1) ORDER BY ID_Asociere")
                    .arg(kForm));
    }
    QString pair(std::int64_t id, std::int64_t first, std::int64_t second) {
        return QStringLiteral("%1|%2|%3").arg(id).arg(first).arg(second);
    }
    // The two row numbers stay empty; changing and deleting in these tests work with the ids.
    RowPair stored(std::int64_t id, std::int64_t first, std::int64_t second) {
        return {id, {}, {}, first, second};
    }

    qint64 a = 0;
    qint64 b = 0;
    qint64 c = 0;
};

TEST_F(DesignerPairs, ListsTheFormsPairsAndItsNumberedTotals) {
    const std::int64_t ab = statements::addPair(db, a, b);
    const std::int64_t ca = statements::addPair(db, c, a);
    // A row that lost its number shows empty; a deleted row hides its pair; a pair whose first
    // row is another form's is that form's.
    db.execute(QStringLiteral("UPDATE VU_FROW SET NRow = NULL WHERE ID_Row = ?"), {a});
    // The row is deleted by SQL after its pair was saved, so the pair's second id no longer leads
    // to a row.
    const qint64 gone = row({"T"});
    statements::addPair(db, b, gone);
    db.execute(QStringLiteral("DELETE FROM VU_FROW WHERE ID_Row = ?"), {gone});
    db.execute(
        QStringLiteral("INSERT INTO VU_FROW (CODE, TRow, NRow, NRow_INT) "
                       "VALUES (91, 'T', 1, 1)"));
    // The argument is evaluated before the call, so it is the id of the row just inserted in form
    // 91, not of a pair.
    statements::addPair(db, db.lastInsertId(), b);

    QStringList listed;
    for (const RowPair& p : statements::formPairs(db, kForm))
        listed << QStringLiteral("%1 %2/%3 %4/%5")
                      .arg(p.id)
                      .arg(p.first, p.second)
                      .arg(p.idFirst)
                      .arg(p.idSecond);
    // A has no number now, so its side is empty in both pairs: first in "/3" and second in "4/".
    EXPECT_EQ(listed, (QStringList{QStringLiteral("%1 /3 %2/%3").arg(ab).arg(a).arg(b),
                                   QStringLiteral("%1 4/ %2/%3").arg(ca).arg(c).arg(a)}));

    // Totals only, with a number, in form order (not number order).
    db.execute(QStringLiteral("UPDATE VU_FROW SET NRow_INT = 0 WHERE ID_Row = ?"), {c});
    // With C moved to place 0 the order is C, A, B, which reads 4, 7, 3 by number and so differs
    // from number order. The detail row 2 is not offered.
    db.execute(QStringLiteral("UPDATE VU_FROW SET NRow = 7 WHERE ID_Row = ?"), {a});
    QStringList offered;
    for (const statements::PairableRow& r : statements::pairableRows(db, kForm))
        offered << QStringLiteral("%1/%2").arg(r.number).arg(r.idRow);
    EXPECT_EQ(offered, (QStringList{QStringLiteral("4/%1").arg(c), QStringLiteral("7/%1").arg(a),
                                    QStringLiteral("3/%1").arg(b)}));
}

// The inputs overlap so that the order of checks shows: "7" twice is unlisted as well as equal and
// must give SameRow, and an empty box gives MissingRow although it is also unlisted.
TEST(DesignerPairRefusal, ChecksInTheirOrder) {
    const struct {
        const char* first;
        const char* second;
        bool firstListed;
        bool secondListed;
        PairRefusal refusal;
    } cases[] = {
        {"", "3", false, true, PairRefusal::MissingRow},
        {"1", "", true, false, PairRefusal::MissingRow},
        {"1", "1", true, true, PairRefusal::SameRow},
        {"7", "7", false, false, PairRefusal::SameRow},
        {"7", "3", false, true, PairRefusal::UnlistedRow},
        {"1", "07", true, false, PairRefusal::UnlistedRow},
        {"1", "3", true, true, PairRefusal::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + c.second);
        EXPECT_EQ(
            statements::pairRefusal(QString::fromLatin1(c.first), QString::fromLatin1(c.second),
                                    c.firstListed, c.secondListed),
            c.refusal);
    }
}

TEST_F(DesignerPairs, SavingSetsAndClearsTheRowsFlags) {
    // Each new pair takes the id of its own insert, a second pair of the same rows too.
    const std::int64_t ab = statements::addPair(db, a, b);
    // Two pairs may join the same rows, so a new pair's id can't be found by looking up its rows.
    const std::int64_t twin = statements::addPair(db, a, b);
    EXPECT_NE(twin, ab);
    EXPECT_EQ(pairs(), (QStringList{pair(ab, a, b), pair(twin, a, b)}));
    EXPECT_EQ(flags(), (QStringList{"1:-1", "2:0", "3:-1", "4:0"}));

    // A, B changed to A, C: A keeps its flag, B loses it although the twin still holds it.
    statements::changePair(db, stored(ab, a, b), a, c);
    EXPECT_EQ(pairs(), (QStringList{pair(ab, a, c), pair(twin, a, b)}));
    EXPECT_EQ(flags(), (QStringList{"1:-1", "2:0", "3:0", "4:-1"}));

    // Deleting clears both rows, A although the twin holds it.
    statements::deletePair(db, stored(ab, a, c));
    EXPECT_EQ(pairs(), (QStringList{pair(twin, a, b)}));
    // The change had already cleared B, and the deletion clears A and C, so no flag is left
    // although the twin pair remains.
    EXPECT_EQ(flags(), (QStringList{"1:0", "2:0", "3:0", "4:0"}));
}

TEST_F(DesignerPairs, AFailedWriteChangesNothing) {
    // Saved before the trigger exists, since adding a pair updates VU_FROW and would fail after
    // it. Change and delete need this stored pair to work on.
    const std::int64_t ab = statements::addPair(db, a, b);
    db.execute(
        QStringLiteral("CREATE TRIGGER blocat BEFORE UPDATE ON VU_FROW "
                       "BEGIN SELECT RAISE(ABORT, 'tabela blocata'); END"));
    const QStringList pairsBefore = pairs();
    const QStringList flagsBefore = flags();
    // The trigger hits the flag update, so the pair record must be undone or left unwritten too,
    // whichever of the two is written first.
    EXPECT_THROW(statements::addPair(db, b, c), platform::Error);
    EXPECT_THROW(statements::changePair(db, stored(ab, a, b), a, c), platform::Error);
    EXPECT_THROW(statements::deletePair(db, stored(ab, a, b)), platform::Error);
    EXPECT_EQ(pairs(), pairsBefore);
    EXPECT_EQ(flags(), flagsBefore);
    // A failed call must also close its transaction, or later writes on this connection would fall
    // inside it.
    EXPECT_EQ(db.transactionDepth(), 0);
}

}  // namespace
