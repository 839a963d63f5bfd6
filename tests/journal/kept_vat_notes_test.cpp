/*
 * Writes journal lines and checks after each group of writes that Vu_NOTE_TVA holds a row for just
 * the notes with a VAT line, with the right day and counts. The single test is one running story
 * on a temporary company: each step starts from the rows the previous one left, so steps cannot be
 * reordered or dropped alone. Lines are added through one lambda, changed by plain SQL, and
 * removed by SQL or journal::deleteNote; another lambda compares the outcome with literal rows and
 * with the support code's own check.
 */
#include <gtest/gtest.h>

#include "data/JournalTotals.h"
#include "journal/NoteDeletion.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "support/JournalTotals.h"
#include "support/TempCompany.h"

using platform::db::Connection;

namespace {

// Gives one text per note, such as "1|2026-03-05|01100". The five counts run together in the
// query's order, so they can be told apart only while each has one digit. A Null day becomes a
// dash, because || with Null would make the whole text Null.
QStringList noteTva(Connection& db) {
    QStringList out;
    for (platform::db::Recordset r = db.query(QStringLiteral(
             "SELECT NDI || '|' || ifnull(DATAINR, '-') || '|' || NCOLECTATA || NDEDUCTIBILA || "
             "NPARTENER || NVAMA || NINCHIDERE FROM Vu_NOTE_TVA ORDER BY NDI"));
         !r.eof(); r.moveNext())
        out << r.value(0).toText();
    return out;
}

}  // namespace

// The notes with VAT lines are kept as the lines are written, whatever their order and whoever
// writes them: lines added before and after the VAT line, a line's account, partner, note and
// day changed, lines and notes deleted; each count as the rebuild from the lines makes it.
TEST(KeptVatNotes, FollowEveryWriteOfLines) {
    testsupport::TempCompany company;
    Connection db(company.path());
    const auto linie =
        [&db](int ndi, int nr, const char* zi, const char* cont, double debit, double credit,
              const platform::Variant& tert = platform::Variant::null(), const char* doc = "F") {
            db.execute(
                QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, "
                               "DEBIT, CREDIT, TERT, DOC) VALUES (?, ?, 'JD', ?, ?, ?, ?, ?, ?)"),
                {ndi, nr, QString::fromLatin1(zi), QString::fromLatin1(cont), debit, credit, tert,
                 QString::fromLatin1(doc)});
        };
    const auto verifica = [&db](const char* pas, const QStringList& asteptat) {
        SCOPED_TRACE(pas);
        EXPECT_EQ(noteTva(db), asteptat);
        EXPECT_EQ(testsupport::notesVatMismatches(db), QStringList());
    };
    // A purchase, its partner line last; a customs note; a sale by cash; a note without VAT.
    linie(1, 1, "2026-03-05", "6022", 100, 0);
    linie(1, 2, "2026-03-05", "4426.19", 19, 0);
    verifica("a VAT line first", {"1|2026-03-05|01000"});
    linie(1, 3, "2026-03-05", "401", 0, 119, 7);
    linie(2, 1, "2026-03-08 10:00:00", "4426.19", 190, 0);
    linie(2, 2, "2026-03-08 10:00:00", "446", 0, 190);
    linie(3, 1, "2026-03-09", "5311", 119, 0);
    linie(3, 2, "2026-03-09", "707", 0, 100);
    linie(3, 3, "2026-03-09", "4427.19", 0, 19);
    linie(4, 1, "2026-03-09", "5311", 10, 0);
    linie(4, 2, "2026-03-09", "704", 0, 10);
    // Note 4 has no VAT account, so it must be absent; note 2's hour is dropped from its day.
    verifica("notes written", {"1|2026-03-05|01100", "2|2026-03-08|01010", "3|2026-03-09|10000"});
    // The 4423 line turns note 3 from 10000 to 10001, and a partner on the 446 line turns note 2
    // from 01010 to 01110.
    db.execute(QStringLiteral("UPDATE Vu_LINII SET CONT = '4423' WHERE NDI = 3 AND NRLINIE = 2"));
    db.execute(QStringLiteral("UPDATE Vu_LINII SET TERT = 9 WHERE NDI = 2 AND NRLINIE = 2"));
    db.execute(QStringLiteral("UPDATE Vu_LINII SET DATAINR = '2026-04-01' WHERE NDI = 1"));
    verifica("accounts, partners and days changed",
             {"1|2026-04-01|01100", "2|2026-03-08|01110", "3|2026-03-09|10001"});
    // One UPDATE touches two notes: note 3 loses its only VAT line and its row, while note 4 gains
    // both.
    db.execute(QStringLiteral("UPDATE Vu_LINII SET NDI = 4 WHERE NDI = 3 AND NRLINIE = 3"));
    db.execute(
        QStringLiteral("UPDATE Vu_LINII SET CONT = '4427.09' WHERE NDI = 1 AND NRLINIE = 2"));
    verifica("a VAT line moved to another note, a purchase's VAT made a sale's",
             {"1|2026-04-01|10100", "2|2026-03-08|01110", "4|2026-03-09|10000"});
    // Note 2 keeps its 446 line with partner 9, but without a VAT line it has no row.
    db.execute(QStringLiteral("DELETE FROM Vu_LINII WHERE NDI = 2 AND NRLINIE = 1"));
    journal::deleteNote(db, 1);
    verifica("a VAT line and a note deleted", {"4|2026-03-09|10000"});
    {
        platform::db::Transaction t(db);
        data::remakeJournalTotals(db, QStringLiteral("main"));
        t.commit();
    }
    verifica("made again from the lines", {"4|2026-03-09|10000"});
}
