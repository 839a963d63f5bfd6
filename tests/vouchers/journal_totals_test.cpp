/*
 * Checks that the totals in Vu_RULAJE, Vu_RULAJE_TERT and Vu_RULAJE_ZI follow the journal lines in
 * Vu_LINII, without the tests ever writing to the totals themselves. One test inserts a few lines
 * and compares the totals with sums worked out by hand. The other runs a list of writes, one after
 * another on the same database, and after each asks journalTotalsMismatches for differences. Its
 * steps depend on the lines left by earlier ones, so adding, moving or removing a step can change
 * what later steps touch.
 */
#include <functional>
#include <tuple>

#include "VoucherFixture.h"
#include "journal/BulkDeletion.h"
#include "journal/NoteDeletion.h"
#include "journal/Reversal.h"
#include "journal/cBLLNoteContabile.h"
#include "support/JournalTotals.h"
#include "vouchers/Posting.h"

using journal::cBLLNoteContabile;

namespace {

// Used as the ORDER BY of the query, so the rows come in a fixed order that the expected lists can
// spell out. Partner comes first here, which puts all rows of partner 7 before those of partner 8.
const QString kPartnerKeys = QStringLiteral("TERT, CONT, CODBUG, COD, LUNA, REDESCHIDERE");
// The day replaces the month and there is no partner, so lines of different partners on one day
// share a row.
const QString kDayKeys = QStringLiteral("CONT, CODBUG, COD, ZI, REDESCHIDERE");

// Adds to the voucher fixture a reader of the totals tables and helpers that write journal lines
// by different routes: the journal-line class, plain SQL and voucher posting.
class JournalTotals : public vouchertest::VoucherTest {
protected:
    // Every row of a table of totals in the order of its keys, its columns joined by "|" (for
    // Vu_RULAJE "CONT|CODBUG|COD|LUNA|REDESCHIDERE|DEBIT|CREDIT|DEVDEBIT|DEVCREDIT|NRLINII"),
    // Null as "-".
    QStringList totals(
        const QString& table = QStringLiteral("Vu_RULAJE"),
        const QString& keys = QStringLiteral("CONT, CODBUG, COD, LUNA, REDESCHIDERE")) {
        QStringList shown;
        // Table and column names cannot be bound as parameters, so they are put into the text.
        // SELECT * makes the expected strings depend on the table's column order: a column added
        // or moved there changes every one of them.
        for (auto r = db.query(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(table, keys));
             !r.eof(); r.moveNext()) {
            QStringList fields;
            for (int f = 0; f < r.fieldCount(); ++f)
                fields << (r.value(f).isNull() ? QStringLiteral("-") : r.value(f).toText());
            shown << fields.join(QLatin1Char('|'));
        }
        return shown;
    }

    // Writes one line through the journal-line class and returns its note number. The line starts
    // in journal JD on 31 January 2026 with the given account and debit; set runs after these
    // defaults and before AddNota, so a caller can add fields or override any of them.
    long addNota(
        const QString& cont, double debit,
        const std::function<void(cBLLNoteContabile&)>& set = [](cBLLNoteContabile&) {}) {
        cBLLNoteContabile line;
        line.setJurnal(QStringLiteral("JD"));
        line.setDataInr(QDate(2026, 1, 31));
        line.setCont(cont);
        line.setDebit(debit);
        set(line);
        line.AddNota(db, false);
        return line.NDI();
    }

    // A write of one statement that changes at least one line.
    std::function<void()> change(const char* statement) {
        // Keeps only the pointer to the statement, which is enough for the string literals passed
        // here. The row count guards the step itself: a WHERE that no longer matches any line
        // would otherwise pass without testing anything.
        return [this, statement] {
            db.execute(QString::fromLatin1(statement));
            EXPECT_GT(db.rowsAffected(), 0);
        };
    }

    // Posts a balanced voucher, 100 paid on 5121 against 100 received on 7588, and returns its
    // note number for the steps that reverse, move and delete it. The lines are inserted under the
    // same user name that the posting is called with.
    long postVoucher() {
        for (const auto& [cont, plata, incasare] :
             {std::tuple{"5121", 100.0, 0.0}, std::tuple{"7588", 0.0, 100.0}})
            db.execute(QStringLiteral("INSERT INTO vu_Div (NRLINIE, CONT, PLATA, INCASARE, "
                                      "CODBUG, UserName) VALUES (1, ?, ?, ?, 'CC1', 'Ștefan')"),
                       {QString::fromLatin1(cont), plata, incasare});
        vouchers::AntetSalvare antet;
        // The March date matters to the reversals below: one falls on the next day in the same
        // month, the other in April, so they reach different monthly rows.
        antet.dataInr = QDate(2026, 3, 10);
        antet.dataScadenta = QDate(2026, 4, 10);
        antet.jurnal = QStringLiteral("JD");
        antet.doc = QStringLiteral("D1");
        antet.curs = QStringLiteral("0");
        return vouchers::SalvareDateInInregistrari(db, QStringLiteral("Ștefan"), antet,
                                                   vouchers::OrdineLinii::LinRefNrLinie);
    }
};

// A row holds the lines of one account, cost centre, currency, month and reopening flag,
// whatever their partners: a time of day counts on its day, a Null document is no reopening, the
// reopening word matches in any letter case; a row goes with its last line.
TEST_F(JournalTotals, ARowGroupsTheLinesOfItsKey) {
    // For CC1 in LEI in January, the ordinary lines are 10 and 2.5, giving debit 12.5 and credit 1
    // from 2 lines; the two reopening lines give credit 6 + 1 = 7 in a row of their own. The line
    // on 1 February starts a new month, and the EUR line has neither partner nor cost centre.
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT, DEVDEBIT, DOC, COD, "
        "TERT, CODBUG) VALUES "
        "(1, 1, '2026-01-31 23:59:59', '401', 10, 0, 0, NULL, 'LEI', 7, 'CC1'),"
        "(1, 2, '2026-01-05', '401', 2.5, 1, 0, 'F1', 'LEI', 8, 'CC1'),"
        "(2, 1, '2026-02-01', '401', 4, 0, 0, 'F2', 'LEI', 7, 'CC1'),"
        "(3, 1, '2026-01-01', '401', 0, 6, 0, 'ReDeschidere', 'LEI', 7, 'CC1'),"
        "(3, 2, '2026-01-01', '401', 0, 1, 0, 'REDESCHIDERE', 'LEI', 7, 'CC1'),"
        "(4, 1, '2026-01-10', '401', 0, 0, 3, 'F3', 'EUR', NULL, NULL)"));
    EXPECT_EQ(totals(),
              (QStringList{"401|-|EUR|2026-01|0|0|0|3|0|1", "401|CC1|LEI|2026-01|0|12,5|1|0|0|2",
                           "401|CC1|LEI|2026-01|1|0|7|0|0|2", "401|CC1|LEI|2026-02|0|4|0|0|0|1"}));
    // By partner, the line without one left out; by day.
    EXPECT_EQ(
        totals(QStringLiteral("Vu_RULAJE_TERT"), kPartnerKeys),
        (QStringList{"7|401|CC1|LEI|2026-01|0|10|0|0|0|1", "7|401|CC1|LEI|2026-01|1|0|7|0|0|2",
                     "7|401|CC1|LEI|2026-02|0|4|0|0|0|1", "8|401|CC1|LEI|2026-01|0|2,5|1|0|0|1"}));
    // The EUR line missing from the partner totals is present here. Both reopening lines fall on 1
    // January and share one row, while the January lines of partners 7 and 8 separate because
    // their days differ.
    EXPECT_EQ(
        totals(QStringLiteral("Vu_RULAJE_ZI"), kDayKeys),
        (QStringList{"401|-|EUR|2026-01-10|0|0|0|3|0|1", "401|CC1|LEI|2026-01-01|1|0|7|0|0|2",
                     "401|CC1|LEI|2026-01-05|0|2,5|1|0|0|1", "401|CC1|LEI|2026-01-31|0|10|0|0|0|1",
                     "401|CC1|LEI|2026-02-01|0|4|0|0|0|1"}));

    // Notes 2 and 4 held the only February line and the only EUR line, so those rows must vanish,
    // not stay behind with zeros.
    db.execute(QStringLiteral("DELETE FROM Vu_LINII WHERE NDI IN (2, 4)"));
    // Moves a credit of 6 from the reopening row to the ordinary one: the first drops from 7 to 1
    // and from 2 lines to 1, the second rises from 1 to 7 and from 2 lines to 3.
    db.execute(QStringLiteral("UPDATE Vu_LINII SET DOC = 'F3' WHERE NDI = 3 AND NRLINIE = 1"));
    EXPECT_EQ(totals(), (QStringList{"401|CC1|LEI|2026-01|0|12,5|7|0|0|3",
                                     "401|CC1|LEI|2026-01|1|0|1|0|0|1"}));
    EXPECT_EQ(
        totals(QStringLiteral("Vu_RULAJE_TERT"), kPartnerKeys),
        (QStringList{"7|401|CC1|LEI|2026-01|0|10|6|0|0|2", "7|401|CC1|LEI|2026-01|1|0|1|0|0|1",
                     "8|401|CC1|LEI|2026-01|0|2,5|1|0|0|1"}));
    // By day the changed line joins no existing row, since the other ordinary lines are on 5 and
    // 31 January; it opens a new one for 1 January.
    EXPECT_EQ(totals(QStringLiteral("Vu_RULAJE_ZI"), kDayKeys),
              (QStringList{
                  "401|CC1|LEI|2026-01-01|0|0|6|0|0|1", "401|CC1|LEI|2026-01-01|1|0|1|0|0|1",
                  "401|CC1|LEI|2026-01-05|0|2,5|1|0|0|1", "401|CC1|LEI|2026-01-31|0|10|0|0|0|1"}));
}

// After every kind of write of journal lines the totals equal the sums of the lines. A key or
// amount column updated alone shows a column a trigger does not watch: the totals stay out of
// step from then on.
TEST_F(JournalTotals, FollowEveryWriteOfLines) {
    // Filled by the "voucher posting" step and read by later ones through the reference capture,
    // so that step must stay ahead of the reversals, the move to another month and the note
    // deletion.
    long voucher = 0;
    const struct {
        const char* what;
        std::function<void()> write;
    } writes[] = {
        {"journal-line class",
         [&] {
             addNota(QStringLiteral("5121"), 100);
             addNota(QStringLiteral("4111"), 119, [](cBLLNoteContabile& l) {
                 l.setTert(1);
                 l.setCodBUG(QStringLiteral("CC1"));
             });
             // 10 EUR at 4.5 make the 45 lei of the debit, so this line feeds both the lei and the
             // currency columns.
             addNota(QStringLiteral("5124"), 45, [](cBLLNoteContabile& l) {
                 l.setCod(QStringLiteral("EUR"));
                 l.setCurs(4.5);
                 l.setDevDebit(10);
             });
             addNota(QStringLiteral("1012"), 0, [](cBLLNoteContabile& l) {
                 l.setCredit(QStringLiteral("500"));
                 l.setDoc(QStringLiteral("REDESCHIDERE"));
             });
         }},
        {"lines a day's time, a Null document",
         [&] {
             // The two times lie two seconds apart around midnight at the end of January, so the
             // lines must land in different days and months.
             db.execute(QStringLiteral(
                 "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, DOC) VALUES "
                 "(90, 1, '2026-01-31 23:59:59', '5121', 3, NULL), "
                 "(90, 2, '2026-02-01 00:00:01', '5121', 4, 'redeschidere')"));
             // The explicit Null currency, on a line with a partner, is what the later "currency
             // to and from Null" step turns into EUR.
             db.execute(QStringLiteral(
                 "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, CREDIT, TERT, COD) VALUES "
                 "(91, 1, '2026-02-10', '401', 8, 5, NULL)"));
         }},
        {"partner documents: a reference in any case and blanks, on two accounts, lines "
         "without one on a day",
         [&] {
             db.execute(QStringLiteral(
                 "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT, MARCA, TERT) "
                 "VALUES (92, 1, '2026-01-05', '4111', 100, 0, ' Fa1', 6), "
                 "(92, 2, '2026-01-20', '4111', 0, 40, 'fa1', 6), "
                 "(92, 3, '2026-01-03', '4111', 0, 10, 'FA1', 6), "
                 "(92, 4, '2026-01-25', '4118', 5, 0, 'fa1', 6), "
                 "(92, 5, '2026-01-07', '401', 0, 30, NULL, 6), "
                 "(92, 6, '2026-01-07', '401', 0, 20, '', 6), "
                 "(92, 7, '2026-01-08', '4426', 19, 0, NULL, NULL)"));
         }},
        {"a reference's first line deleted",
         change("DELETE FROM Vu_LINII WHERE NDI = 92 AND NRLINIE = 3")},
        {"a reference changed", change("UPDATE Vu_LINII SET MARCA = 'FA2' WHERE NDI = 92 AND "
                                       "NRLINIE = 2")},
        {"a document's day moved", change("UPDATE Vu_LINII SET DATAINR = '2026-01-02' WHERE "
                                          "NDI = 92 AND NRLINIE = 1")},
        {"voucher posting", [&] { voucher = postVoucher(); }},
        {"red reversal",
         [&] {
             journal::StornareNota(db, voucher, QDate(2026, 3, 11), QStringLiteral("S1"),
                                   journal::TipStornare::Rosu);
         }},
        {"black reversal",
         [&] {
             journal::StornareNota(db, voucher, QDate(2026, 4, 1), QStringLiteral("S2"),
                                   journal::TipStornare::Negru);
         }},
        {"amounts changed",
         [&] {
             // One statement changes all four amounts on several lines at once, so differences
             // have to be carried over for each line touched.
             db.execute(
                 QStringLiteral("UPDATE Vu_LINII SET DEBIT = DEBIT * 2, CREDIT = CREDIT "
                                "+ 1, DEVDEBIT = 3, DEVCREDIT = 2 WHERE CONT LIKE '5%'"));
         }},
        {"account, partner, cost centre and currency changed",
         [&] {
             // Four key columns change together, and lines from different old rows come together
             // under one account, partner and currency. It also gives the lines of note 90 the
             // partner that the "partner taken off" step then removes.
             db.execute(
                 QStringLiteral("UPDATE Vu_LINII SET CONT = '5311', TERT = 2, CODBUG = "
                                "NULL, COD = 'USD' WHERE CONT = '5121'"));
         }},
        {"partner changed alone", change("UPDATE Vu_LINII SET TERT = 3 WHERE TERT = 1")},
        {"partner taken off", change("UPDATE Vu_LINII SET TERT = NULL WHERE NDI = 90")},
        {"partner given", change("UPDATE Vu_LINII SET TERT = 4 WHERE CONT = '7588'")},
        {"account alone", change("UPDATE Vu_LINII SET CONT = '4112' WHERE CONT = '4111'")},
        {"cost centre alone", change("UPDATE Vu_LINII SET CODBUG = 'CC2' WHERE CODBUG = 'CC1'")},
        {"cost centre to and from Null",
         change("UPDATE Vu_LINII SET CODBUG = CASE WHEN CODBUG IS NULL THEN 'CC3' END "
                "WHERE TERT IS NOT NULL")},
        {"currency to and from Null",
         change("UPDATE Vu_LINII SET COD = CASE WHEN COD IS NULL THEN 'EUR' END "
                "WHERE TERT IS NOT NULL")},
        {"date moved to another day of its month",
         change("UPDATE Vu_LINII SET DATAINR = '2026-02-20 09:30:00' WHERE NDI = 91")},
        {"debit alone", change("UPDATE Vu_LINII SET DEBIT = DEBIT + 1.25 WHERE TERT IS NOT NULL")},
        {"credit alone",
         change("UPDATE Vu_LINII SET CREDIT = CREDIT + 2.5 WHERE TERT IS NOT NULL")},
        {"currency debit alone",
         change("UPDATE Vu_LINII SET DEVDEBIT = DEVDEBIT + 3 WHERE TERT IS NOT NULL")},
        {"currency credit alone",
         change("UPDATE Vu_LINII SET DEVCREDIT = DEVCREDIT + 4 WHERE TERT IS NOT NULL")},
        {"date moved to another month",
         [&] {
             // Takes the voucher's lines out of March, while its reversals stay on their own
             // dates.
             db.execute(QStringLiteral("UPDATE Vu_LINII SET DATAINR = '2026-05-02 08:00:00' "
                                       "WHERE NDI = ?"),
                        {voucher});
         }},
        {"document made a reopening and back",
         [&] {
             // S1 is the document given to the red reversal above, so this step relies on that one
             // having run.
             db.execute(
                 QStringLiteral("UPDATE Vu_LINII SET DOC = 'Redeschidere' WHERE DOC = "
                                "'S1'"));
             // The 1012 line from the first step carries this document, so clearing it must move
             // its 500 credit out of the reopening row. The totals are compared only after both
             // statements.
             db.execute(
                 QStringLiteral("UPDATE Vu_LINII SET DOC = NULL WHERE DOC = "
                                "'REDESCHIDERE'"));
         }},
        {"a partner's line deleted", change("DELETE FROM Vu_LINII WHERE NDI = 91")},
        {"note deletion", [&] { journal::deleteNote(db, voucher); }},
        {"old notes deleted before 31.01.2026",
         [&] { journal::deleteLinesBefore(db, QDate(2026, 1, 31)); }},
    };
    // Nothing is reset between steps, and EXPECT lets the loop go on after a failure, so the first
    // step reported is the one to look at.
    for (const auto& w : writes) {
        SCOPED_TRACE(w.what);
        w.write();
        // Without this, a database with no lines and no totals would also count as a match.
        EXPECT_FALSE(totals().isEmpty());
        EXPECT_EQ(testsupport::journalTotalsMismatches(db), QStringList());
    }
    // Deleting the last lines must leave Vu_RULAJE with no rows at all, not rows whose sums are
    // zero.
    db.execute(QStringLiteral("DELETE FROM Vu_LINII"));
    EXPECT_EQ(totals(), QStringList());
}

}  // namespace
