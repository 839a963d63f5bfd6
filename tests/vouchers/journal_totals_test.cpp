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

class JournalTotals : public vouchertest::VoucherTest {
protected:
    // Every row of the totals, "CONT|CODBUG|COD|LUNA|REDESCHIDERE|DEBIT|CREDIT|DEVDEBIT|DEVCREDIT|
    // NRLINII", Null as "-".
    QStringList totals() {
        QStringList shown;
        for (auto r = db.query(QStringLiteral(
                 "SELECT * FROM Vu_RULAJE ORDER BY CONT, CODBUG, COD, LUNA, REDESCHIDERE"));
             !r.eof(); r.moveNext()) {
            QStringList fields;
            for (int f = 0; f < r.fieldCount(); ++f)
                fields << (r.value(f).isNull() ? QStringLiteral("-") : r.value(f).toText());
            shown << fields.join(QLatin1Char('|'));
        }
        return shown;
    }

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

    long postVoucher() {
        for (const auto& [cont, plata, incasare] :
             {std::tuple{"5121", 100.0, 0.0}, std::tuple{"7588", 0.0, 100.0}})
            db.execute(QStringLiteral("INSERT INTO vu_Div (NRLINIE, CONT, PLATA, INCASARE, "
                                      "CODBUG, UserName) VALUES (1, ?, ?, ?, 'CC1', 'Ștefan')"),
                       {QString::fromLatin1(cont), plata, incasare});
        vouchers::AntetSalvare antet;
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

    db.execute(QStringLiteral("DELETE FROM Vu_LINII WHERE NDI IN (2, 4)"));
    db.execute(QStringLiteral("UPDATE Vu_LINII SET DOC = 'F3' WHERE NDI = 3 AND NRLINIE = 1"));
    EXPECT_EQ(totals(), (QStringList{"401|CC1|LEI|2026-01|0|12,5|7|0|0|3",
                                     "401|CC1|LEI|2026-01|1|0|1|0|0|1"}));
}

// After every kind of write of journal lines the totals equal the sums of the lines.
TEST_F(JournalTotals, FollowEveryWriteOfLines) {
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
             db.execute(QStringLiteral(
                 "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, DOC) VALUES "
                 "(90, 1, '2026-01-31 23:59:59', '5121', 3, NULL), "
                 "(90, 2, '2026-02-01 00:00:01', '5121', 4, 'redeschidere')"));
         }},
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
             db.execute(
                 QStringLiteral("UPDATE Vu_LINII SET DEBIT = DEBIT * 2, CREDIT = CREDIT "
                                "+ 1, DEVDEBIT = 3, DEVCREDIT = 2 WHERE CONT LIKE '5%'"));
         }},
        {"account, partner, cost centre and currency changed",
         [&] {
             db.execute(
                 QStringLiteral("UPDATE Vu_LINII SET CONT = '5311', TERT = 2, CODBUG = "
                                "NULL, COD = 'USD' WHERE CONT = '5121'"));
         }},
        {"date moved to another month",
         [&] {
             db.execute(QStringLiteral("UPDATE Vu_LINII SET DATAINR = '2026-05-02 08:00:00' "
                                       "WHERE NDI = ?"),
                        {voucher});
         }},
        {"document made a reopening and back",
         [&] {
             db.execute(
                 QStringLiteral("UPDATE Vu_LINII SET DOC = 'Redeschidere' WHERE DOC = "
                                "'S1'"));
             db.execute(
                 QStringLiteral("UPDATE Vu_LINII SET DOC = NULL WHERE DOC = "
                                "'REDESCHIDERE'"));
         }},
        {"note deletion", [&] { journal::deleteNote(db, voucher, QString()); }},
        {"bulk deletion up to 31.01.2026",
         [&] { journal::deleteLinesUpTo(db, QDate(2026, 1, 31), [] {}); }},
    };
    for (const auto& w : writes) {
        SCOPED_TRACE(w.what);
        w.write();
        EXPECT_FALSE(totals().isEmpty());
        EXPECT_EQ(testsupport::journalTotalsMismatches(db), QStringList());
    }
    db.execute(QStringLiteral("DELETE FROM Vu_LINII"));
    EXPECT_EQ(totals(), QStringList());
}

}  // namespace
