#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "data/Registry.h"
#include "journal/NoteDeletion.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/LoggedInCompany.h"

using journal::RandCurent;
using platform::Variant;
using platform::db::Connection;

namespace {

const QDate kNoteDay(2026, 3, 2);

class NoteDeletion : public ::testing::Test {
protected:
    NoteDeletion() { data::SalveazaCaleBazeDate(login.company.folder()); }
    ~NoteDeletion() override { data::SalveazaCaleBazeDate(QString()); }

    void line(long ndi, int nr, const char* cont, const Variant& tert, const char* marca,
              double debit = 0, double credit = 0, const Variant& litm = Variant("A"),
              const char* expl = "") {
        db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, "
                                  "TERT, MARCA, DEBIT, CREDIT, LITM, EXPL, DOC) "
                                  "VALUES (?, ?, 'B01', ?, ?, ?, ?, ?, ?, ?, ?, 'OP15')"),
                   {ndi, nr, kNoteDay, cont, tert, marca, debit, credit, litm, expl});
    }

    // "NDI/NRLINIE:LITM" of every line, Null as "-".
    QStringList lines() {
        QStringList shown;
        auto rows =
            db.query(QStringLiteral("SELECT NDI, NRLINIE, LITM FROM Vu_LINII ORDER BY "
                                    "NDI, NRLINIE"));
        for (; !rows.eof(); rows.moveNext())
            shown << QStringLiteral("%1/%2:%3")
                         .arg(
                             rows.value(0).toText(), rows.value(1).toText(),
                             rows.value(2).isNull() ? QStringLiteral("-") : rows.value(2).toText());
        return shown;
    }

    QByteArray log() {
        QFile file(login.company.folder() + QStringLiteral("Dureska.txt"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static RandCurent row(long ndi, const char* prov = "") {
        return {ndi, kNoteDay, QString::fromLatin1(prov), QStringLiteral("B01"),
                QStringLiteral("OP15")};
    }

    testsupport::LoggedInCompany login;
    Connection db{login.company.path()};
    platform::ScriptedResponder responder;
};

TEST_F(NoteDeletion, TheAuditLineNamesTheNoteWithABlankBeforeItsNumber) {
    EXPECT_EQ(journal::deletionAuditLine(QDateTime(QDate(2026, 12, 10), QTime(14, 3, 11)),
                                         QStringLiteral("admin"), 1234, QStringLiteral("B01"),
                                         QStringLiteral("OP15")),
              QStringLiteral("10.12.2026_14:03:11_admin_Stergere NDI 1234_B01_OP15"));
}

// Nothing changes, and nothing is logged, when the note is refused, when the user says No or
// when the row has no note number.
TEST_F(NoteDeletion, RefusalsAndNoChangeNothing) {
    line(1, 1, "5121", Variant::null(), "F1");
    db.execute(QStringLiteral("INSERT INTO VU_INCHIDERI (AN, ID_LUNA) VALUES (2026, 2)"));
    struct Case {
        const char* what;
        RandCurent row;
        int answer;  // to the question; 0 when none may be asked
        QString shown;
        QString icon;
    };
    RandCurent closed = row(1);
    closed.dataInr = QDate(2026, 2, 27);
    const Case cases[] = {
        {"closed month", closed, 0,
         QStringLiteral("Inregistrarea este efectuata intr-o perioada care este inchisa. Nu poate "
                        "fi stearsa."),
         QStringLiteral("information")},
        {"stock management", row(1, "G"), 0,
         QStringLiteral("Nu puteti sterge documentul pentru ca provine din gestiune"),
         QStringLiteral("exclamation")},
        {"answer no", row(1), platform::kAnswerNo,
         QStringLiteral("Sigur doriti sa stergeti documentul 1 ?"), QString()},
        {"no note number", row(0), platform::kAnswerYes,
         QStringLiteral("Sigur doriti sa stergeti documentul 0 ?"), QString()},
    };
    for (const Case& c : cases) {
        responder.clear();
        if (c.answer) responder.answer(c.answer);
        EXPECT_FALSE(journal::StergeNotaCurenta(c.row)) << c.what;
        ASSERT_EQ(responder.requests().size(), 1u) << c.what;
        EXPECT_EQ(responder.last().text, c.shown) << c.what;
        EXPECT_EQ(responder.last().icon, c.icon) << c.what;
        EXPECT_EQ(lines(), QStringList{QStringLiteral("1/1:A")}) << c.what;
    }
    EXPECT_TRUE(log().isEmpty());
}

// A month that another connection closes while the question is open stops the deletion inside
// its transaction, with the closed month's refusal; nothing changes and nothing is logged.
TEST_F(NoteDeletion, AMonthClosedDuringTheQuestionStopsTheDeletion) {
    line(1, 1, "5121", Variant::null(), "F1");
    line(2, 1, "4111", 1, "F1");
    bool closed = false;
    responder.answerWith([&](const platform::DialogRequest&, QWidget*) {
        if (!closed)
            Connection(login.company.path())
                .execute(QStringLiteral("INSERT INTO VU_INCHIDERI (AN, ID_LUNA) VALUES (2026, 3)"));
        closed = true;
        platform::DialogAnswer yes;
        yes.value = platform::kAnswerYes;
        return yes;
    });
    EXPECT_FALSE(journal::StergeNotaCurenta(row(1)));
    ASSERT_EQ(responder.requests().size(), 2u);
    EXPECT_EQ(responder.last().text,
              QStringLiteral("Inregistrarea este efectuata intr-o perioada care este inchisa. Nu "
                             "poate fi stearsa."));
    EXPECT_EQ(responder.last().icon, QStringLiteral("information"));
    EXPECT_EQ(lines(), (QStringList{QStringLiteral("1/1:A"), QStringLiteral("2/1:A")}));
    EXPECT_TRUE(log().isEmpty());
}

// Deleting a note judges again, without it, every group of its partner lines' references on
// their synthetic account (the account's first three characters, its analytics with it):
// what no longer nets to 0 opens, what now does is marked; a mark the lines never explained (the
// analytic's 50, marked by hand) stays, and other partners, references and accounts keep theirs.
TEST_F(NoteDeletion, JudgesAgainTheGroupsTheNoteTouched) {
    line(1, 1, "4111", 5, "F1", 100);                  // the invoice the payment settled
    line(1, 2, "707", Variant::null(), "F1", 0, 100);  // its revenue line, no partner
    line(1, 3, "41111", 5, "F1", 50);                  // an analytic, marked by hand
    line(4, 1, "4111", 5, " f1 ", 20);                 // the reference with blanks, in lower case
    line(2, 1, "4111", 6, "F2", 30);                   // another client's invoice
    line(3, 1, "4111", 5, "F2", 40);                   // F2 and client 5 and 4111 from two lines
    line(3, 2, "401", 5, "F1", 0, 10);                 // F1 and client 5, another account
    line(5, 1, "4118", 5, "F1", 10, 0, Variant::null());  // open, and settled once the payment goes
    line(5, 2, "4118", 5, "F1", 0, 10, Variant::null());
    line(9, 1, "5121", Variant::null(), "F1", 150);  // the payment
    line(9, 2, "4111", 5, "F1", 0, 120);
    line(9, 3, "4111", 6, "F2", 0, 30);
    line(9, 4, "4118", 5, "F1", 0, 0);
    responder.answer(platform::kAnswerYes);
    EXPECT_TRUE(journal::StergeNotaCurenta(row(9)));
    EXPECT_EQ(lines(), (QStringList{"1/1:-", "1/2:A", "1/3:A", "2/1:-", "3/1:A", "3/2:A", "4/1:-",
                                    "5/1:A", "5/2:A"}));
}

// An invoice booked on an analytic and settled by a payment on the synthetic account, marked
// together before groups kept to one account: deleting the invoice reopens the payment too (no
// hidden advance).
TEST_F(NoteDeletion, DeletingAnInvoiceReopensThePaymentThatMarkedIt) {
    line(1, 1, "4011", 7, "F1", 0, 100);                // the invoice
    line(2, 1, "401", 7, " F1", 100);                   // the payment
    line(2, 2, "5121", Variant::null(), "F1", 0, 100);  // its bank line, no partner
    line(3, 1, "4011", 7, "F2", 0, 5);                  // another reference
    responder.answer(platform::kAnswerYes);
    EXPECT_TRUE(journal::StergeNotaCurenta(row(1)));
    EXPECT_EQ(lines(), (QStringList{"2/1:-", "2/2:A", "3/1:A"}));
}

// The same with the invoice in a currency paid in lei: the invoice and the payment read as one
// item settled it, so deleting the invoice reopens the payment too.
TEST_F(NoteDeletion, DeletingACurrencyInvoiceReopensThePaymentInLeiThatMarkedIt) {
    line(1, 1, "4011", 7, "F1", 0, 490);  // the invoice, 100 EUR
    db.execute(QStringLiteral("UPDATE Vu_LINII SET COD = 'EUR', DEVCREDIT = 100 WHERE NDI = 1"));
    line(2, 1, "401", 7, "F1", 490);  // the payment in lei
    line(2, 2, "5121", Variant::null(), "F1", 0, 490);
    responder.answer(platform::kAnswerYes);
    EXPECT_TRUE(journal::StergeNotaCurenta(row(1)));
    EXPECT_EQ(lines(), (QStringList{"2/1:-", "2/2:A"}));
}

// An invoice reversed in red and marked with its reversal is owed again once the reversal is
// deleted.
TEST_F(NoteDeletion, DeletingAReversalReopensTheReversedInvoice) {
    line(1, 1, "4111", 5, "F1", 119);
    line(1, 2, "707", Variant::null(), "F1", 0, 119);
    line(2, 1, "4111", 5, "F1", -119, 0, Variant("A"), "STORNO");
    line(2, 2, "707", Variant::null(), "F1", 0, -119, Variant("A"), "STORNO");
    responder.answer(platform::kAnswerYes);
    EXPECT_TRUE(journal::StergeNotaCurenta(row(2)));
    EXPECT_EQ(lines(), (QStringList{"1/1:-", "1/2:A"}));
}

// The log is made by the first deletion and added to by the next, one line each.
TEST_F(NoteDeletion, EachDeletionAddsALogLine) {
    line(1, 1, "5121", Variant::null(), "");
    line(2, 1, "5121", Variant::null(), "");
    responder.answer(platform::kAnswerYes).answer(platform::kAnswerYes);
    EXPECT_TRUE(journal::StergeNotaCurenta(row(2)));
    EXPECT_TRUE(journal::StergeNotaCurenta(row(1)));
    const QList<QByteArray> logged = log().split('\n');
    ASSERT_EQ(logged.size(), 3);
    EXPECT_TRUE(logged[0].endsWith("_admin_Stergere NDI 2_B01_OP15\r"));
    EXPECT_TRUE(logged[1].endsWith("_admin_Stergere NDI 1_B01_OP15\r"));
    EXPECT_TRUE(logged[2].isEmpty());
    EXPECT_TRUE(lines().isEmpty());
}

// A deletion that fails changes nothing, the marks included, and logs nothing.
TEST_F(NoteDeletion, AFailedDeletionChangesNothing) {
    line(1, 1, "4111", 5, "F1");
    line(2, 1, "4111", 5, "F1");
    db.execute(
        QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON Vu_LINII "
                       "BEGIN SELECT RAISE(ABORT, 'refuzat'); END"));
    responder.answer(platform::kAnswerYes);
    EXPECT_FALSE(journal::StergeNotaCurenta(row(2)));
    EXPECT_EQ(responder.last().text,
              QStringLiteral("Eroare 1811 - refuzat in procedura cmdDelete_Click din Form frmLinii "
                             "Linia: 30"));
    EXPECT_EQ(lines(), (QStringList{"1/1:A", "2/1:A"}));
    EXPECT_TRUE(log().isEmpty());
}

// A log that cannot be written after the commit is reported as such; the note is gone.
TEST_F(NoteDeletion, ALogFailureAfterTheDeletionIsReported) {
    line(1, 1, "5121", Variant::null(), "");
    data::SalveazaCaleBazeDate(login.company.folder() + QStringLiteral("lipsa/"));
    responder.answer(platform::kAnswerYes);
    EXPECT_TRUE(journal::StergeNotaCurenta(row(1)));
    EXPECT_TRUE(responder.last().text.startsWith(
        QStringLiteral("Eroare 75 - Nota contabila cu NDI = 1 a fost stearsa, dar linia ei nu a "
                       "fost scrisa in jurnalul Dureska.txt: ")));
    EXPECT_TRUE(responder.last().text.endsWith(
        QStringLiteral(" in procedura cmdDelete_Click din Form frmLinii Linia: 40")));
    EXPECT_TRUE(lines().isEmpty());
}

}  // namespace
