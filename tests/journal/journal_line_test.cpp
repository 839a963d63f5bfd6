/*
 * Writes journal lines through `cBLLNoteContabile` into a temporary company and reads `Vu_LINII`
 * back, to fix how values are rounded, defaulted and numbered. `AddNota` with false starts a new
 * note, with true it adds a line to the note the object holds, and either way the object then
 * carries the numbers it was given. The remaining tests cover the caller's transaction and the
 * errors raised when the table or the database refuses a line.
 */
#include <gtest/gtest.h>

#include <functional>

#include "journal/cBLLNoteContabile.h"
#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "support/TempCompany.h"

using journal::cBLLNoteContabile;
using platform::Variant;
using platform::db::Connection;

namespace {

// A value as the table holds it, "Null" for Null.
QString stored(const Variant& value) {
    // Keeps Null apart from an empty text: an unset TERT is stored as Null, an unset LITM as "".
    return value.isNull() ? QStringLiteral("Null") : value.toText();
}

class JournalLine : public ::testing::Test {
protected:
    // A line of 31.01.2026 in lei on 5121, with `set` applied, written as a new note; the
    // named column of the row it wrote.
    QString written(const std::function<void(cBLLNoteContabile&)>& set, const char* column) {
        // `set` runs after the defaults, so a case can replace them, as the leap-year case does
        // with the date. Each call writes a note of its own with one line, so the query by NDI
        // finds a single row.
        cBLLNoteContabile line;
        line.setJurnal(QStringLiteral("B01"));
        line.setDataInr(QDate(2026, 1, 31));
        line.setCont(QStringLiteral("5121"));
        set(line);
        line.AddNota(db, false);
        return stored(db.query(QStringLiteral("SELECT * FROM Vu_LINII WHERE NDI = ?"), {line.NDI()})
                          .value(QString::fromLatin1(column)));
    }

    int lineCount() { return db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII")).toInt(); }

    // Must stay declared before `db`, which opens its path; members are destroyed in reverse
    // order, so the connection closes before the company goes.
    testsupport::TempCompany company;
    Connection db{company.path()};
};

TEST_F(JournalLine, WritesEachPropertyAsTheTableWantsIt) {
    struct Case {
        const char* what;
        std::function<void(cBLLNoteContabile&)> set;
        const char* column;
        const char* expected;
    };
    // 0.125 and 0.375 are exact in binary, so they are true ties, and both go to the even digit:
    // 0,12 and 0,38. A due date a month after 31.01 is held to the last day of February. 70000 is
    // past the 16-bit range, so a narrower type on the way would show.
    const Case cases[] = {
        {"debit tie down", [](auto& l) { l.setDebit(0.125); }, "DEBIT", "0,12"},
        {"debit tie up", [](auto& l) { l.setDebit(0.375); }, "DEBIT", "0,38"},
        {"credit text", [](auto& l) { l.setCredit(QStringLiteral("0,125")); }, "CREDIT", "0,12"},
        {"no currency", [](auto& l) { l.setCurs(4.5); }, "COD", "LEI"},
        {"no currency rate", [](auto& l) { l.setCurs(4.5); }, "CURS", "0"},
        {"lei at 1",
         [](auto& l) {
             l.setCod(QStringLiteral("LEI"));
             l.setCurs(1);
         },
         "CURS", "0"},
        {"lei at 4.5",
         [](auto& l) {
             // A rate of 4.5 is kept when LEI is given outright; without a currency the same rate
             // is stored as 0.
             l.setCod(QStringLiteral("LEI"));
             l.setCurs(4.5);
         },
         "CURS", "4,5"},
        {"currency", [](auto& l) { l.setCod(QStringLiteral("EUR")); }, "COD", "EUR"},
        {"due a month on", [](auto&) {}, "DATASCAD", "28.02.2026"},
        {"due in a leap year", [](auto& l) { l.setDataInr(QDate(2028, 1, 31)); }, "DATASCAD",
         "29.02.2028"},
        {"no branch", [](auto& l) { l.setCodSucursala(QString()); }, "CodSucursala", "Null"},
        {"branch", [](auto& l) { l.setCodSucursala(QStringLiteral("S1")); }, "CodSucursala", "S1"},
        {"no partner", [](auto&) {}, "TERT", "Null"},
        {"partner", [](auto& l) { l.setTert(7); }, "TERT", "7"},
        {"32-bit reference", [](auto& l) { l.setTVA_LinRef(70000); }, "TVA_LINREF", "70000"},
        {"32-bit operation", [](auto& l) { l.setCodOper(70000); }, "CODOPER", "70000"},
        {"empty mark", [](auto&) {}, "LITM", ""},
        {"VAT on collection left", [](auto&) {}, "TVAINC", "False"},
    };
    for (const Case& c : cases) EXPECT_EQ(written(c.set, c.column), c.expected) << c.what;
}

TEST_F(JournalLine, CreditReadsBackAsRomanianTextAndRefusesOtherText) {
    cBLLNoteContabile line;
    // The dot groups thousands and the comma marks decimals. The tie 1234,565 goes to the even
    // digit, 1234,56, and reads back without the grouping dot.
    line.setCredit(QStringLiteral("1.234,565"));
    EXPECT_EQ(line.Credit(), QStringLiteral("1234,56"));
    // The double nearest to 2.675 lies slightly below it, so rounding its binary value would give
    // 2.67; 2.68 shows that the tie is judged on the decimal value.
    line.setDebit(2.675);
    EXPECT_EQ(line.Debit(), 2.68);
    try {
        line.setCredit(QStringLiteral("12.5x"));
        ADD_FAILURE() << "took text that is no number";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.number(), platform::kErrTypeMismatch);
    }
}

// Note numbers start at 1; a line joins its note with the next line number, whoever wrote the
// note's earlier lines, and a new note takes the largest number + 1 even with gaps.
TEST_F(JournalLine, NumbersNotesAndLines) {
    cBLLNoteContabile line;
    line.setDataInr(QDate(2026, 3, 2));
    line.AddNota(db, false);
    EXPECT_EQ(line.NDI(), 1);
    EXPECT_EQ(line.NRLINIE(), 1);
    {
        // Lines joined inside an open transaction must count those not yet committed, or the
        // second would get number 2 again.
        platform::db::Transaction transaction(db);
        line.AddNota(db, true);
        EXPECT_EQ(line.NRLINIE(), 2);
        line.AddNota(db, true);
        EXPECT_EQ(line.NRLINIE(), 3);
        transaction.commit();
    }
    // A line the class did not write, with a gap before it both in notes and in lines: the next
    // line must be 5, not 2.
    db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE) VALUES (9, 4)"));
    cBLLNoteContabile other;
    other.setNDI(9);
    other.AddNota(db, true);
    EXPECT_EQ(other.NRLINIE(), 5);
    // With false the note number 9 held by the object is not reused: the largest number gives 10,
    // and the lines start at 1 again.
    other.AddNota(db, false);
    EXPECT_EQ(other.NDI(), 10);
    EXPECT_EQ(other.NRLINIE(), 1);
    EXPECT_EQ(db.transactionDepth(), 0);
    // Rowid order is the order of writing, so the text shows each line once, in turn.
    EXPECT_EQ(stored(db.scalar(QStringLiteral("SELECT group_concat(NDI || '/' || NRLINIE) FROM "
                                              "(SELECT * FROM Vu_LINII ORDER BY rowid)"))),
              QStringLiteral("1/1,1/2,1/3,9/4,9/5,10/1"));
}

// A caller's rollback takes its lines away.
TEST_F(JournalLine, WritesInsideTheCallersTransaction) {
    cBLLNoteContabile line;
    {
        // The block ends without `commit`, so both lines are rolled back. This fails if `AddNota`
        // commits on its own.
        platform::db::Transaction transaction(db);
        line.AddNota(db, false);
        line.AddNota(db, true);
    }
    EXPECT_EQ(lineCount(), 0);
    EXPECT_EQ(db.transactionDepth(), 0);
}

// The insert follows the table as it is: a column no property matches (here TVAINC, no longer
// last) refuses the line with "Linia 210" and writes nothing; the last column is never written.
TEST_F(JournalLine, AColumnWithoutAPropertyRefusesTheLine) {
    cBLLNoteContabile line;
    // Written while the table still fits, so the refusal below comes from the added column alone;
    // this is also the one line counted at the end.
    line.AddNota(db, false);
    db.execute(QStringLiteral("ALTER TABLE Vu_LINII ADD COLUMN EXTRA TEXT DEFAULT 'x'"));
    try {
        line.AddNota(db, false);
        ADD_FAILURE() << "wrote a line with a column it has no property for";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.number(), 438);
        // The column's name in brackets is followed by the step with no blank between them.
        EXPECT_TRUE(e.description().endsWith(QStringLiteral("(TVAINC)Linia 210")))
            << e.description().toStdString();
    }
    EXPECT_EQ(lineCount(), 1);
    EXPECT_EQ(db.transactionDepth(), 0);
}

TEST_F(JournalLine, ADatabaseErrorNamesItsStep) {
    // The trigger aborts each insert but leaves reading alone, so the numbers can still be worked
    // out and the failure falls on the insert itself.
    db.execute(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Vu_LINII "
                       "BEGIN SELECT RAISE(ABORT, 'refuzat'); END"));
    cBLLNoteContabile line;
    try {
        line.AddNota(db, false);
        ADD_FAILURE() << "the insert did not fail";
    } catch (const platform::Error& e) {
        // Compares the whole text: the database's own message, then the step, joined without a
        // separator.
        EXPECT_EQ(e.description(), QStringLiteral("refuzatLinia 270"));
    }
}

}  // namespace
