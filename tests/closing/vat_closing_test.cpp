/*
 * Checks how a month's VAT balances are turned into a closing note and when that is refused. A
 * test writes journal lines straight into Vu_LINII, runs stageVatClosing through the fixture, then
 * reads back what reached the work tables: note lines in vu_Div, header in vu_Div2. The returned
 * refusal carries the outcome, an empty mesaj meaning that the note was staged. One test goes on
 * to validate and post the staged note, then stages the month again. Everything in a test shares
 * one database, so rows left by one step decide what the next one does.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "closing/VatClosing.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/JournalTotals.h"
#include "support/LoggedInCompany.h"
#include "vouchers/Posting.h"
#include "vouchers/Validation.h"

namespace {

// A journal line reduced to what the closing is tested on. The date is stored as text and may
// carry a time: "2024-02-29 10:00:00" still counts in February.
struct VatClosingLine {
    const char* cont;
    const char* date;
    double debit;
    double credit;
};

class VatClosing : public ::testing::Test {
protected:
    // Inserts the lines directly, all under note 1, without the posting code and its checks. The
    // lines therefore need not balance, and a test can give a VAT account without its counterpart.
    void post(const std::vector<VatClosingLine>& lines) {
        for (const VatClosingLine& l : lines)
            db.execute(
                QStringLiteral("INSERT INTO Vu_LINII (NDI, CONT, DATAINR, DEBIT, CREDIT) "
                               "VALUES (1, ?, ?, ?, ?)"),
                {QString::fromLatin1(l.cont), QString::fromLatin1(l.date), l.debit, l.credit});
    }

    // The user is fixed to 'ana', the name that staged() and header() filter on. Only the month of
    // `day` matters: 14 February 2024 gives a note dated the 29th.
    closing::VatClosingRefusal stage(QDate day, int plan = 0,
                                     const QString& vanzare = QStringLiteral("4427")) {
        return closing::stageVatClosing(
            db, {day, vanzare, QStringLiteral("4426"), plan, QStringLiteral("ana")});
    }

    // The staged lines "NRLINIE CONT PLATA/INCASARE", by line number.
    std::string staged() {
        // arg(double) prints six significant digits, so 0.1 + 0.2 reads as 0.3 here. A difference
        // that small does not show in this text; NoteBalances compares the sums as numbers
        // instead.
        QStringList out;
        for (auto r = db.query(QStringLiteral(
                 "SELECT NRLINIE, CONT, PLATA, INCASARE FROM vu_Div WHERE UserName = 'ana' "
                 "AND EXPL = 'INCHIDERE T.V.A' ORDER BY NRLINIE"));
             !r.eof(); r.moveNext())
            out << QStringLiteral("%1 %2 %3/%4")
                       .arg(r.value(0).toInt())
                       .arg(r.value(1).toText())
                       .arg(r.value(2).toDouble())
                       .arg(r.value(3).toDouble());
        return out.join(QStringLiteral(", ")).toStdString();
    }

    std::string header() {
        auto r = db.query(QStringLiteral(
            "SELECT JURNAL, DOC, DATADOC, CODVAL, CURS FROM vu_Div2 WHERE UserName = 'ana'"));
        // No header row gives an empty string.
        if (r.eof()) return {};
        return QStringList{r.value(0).toText(), r.value(1).toText(),
                           r.value(2).toDate().toString(Qt::ISODate), r.value(3).toText(),
                           r.value(4).toText()}
            .join(QLatin1Char('|'))
            .toStdString();
    }

    // Counts without a filter on user or explanation, so it also catches rows that staged() and
    // header() would pass over.
    int workRows() {
        return db
            .scalar(QStringLiteral("SELECT (SELECT count(*) FROM vu_Div) + "
                                   "(SELECT count(*) FROM vu_Div2)"))
            .toInt();
    }

    testsupport::LoggedInCompany login{QStringLiteral("ana")};
    // Must stay declared after `login`: members are built in declaration order and this one needs
    // the company's path. It is also destroyed first, before the login goes.
    platform::db::Connection db{login.company.path()};
};

}  // namespace

// The note of February 2024 from the month's lines, one case a company: no line of 0, and
// nothing at all when every balance is 0 at the ban.
TEST_F(VatClosing, StagesTheMonthsNote) {
    // Each account's balance is written on the opposite side. With 80 debit and 30 credit on 4427
    // and 100 debit on 4426, the note credits 50 and 100, and 4424 takes the 150 on the debit
    // side. An account with lines in the month but a zero balance still uses up its line number;
    // one with no lines in the month does not.
    const struct {
        const char* name;
        std::vector<VatClosingLine> lines;
        // Decides the account of a payable balance: 4423 with 0, 23233 with 1.
        int plan;
        // A four-character account brings its analytic accounts along, as 4427 does 44271. "442"
        // does not take in 4427.
        const char* vanzare;
        // Empty when the run must be refused for want of anything to close.
        const char* expected;
    } cases[] = {
        {"empty month", {}, 0, "4427", ""},
        {"empty month, public sector", {}, 1, "4427", ""},
        {"balances below the ban",
         {{"4427", "2024-02-10", 0, 0.1},
          {"4427", "2024-02-11", 0.3, 0.2},
          {"4426", "2024-02-11", 0.001, 0}},
         0,
         "4427",
         ""},
        {"equal totals: no balancing line",
         {{"4427", "2024-02-10", 0, 19}, {"4426", "2024-02-11", 19, 0}},
         0,
         "4427",
         "1 4427 19/0, 2 4426 0/19"},
        {"totals apart below the ban: no balancing line",
         {{"4427", "2024-02-10", 0, 0.1},
          {"4427", "2024-02-10", 0, 0.2},
          {"4426", "2024-02-11", 0.3, 0}},
         0,
         "4427",
         "1 4427 0.3/0, 2 4426 0/0.3"},
        {"payable, analytic accounts each a line",
         {{"4427", "2024-02-10", 0, 190},
          {"44271", "2024-02-29 10:00:00", 0, 10},
          {"4426", "2024-02-01", 100, 0}},
         0,
         "4427",
         "1 4427 190/0, 2 44271 10/0, 3 4426 0/100, 4 4423 0/100"},
        {"payable, public sector",
         {{"4427", "2024-02-10", 0, 50}},
         1,
         "4427",
         "1 4427 50/0, 2 23233 0/50"},
        {"a debit on collected VAT on the other side",
         {{"4427", "2024-02-10", 80, 30}, {"4426", "2024-02-11", 100, 0}},
         0,
         "4427",
         "1 4427 0/50, 2 4426 0/100, 3 4424 150/0"},
        {"a credit on deductible VAT on the other side",
         {{"4427", "2024-02-10", 0, 30}, {"4426", "2024-02-11", 0, 20}},
         0,
         "4427",
         "1 4427 30/0, 2 4426 20/0, 3 4423 0/50"},
        {"a zero balance leaves a gap",
         {{"4427", "2024-02-10", 70, 70}, {"44271", "2024-02-12", 0, 40}},
         0,
         "4427",
         "2 44271 40/0, 3 4423 0/40"},
        {"lines of other months and other accounts left out",
         {{"4427", "2024-01-31 23:00:00", 0, 1},
          {"4427", "2024-03-01", 0, 2},
          {"14427", "2024-02-10", 0, 4},
          {"4428", "2024-02-10", 0, 8},
          {"4426", "2024-02-10", 16, 0}},
         0,
         "4427",
         "1 4426 0/16, 2 4424 16/0"},
        {"a VAT account shorter than four characters: that account alone",
         {{"442", "2024-02-10", 0, 5}, {"4427", "2024-02-10", 0, 7}},
         0,
         "442",
         "1 442 5/0, 2 4423 0/5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database. Lines left in vu_Div would make the next run refuse as
        // pending, and old journal lines would add to its balances.
        db.execute(QStringLiteral("DELETE FROM Vu_LINII; DELETE FROM vu_Div; DELETE FROM vu_Div2"));
        post(c.lines);
        const closing::VatClosingRefusal r =
            stage(QDate(2024, 2, 14), c.plan, QString::fromLatin1(c.vanzare));
        EXPECT_EQ(staged(), c.expected);
        if (*c.expected) {
            EXPECT_EQ(r.mesaj, QString());
            EXPECT_EQ(header(), "OD|NOTA T.V.A.|2024-02-29|LEI|0");
        } else {  // nothing staged, not even the header
            EXPECT_EQ(r.mesaj, QStringLiteral("Nu exista T.V.A. de inchis in luna aleasa !"));
            EXPECT_EQ(r.butoane, platform::kMsgInformation);
            EXPECT_EQ(workRows(), 0);
        }
    }
}

// The note balances on both sides whatever the signs.
TEST_F(VatClosing, NoteBalances) {
    // Balances of both signs on both kinds of VAT: debits of 12.40 and 20.05 against credits of
    // 50.15 and 7.70, which leaves 25.40 for the balancing line on the debit side.
    post({{"4427", "2024-02-10", 80.25, 30.10},
          {"44271", "2024-02-10", 0, 12.40},
          {"4426", "2024-02-11", 0, 20.05},
          {"44261", "2024-02-11", 7.70, 0}});
    ASSERT_EQ(stage(QDate(2024, 2, 1)).mesaj, QString());
    EXPECT_NEAR(
        db.scalar(QStringLiteral("SELECT sum(PLATA) - sum(INCASARE) FROM vu_Div")).toDouble(), 0,
        1e-9);
}

// The note posted as the voucher window posts it ("Salvare": its checks, then the posting) writes
// no line of 0, also where the totals differ by less than a ban; the month is then closed, and a
// second run has nothing to close.
TEST_F(VatClosing, APostedMonthHasNothingToClose) {
    // 0.1 + 0.2 and 0.3 differ in floating point, so the two VAT totals are equal only at the ban.
    // The larger pair makes the note worth posting.
    post({{"4427", "2026-02-10", 0, 0.1},
          {"4427", "2026-02-10", 0, 0.2},
          {"4426", "2026-02-11", 0.3, 0},
          {"4427", "2026-02-12", 0, 1234.57},
          {"4426", "2026-02-13", 1234.57, 0}});
    ASSERT_EQ(stage(QDate(2026, 2, 14)).mesaj, QString());
    // Repeats by hand what the staged header holds. The date has to lie in February 2026, or the
    // second run would not count the posted note.
    vouchers::AntetSalvare antet;
    antet.dataInr = QDate(2026, 2, 28);
    antet.jurnal = QStringLiteral("OD");
    antet.doc = QStringLiteral("NOTA T.V.A.");
    antet.curs = QStringLiteral("0");
    const data::RadaciniConturi radacini{QStringLiteral("4111"), QStringLiteral("401"),
                                         QStringLiteral("404"),  QStringLiteral("461"),
                                         QStringLiteral("462"),  QStringLiteral("542")};
    ASSERT_EQ(vouchers::EsteInregistrareaValida(db, QStringLiteral("ana"), antet,
                                                vouchers::OrdineLinii::Scriere, radacini)
                  .mesaj,
              QString());
    // The returned number tells the posted note from the source lines, which are all in note 1.
    const long ndi = vouchers::SalvareDateInInregistrari(db, QStringLiteral("ana"), antet,
                                                         vouchers::OrdineLinii::Scriere);
    QStringList note;
    for (auto r = db.query(QStringLiteral("SELECT CONT, DEBIT, CREDIT FROM Vu_LINII WHERE NDI = ?"
                                          " ORDER BY NRLINIE"),
                           {static_cast<qlonglong>(ndi)});
         !r.eof(); r.moveNext())
        note << QStringLiteral("%1 %2/%3")
                    .arg(r.value(0).toText())
                    .arg(r.value(1).toDouble())
                    .arg(r.value(2).toDouble());
    // 0.1 + 0.2 + 1234.57 on one side and 0.3 + 1234.57 on the other, with no third line for the
    // remainder.
    EXPECT_EQ(note.join(QStringLiteral(", ")).toStdString(), "4427 1234.87/0, 4426 0/1234.87");

    const closing::VatClosingRefusal again = stage(QDate(2026, 2, 1));
    EXPECT_EQ(again.mesaj, QStringLiteral("Nu exista T.V.A. de inchis in luna aleasa !"));
    EXPECT_EQ(again.butoane, platform::kMsgInformation);
    // Also shows that the posting emptied the work tables of the first run's lines.
    EXPECT_EQ(workRows(), 0);
}

// A second run, another user's voucher line or a closed month: refused, nothing written.
TEST_F(VatClosing, Refusals) {
    const QString pending = QStringLiteral(
        "Va rugam stergeti inregistrarile din grila de preluare documente diverse !");
    // March gets a balance of its own, so its refusal below comes from the pending note and not
    // from an empty month.
    post({{"4427", "2024-02-10", 0, 19}, {"4427", "2024-03-10", 0, 5}});
    ASSERT_EQ(stage(QDate(2024, 2, 14)).mesaj, QString());
    // Kept to show that the refused run neither adds to the first note nor removes it.
    const int afterFirst = workRows();
    const closing::VatClosingRefusal again = stage(QDate(2024, 3, 14));
    EXPECT_EQ(again.mesaj, pending);
    EXPECT_EQ(again.butoane, platform::kMsgCritical);
    EXPECT_EQ(workRows(), afterFirst);

    // Only a line is left, without a header and under another user, which is enough to block
    // 'ana'.
    db.execute(
        QStringLiteral("DELETE FROM vu_Div; DELETE FROM vu_Div2; "
                       "INSERT INTO vu_Div (NRLINIE, CONT, UserName) VALUES (1, '5311', "
                       "'dan')"));
    EXPECT_EQ(stage(QDate(2024, 2, 14)).mesaj, pending);
    EXPECT_EQ(workRows(), 1);

    // The pending line goes first, so that the closed month is the only ground left for refusing.
    db.execute(
        QStringLiteral("DELETE FROM vu_Div; "
                       "INSERT INTO VU_INCHIDERI (AN, ID_LUNA) VALUES (2024, 2)"));
    const closing::VatClosingRefusal closed = stage(QDate(2024, 2, 14));
    EXPECT_EQ(closed.mesaj,
              QStringLiteral("Inregistrarea este efectuata intr-o perioada care este inchisa"));
    EXPECT_EQ(closed.butoane, platform::kMsgInformation);
    EXPECT_EQ(workRows(), 0);
    // Closing February does not block March, whose 5 of collected VAT can still be staged.
    EXPECT_EQ(stage(QDate(2024, 3, 14)).mesaj, QString());
}

// A failure while staging keeps no line and no header.
TEST_F(VatClosing, FailureKeepsNothing) {
    post({{"4427", "2024-02-10", 0, 190}});
    // Makes the header's insert fail, so lines already written to vu_Div would stay behind unless
    // both are undone together.
    db.execute(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON vu_Div2 "
                       "BEGIN SELECT RAISE(ABORT, 'refuzat'); END"));
    // A database failure comes out as an exception, not as a refusal with a message.
    EXPECT_THROW(stage(QDate(2024, 2, 14)), platform::Error);
    EXPECT_EQ(workRows(), 0);
    EXPECT_TRUE(testsupport::journalTotalsMismatches(db).isEmpty());
}
