/*
 * Exercises the links that make up a statement row: accounts linked to a row, and rows linked into
 * totals. A total stores a record for each row linked to it directly and derived records for the
 * rows it receives through those links, each naming its source row. The tests build small
 * structures with linkRow, or with sums() where an incomplete holder is wanted, then compare the
 * stored records, the evaluated totals or the lists offered. The last two tests do the same on the
 * seeded balance sheet.
 */
#include <gtest/gtest.h>

#include <QMap>
#include <QStringList>
#include <functional>

#include "statements/DesignerLinks.h"
#include "statements/DesignerRows.h"
#include "statements/StatementForm.h"
#include "statements/StepError.h"
#include "support/QStringPrint.h"

using platform::Variant;

namespace {

// Rows of the small form named by letters, placed at chosen positions, and the records of
// [Randuri - Randuri] read back by those names.
class DesignerLinks : public testsupport::StatementForm {
protected:
    // row() numbers and places the row by creation order; the update then moves its place alone.
    // NRow therefore remains the creation number: the fifth row named has NRow 5 even at position
    // 10.
    qint64 named(const char* name, const char* type, int position) {
        const qint64 id = row({type});
        db.execute(QStringLiteral("UPDATE VU_FROW SET NRow_INT = ? WHERE ID_Row = ?"),
                   {position, id});
        names[id] = QString::fromLatin1(name);
        return id;
    }

    // The total's records as "child sign", "/source" on a derived record, sorted.
    QStringList records(qint64 total) {
        QStringList out;
        for (auto r = db.query(QStringLiteral("SELECT ID_ChildROW, IsPlus, IsDerivat, RowSource "
                                              "FROM \"Randuri - Randuri\" WHERE ID_ParentROW = ?"),
                               {total});
             !r.eof(); r.moveNext()) {
            // Plus is stored as -1, so the sign is told by zero or not zero.
            QString text = names.value(r.value(0).toInt64()) + QLatin1Char(' ') +
                           (r.value(1).toInt64() == 0 ? QLatin1Char('-') : QLatin1Char('+'));
            // A direct record should carry no source. One that does gets a text no expectation
            // contains, so the comparison fails and shows the record.
            if (r.value(2).toInt64() != 0)
                text += QLatin1Char('/') + names.value(r.value(3).toInt64());
            else if (!r.value(3).isNull())
                text += QStringLiteral("/direct with a source");
            out << text;
        }
        // The query sets no order, so the texts are sorted here; "+" sorts before "-", which puts
        // "C +" ahead of "C -/P".
        out.sort();
        return out;
    }

    // Covers the whole table, the seeded forms' records included, so a before and after comparison
    // also catches changes outside the small form.
    QString table() {
        return db
            .scalar(QStringLiteral("SELECT group_concat(ID_ParentROW || ' ' || ID_ChildROW || ' ' "
                                   "|| IsPlus || ' ' || IsDerivat || ' ' || COALESCE(RowSource, "
                                   "'-'), ',') FROM (SELECT * FROM \"Randuri - Randuri\" ORDER BY "
                                   "rowid)"))
            .textOrEmpty();
    }

    // Filled by named(); a row created with row() directly would print with an empty name.
    QMap<qint64, QString> names;
};

// A linked row shows its sign after the type, as in "03 T+"; a row merely offered has no sign and
// shows as "01 D".
QStringList numbers(const std::vector<statements::RowItem>& items) {
    QStringList out;
    for (const auto& item : items) out << item.number + QLatin1Char(' ') + item.type + item.op;
    return out;
}

}  // namespace

TEST(DesignerLinkTexts, SignsNumbersAndKinds) {
    EXPECT_EQ(statements::signText(Variant(-1)), "+");
    EXPECT_EQ(statements::signText(Variant(0)), "-");
    EXPECT_EQ(statements::signText(Variant::null()), "-");
    const struct {
        Variant nrow;
        const char* shown;
    } numbersShown[] = {{5, "05"}, {12, "12"}, {105, "105"}, {-5, "-05"}, {Variant::null(), ""}};
    // Numbers are padded to two digits with the minus sign not counted, so -5 becomes "-05" and
    // 105 keeps its three digits.
    for (const auto& c : numbersShown) EXPECT_EQ(statements::rowNumberText(c.nrow), c.shown);
    const struct {
        const char *box, *stored, *shown;
    } kinds[] = {{"T - Toate", "", "T"},
                 {"", "", "T"},
                 {"C - Credit", "C", "C"},
                 {"D - Debit", "D", "D"},
                 {"x", "x", "x"}};
    // Each kind makes the round trip from box to table to list. "T - Toate" and an empty box are
    // both stored as an empty text, which is shown again as "T"; an unknown kind passes through
    // unchanged.
    for (const auto& c : kinds) {
        SCOPED_TRACE(c.box);
        const QString stored = statements::storedKind(QString::fromLatin1(c.box));
        EXPECT_EQ(stored, c.stored);
        EXPECT_EQ(statements::shownKind(stored), c.shown);
    }
}

// Each account makes one link; unlinking takes every link of the account to the row; an
// account linked to one row stays offered to the others.
TEST_F(DesignerLinks, AccountLinksAndTheirLists) {
    const qint64 d1 = named("D1", "D", 1), d2 = named("D2", "D", 2);
    statements::linkAccounts(db, d1, kForm, {"5121", "371"}, true, "");
    statements::linkAccounts(db, d1, kForm, {"401"}, false, "C");
    statements::linkAccounts(db, d2, kForm, {"5121"}, false, "D");
    std::vector<statements::AccountItem> linked = statements::linkedAccounts(db, d1);
    QStringList shown;
    for (const auto& a : linked) shown << a.cont + a.op + a.kind;
    // The list comes in text order, not in the order of linking: 371 stands before 5121 although
    // it was linked after it.
    EXPECT_EQ(shown, (QStringList{"371+T", "401-C", "5121+T"}));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(Cont || ':' || IsPlus || ':' || Tip || "
                                       "':' || ID_Book) FROM \"Randuri - Conturi\" WHERE "
                                       "ID_ParentROW = ? ORDER BY Cont"),
                        {d1})
                  .toText(),
              QStringLiteral("371:-1::90,401:0:C:90,5121:-1::90"));
    QStringList offered = statements::unlinkedAccounts(db, d1);
    EXPECT_FALSE(offered.contains("5121") || offered.contains("371") || offered.contains("401"));
    EXPECT_TRUE(statements::unlinkedAccounts(db, d2).contains("371"));
    // No link belongs to row 0, so its list is the full one, and the three accounts linked to D1
    // make up the difference.
    EXPECT_EQ(offered.size() + 3, statements::unlinkedAccounts(db, 0).size());

    // Account 5121 is linked to both rows; taking it from D1 must leave D2's link in place.
    statements::unlinkAccount(db, d1, kForm, "5121");
    EXPECT_TRUE(statements::unlinkedAccounts(db, d1).contains("5121"));
    EXPECT_EQ(statements::linkedAccounts(db, d1).size(), 2U);
    EXPECT_EQ(statements::linkedAccounts(db, d2).size(), 1U);
}

// A link the row already has (written meanwhile by another handle) refuses the whole batch.
TEST_F(DesignerLinks, ADuplicateAccountLinkWritesNothing) {
    const qint64 d1 = named("D1", "D", 1);
    platform::db::Connection other(company.path());
    statements::linkAccounts(other, d1, kForm, {"401"}, true, "");
    try {
        // 371 comes before the duplicate 401 in the batch, so its link has to be undone as well:
        // D1 ends with the one link written through the other connection.
        statements::linkAccounts(db, d1, kForm, {"371", "401", "5121"}, true, "");
        FAIL() << "linked twice";
    } catch (const statements::StepError& e) {
        EXPECT_EQ(e.line(), 100);
        // The step error must still be recognisable as a constraint violation after it has been
        // wrapped with its step's line.
        EXPECT_TRUE(platform::db::isConstraintViolation(e));
    }
    EXPECT_EQ(statements::linkedAccounts(db, d1).size(), 1U);
}

// C holds X (+) and Y (-); P is held by A1 before it and by A2 after it. Every holder of P
// receives C and the rows beneath it, wherever it stands; a link closing a cycle is refused.
TEST_F(DesignerLinks, LinkingCompletesEveryHolder) {
    const qint64 a1 = named("A1", "T", 3), x = named("X", "D", 4), y = named("Y", "D", 5),
                 c = named("C", "T", 6), p = named("P", "T", 10), a2 = named("A2", "T", 20);
    statements::linkRow(db, c, x, true);
    statements::linkRow(db, c, y, false);
    EXPECT_EQ(records(c), (QStringList{"X +", "Y -"}));
    // Both holders get just their record of P, so whatever else they show later was added by
    // linkRow.
    sums(a1, p, false);
    sums(a2, p, true);

    // Signs multiply along the path. P takes C by minus and C holds Y by minus, so Y is plus in P.
    // A1 holds P by minus, which turns C and X to plus and Y to minus; A2 holds P by plus and
    // keeps P's signs. The source of a derived record is the holder's own direct child, so A1
    // names P rather than C.
    statements::linkRow(db, p, c, false);
    EXPECT_EQ(records(p), (QStringList{"C -", "X -/C", "Y +/C"}));
    EXPECT_EQ(records(a1), (QStringList{"C +/P", "P -", "X +/P", "Y -/P"}));
    EXPECT_EQ(records(a2), (QStringList{"C -/P", "P +", "X -/P", "Y +/P"}));

    // A1 already holds P, so placing A1 beneath P would make P a part of itself.
    const QString before = table();
    try {
        statements::linkRow(db, p, a1, true);
        FAIL() << "a cycle linked";
    } catch (const statements::StepError& e) {
        EXPECT_EQ(e.number(), platform::kErrProgramMessage);
        // The message gives P's NRow, 5 as the fifth row named, not its position 10.
        EXPECT_EQ(e.description(), "Randul 5 se insumeaza pe sine");
    }
    EXPECT_EQ(table(), before);
}

// Unlinking C takes C and the rows beneath it from P and from every holder of P, unless a holder
// reaches them on another path. "Sterge Asocieri " empties P and what its holders had through it.
TEST_F(DesignerLinks, UnlinkingAndClearingFollowTheDirectLinks) {
    const qint64 x = named("X", "D", 1), c = named("C", "T", 2), p = named("P", "T", 3),
                 a = named("A", "T", 4), b = named("B", "T", 5);
    statements::linkRow(db, c, x, true);
    statements::linkRow(db, p, c, true);
    statements::linkRow(db, a, p, false);
    statements::linkRow(db, a, c, true);  // A also holds C directly
    // B starts with the record of P alone. Linking X to B next also brings in what P holds, which
    // is why B then shows C and X with source P.
    sums(b, p, true);
    statements::linkRow(db, b, x, true);
    // The same child may appear once per path: A holds C by plus directly and by minus through P,
    // and X likewise through C and through P.
    EXPECT_EQ(records(a), (QStringList{"C +", "C -/P", "P -", "X +/C", "X -/P"}));
    EXPECT_EQ(records(b), (QStringList{"C +/P", "P +", "X +", "X +/P"}));

    // What goes from the holders is the part that came through P. A keeps C and the X sourced from
    // C, and B keeps its direct X; both still hold P itself, now empty.
    statements::unlinkRow(db, p, c);
    EXPECT_EQ(records(p), QStringList{});
    EXPECT_EQ(records(a), (QStringList{"C +", "P -", "X +/C"}));
    EXPECT_EQ(records(b), (QStringList{"P +", "X +"}));
    EXPECT_EQ(records(c), (QStringList{"X +"}));

    // The link is restored first so that clearing has something to remove. C is P's sole direct
    // link, so clearing P must end in the same records as unlinking C did.
    statements::linkRow(db, p, c, true);
    statements::clearRowLinks(db, p);
    EXPECT_EQ(records(p), QStringList{});
    EXPECT_EQ(records(a), (QStringList{"C +", "P -", "X +/C"}));
    EXPECT_EQ(records(b), (QStringList{"P +", "X +"}));
}

// Totals linked from the top down evaluate to their whole structure, and stay so after an
// unlink and a row deletion.
TEST_F(DesignerLinks, TotalsFollowTheStructureShown) {
    const qint64 d1 = named("D1", "D", 1), d2 = named("D2", "D", 2), t1 = named("T1", "T", 3),
                 d3 = named("D3", "D", 4), t2 = named("T2", "T", 5), d4 = named("D4", "D", 6),
                 t3 = named("T3", "T", 7);
    const struct {
        qint64 row;
        const char* cont;
        double amount;
    } details[] = {{d1, "5121", 1000}, {d2, "5311", 200}, {d3, "371", 30}, {d4, "301", 4}};
    for (const auto& d : details) {
        account(d.row, d.cont);
        line(d.cont, "2024-03-01", d.amount, 0);
    }
    // T3 takes T2 while T2 is still empty, and T2 takes T1 in the same state. Each later link must
    // therefore climb to the totals above it, or T3 would miss D1, D2 and D3.
    statements::linkRow(db, t3, t2, true);
    statements::linkRow(db, t3, d4, true);
    statements::linkRow(db, t2, t1, true);
    statements::linkRow(db, t2, d3, false);
    statements::linkRow(db, t1, d1, true);
    statements::linkRow(db, t1, d2, true);
    // values() returns every stored record of a row, so a repeated evaluation that left old
    // records behind would give more than three texts.
    const auto totals = [&] {
        statements::evaluateForm(db, year());
        return values(t1) + values(t2) + values(t3);
    };
    // T1 is 1000 + 200 = 1200, T2 is 1200 - 30 = 1170, and T3 is 1170 + 4 = 1174.
    EXPECT_EQ(totals(), (QStringList{"0|1200", "0|1170", "0|1174"}));

    // T2 already holds T1, so this link would close a cycle; the totals must come out the same
    // after the refusal.
    EXPECT_THROW(statements::linkRow(db, t1, t2, true), platform::Error);
    EXPECT_EQ(totals(), (QStringList{"0|1200", "0|1170", "0|1174"}));

    statements::unlinkRow(db, t1, d2);
    EXPECT_EQ(totals(), (QStringList{"0|1000", "0|970", "0|974"}));
    // Deleting D3 also removes the 30 that T2 subtracted, so T2 rises from 970 to 1000 and T3 from
    // 974 to 1004.
    ASSERT_TRUE(statements::deleteRow(db, d3));
    EXPECT_EQ(totals(), (QStringList{"0|1000", "0|1000", "0|1004"}));
}

// The left list leaves out the total, rows without a type or a number, every child of the
// total's records and every row holding the total; the right list holds the direct links only.
TEST_F(DesignerLinks, RowListsOfATotal) {
    const qint64 d1 = named("D1", "D", 1), d2 = named("D2", "D", 2), t1 = named("T1", "T", 3),
                 t2 = named("T2", "T", 4);
    const qint64 heading = named("H", "D", 5), unnumbered = named("U", "D", 6);
    // One row loses its type and another its number, so each fails a single condition of the left
    // list. T2 gets a three-digit number to show that the list doesn't cut it.
    db.execute(QStringLiteral("UPDATE VU_FROW SET TRow = NULL WHERE ID_Row = ?"), {heading});
    db.execute(QStringLiteral("UPDATE VU_FROW SET NRow = NULL WHERE ID_Row = ?"), {unnumbered});
    db.execute(QStringLiteral("UPDATE VU_FROW SET NRow = 105 WHERE ID_Row = ?"), {t2});
    EXPECT_EQ(numbers(statements::unlinkedRows(db, t1, kForm)),
              (QStringList{"01 D", "02 D", "105 T"}));
    statements::linkRow(db, t1, d1, true);
    statements::linkRow(db, t1, d2, false);
    statements::linkRow(db, t2, t1, true);
    EXPECT_EQ(numbers(statements::linkedRows(db, t2)), QStringList{"03 T+"});
    // D1 and D2 are children of T2 through T1, so they are not offered although the right list
    // shows T1 alone.
    EXPECT_EQ(numbers(statements::unlinkedRows(db, t2, kForm)), QStringList{});
    EXPECT_EQ(numbers(statements::linkedRows(db, t1)), (QStringList{"01 D+", "02 D-"}));
    // T2 is missing here because it holds T1, and linking it into T1 would close a cycle.
    EXPECT_EQ(numbers(statements::unlinkedRows(db, t1, kForm)), QStringList{});
    statements::clearRowLinks(db, t1);
    // Clearing T1 frees D1 and D2, but T2 still holds T1 and stays out of the list.
    EXPECT_EQ(numbers(statements::unlinkedRows(db, t1, kForm)), (QStringList{"01 D", "02 D"}));
}

// A failure in any step of a link or an unlink leaves the table as it was.
TEST_F(DesignerLinks, AFailedStepWritesNothing) {
    const qint64 x = named("X", "D", 1), c = named("C", "T", 2), p = named("P", "T", 3),
                 a = named("A", "T", 1);
    statements::linkRow(db, c, x, true);
    sums(a, p, true);
    const struct {
        // The row ids are written into the trigger text because SQLite accepts no bound parameters
        // inside a trigger.
        std::string when;
        std::function<void()> run;
        int line;
    } cases[] = {
        {"BEFORE INSERT ON \"Randuri - Randuri\" WHEN NEW.RowSource = " + std::to_string(c),
         [&] { statements::linkRow(db, p, c, true); }, 260},
        {"BEFORE INSERT ON \"Randuri - Randuri\" WHEN NEW.ID_ParentROW = " + std::to_string(a),
         [&] { statements::linkRow(db, p, c, true); }, 260},
        {"BEFORE INSERT ON \"Randuri - Randuri\" WHEN NEW.RowSource IS NULL",
         [&] { statements::linkRow(db, p, c, true); }, 130},
        {"BEFORE DELETE ON \"Randuri - Randuri\" WHEN OLD.ID_ParentROW = " + std::to_string(a),
         [&] { statements::unlinkRow(db, p, c); }, 70},
        {"BEFORE DELETE ON \"Randuri - Randuri\" WHEN OLD.RowSource IS NOT NULL",
         [&] { statements::clearRowLinks(db, p); }, 40},
    };
    // The link is in place before the cases run, so the unlink and clear cases have derived
    // records to delete, and the link cases link the same pair again.
    statements::linkRow(db, p, c, true);
    const QString before = table();
    for (const auto& k : cases) {
        SCOPED_TRACE(k.when);
        db.execute(QStringLiteral("CREATE TRIGGER blocat ") + QString::fromStdString(k.when) +
                   QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'tabela blocata'); END"));
        try {
            k.run();
            ADD_FAILURE() << "no failure";
        } catch (const statements::StepError& e) {
            // The line tells which step failed: 130 for the direct record, 260 for the derived
            // ones, whether they belong to P or to its holder A.
            EXPECT_EQ(e.line(), k.line);
            EXPECT_EQ(e.description(), "tabela blocata");
        }
        EXPECT_EQ(table(), before);
        // The next case creates a trigger of the same name, and must fail on its own step rather
        // than on this one.
        db.execute(QStringLiteral("DROP TRIGGER blocat"));
    }
}

// The seeded balance sheet linked again through the link routine, from the bottom up or from
// the top down, holds exactly the seeded records.
TEST(DesignerLinksSeed, RelinkingTheBalanceSheetInAnyOrderGivesTheSeededRecords) {
    testsupport::TempCompany company;
    platform::db::Connection db(company.path());
    // Signs are reduced to 0 or 1 and the records sorted by their text, so neither the stored form
    // of plus nor the order of writing affects the comparison.
    const QString formRecords = QStringLiteral(
        "SELECT l.ID_ParentROW || ' ' || l.ID_ChildROW || ' ' || (l.IsPlus <> 0) || ' ' || "
        "l.IsDerivat || ' ' || COALESCE(l.RowSource, '-') FROM \"Randuri - Randuri\" l JOIN "
        "VU_FROW p ON p.ID_Row = l.ID_ParentROW WHERE p.CODE = 10 ORDER BY 1");
    auto read = [&] {
        QStringList out;
        for (auto r = db.query(formRecords); !r.eof(); r.moveNext()) out << r.value(0).toText();
        return out;
    };
    const QStringList seeded = read();
    // Children of each total with their signs, taken from the direct records alone; linkRow has to
    // produce the derived ones again.
    QMap<qint64, std::vector<std::pair<qint64, bool>>> direct;
    for (auto r = db.query(QStringLiteral(
             "SELECT l.ID_ParentROW, l.ID_ChildROW, l.IsPlus FROM \"Randuri - Randuri\" l JOIN "
             "VU_FROW p ON p.ID_Row = l.ID_ParentROW WHERE p.CODE = 10 AND l.IsDerivat = 0 "
             "ORDER BY l.rowid"));
         !r.eof(); r.moveNext())
        direct[r.value(0).toInt64()].emplace_back(r.value(1).toInt64(), r.value(2).toInt64() != 0);
    // Guards against an empty or nearly empty seed, with which the comparisons below would prove
    // little.
    ASSERT_GT(seeded.size(), direct.size() * 2);

    for (const bool bottomUp : {true, false}) {
        SCOPED_TRACE(bottomUp ? "bottom up" : "top down");
        db.execute(
            QStringLiteral("DELETE FROM \"Randuri - Randuri\" WHERE ID_ParentROW IN (SELECT "
                           "ID_Row FROM VU_FROW WHERE CODE = 10)"));
        QMap<qint64, bool> linked;
        // A subtotal can be reached from several totals, so it is marked on the first visit and
        // linked once. The function calls itself by name, hence std::function instead of auto.
        std::function<void(qint64)> link = [&](qint64 total) {
            if (linked.value(total)) return;
            linked[total] = true;
            // A detail row has no entry in the map, so value() gives an empty list and the descent
            // ends there.
            for (const auto& [child, plus] : direct.value(total)) {
                // Bottom up, the child is complete before its total takes it. Top down, the total
                // takes the child first, and the links made under the child afterwards must reach
                // the total too.
                if (bottomUp) link(child);
                statements::linkRow(db, total, child, plus);
                if (!bottomUp) link(child);
            }
        };
        for (auto it = direct.keyBegin(); it != direct.keyEnd(); ++it) link(*it);
        EXPECT_EQ(read(), seeded);
    }
}

// A detail row linked into row 36 of the seeded balance sheet reaches every total holding row 36,
// row 41 among them, with the sign each holds row 36 by.
TEST(DesignerLinksSeed, ARowAddedUnderATotalReachesEveryHolder) {
    testsupport::TempCompany company;
    platform::db::Connection db(company.path());
    const auto idOf = [&](int nrow) {
        return db
            .scalar(QStringLiteral("SELECT ID_Row FROM VU_FROW WHERE CODE = 10 AND NRow = ?"),
                    {nrow})
            .toInt64();
    };
    const qint64 row36 = idOf(36);
    const qint64 added = statements::insertRow(
        db, 10, 1000, statements::rowFields({"D", "", "", "Rand nou", -1, ""}));
    statements::linkRow(db, row36, added, true);
    // Row 36 itself is left out, since it holds the added row but not itself; otherwise the two
    // lists could not be equal.
    const auto holders = [&](qint64 child) {
        QStringList out;
        for (auto r = db.query(QStringLiteral("SELECT ID_ParentROW || ' ' || (IsPlus <> 0) FROM "
                                              "\"Randuri - Randuri\" WHERE ID_ChildROW = ? AND "
                                              "ID_ParentROW <> ? ORDER BY 1"),
                               {child, row36});
             !r.eof(); r.moveNext())
            out << r.value(0).toText();
        return out;
    };
    // Also proves that the list isn't empty, so the next comparison can't pass on two empty lists.
    // The new row was linked by plus, so each holder's sign for row 36 carries over to it
    // unchanged.
    EXPECT_TRUE(holders(row36).contains(QStringLiteral("%1 1").arg(idOf(41))));
    EXPECT_EQ(holders(added), holders(row36));
}
