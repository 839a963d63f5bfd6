#include "TransferFixture.h"
#include "journal/NoteTransfer.h"
#include "platform/MessageCodes.h"
#include "platform/db/Transaction.h"

using journal::RandTransfer;
using journal::TransferTarget;
using platform::Variant;
using transfertest::kDay;

namespace {

const Variant kNull = Variant::null();
const QString kQuestion = QStringLiteral(
    "Sunteti sigur ca doriti sa modificati documentul cu NDI = %1 ?|292|Confirmare modificare");
const QString kMoved = QStringLiteral("Documentul a fost transferat !|64|Dureska");

class NoteTransfer : public transfertest::TransferTest {
protected:
    // A bank receipt: the bank-account line, then a client line on reference F1.
    void bankNote(long ndi, const char* jurnal = "B01", const char* prov = "") {
        line(ndi, 1, jurnal, "5121", 100, 0, kNull, kNull, kNull, kNull, kNull, prov);
        line(ndi, 2, jurnal, "4111", 0, 100, 1, "F1", "A", kNull, kNull, prov);
    }
};

// Every refusal, in the order the checks run, with its message and whether the list is
// searched again; none changes anything.
TEST_F(NoteTransfer, ChecksRefuseWithTheirMessages) {
    bankNote(7);
    bankNote(8, "B01", "D");
    line(9, 1, "JI", "628", 1, 0);
    line(10, 1, "JX", "628", 1, 0);
    line(11, 1, "CR", "628", 1, 0);
    line(12, 1, "JD", "628", 1, 0);
    line(13, 1, "JC", "628", 1, 0);
    line(14, 1, "JV", "707", 0, 1);
    struct Case {
        const char* what;
        const char* user;
        RandTransfer row;
        const char* setup;
        int answer;  // to the question; 0 when none is asked
        QStringList messages;
        bool refresh;
    };
    const auto busy = [](const char* grid) {
        return QStringLiteral("Va rugam stergeti inregistrarile din grila de %1 !|16|Dureska")
            .arg(QString::fromLatin1(grid));
    };
    const Case cases[] = {
        {"closed month, administrator",
         "admin",
         row(7, "B01"),
         "INSERT INTO VU_INCHIDERI (AN, ID_LUNA) VALUES (2026, 3)",
         0,
         {"Inregistrarea este efectuata intr-o perioada care este inchisa. Nu poate fi "
          "modificata|64|Dureska"},
         false},
        {"another author",
         "ion",
         row(7, "B01"),
         "",
         0,
         {"Nu puteti transfera documentul pentru ca a fost introdus de utilizatorul ana|0|Dureska"},
         false},
        {"Admin asked", "Admin", row(7, "B01"), "", platform::kAnswerNo, {kQuestion.arg(7)}, true},
        {"ADMIN asked", "ADMIN", row(7, "B01"), "", platform::kAnswerNo, {kQuestion.arg(7)}, true},
        {"the author in other letters asked",
         "ANA",
         row(7, "B01"),
         "",
         platform::kAnswerNo,
         {kQuestion.arg(7)},
         true},
        {"no note number",
         "ana",
         row(0, "B01"),
         "",
         0,
         {"Va rugam selectati un document pentru transfer !|16|Dureska"},
         false},
        {"stock management",
         "ana",
         row(7, "B01", "G"),
         "",
         0,
         {"Documentul cu NDI = 7 nu se poate transfera deoarece provine din gestiune !|16|Dureska"},
         false},
        {"kind I", "ana", row(9, "JI"), "", platform::kAnswerYes, {kQuestion.arg(9)}, true},
        {"no kind",
         "ana",
         row(10, "JX"),
         "",
         platform::kAnswerYes,
         {kQuestion.arg(10), "Invalid use of Null Linia 10|16|TipJurnal"},
         true},
        {"bank lines",
         "ana",
         row(7, "B01"),
         "INSERT INTO vu_Banca (NRLINIE, UserName) VALUES (1, 'ana')",
         platform::kAnswerYes,
         {kQuestion.arg(7), busy("Banca")},
         false},
        {"cash lines",
         "ana",
         row(11, "CR"),
         "INSERT INTO vu_Casa (NRLINIE, USERNAME) VALUES (1, 'ANA')",
         platform::kAnswerYes,
         {kQuestion.arg(11), busy("Casa")},
         false},
        {"voucher lines",
         "ana",
         row(12, "JD"),
         "INSERT INTO vu_Div (NRLINIE, UserName) VALUES (1, 'ana')",
         platform::kAnswerYes,
         {kQuestion.arg(12), busy("Diverse")},
         false},
        {"a pending purchase",
         "ana",
         row(13, "JC"),
         "INSERT INTO vu_lin_c (Utilizator) VALUES ('ana')",
         platform::kAnswerYes,
         {kQuestion.arg(13), busy("Cumparare")},
         false},
        {"a pending sale",
         "ana",
         row(14, "JV"),
         "INSERT INTO vu_lin_v (Utilizator) VALUES ('ana')",
         platform::kAnswerYes,
         {kQuestion.arg(14), busy("Vanzari")},
         false},
        {"a voucher note of a bank journal goes to the vouchers",
         "ana",
         row(8, "B01", "D"),
         "INSERT INTO vu_Div (NRLINIE, UserName) VALUES (1, 'ana')",
         platform::kAnswerYes,
         {kQuestion.arg(8), busy("Diverse")},
         true},
    };
    for (const Case& c : cases) {
        db.execute(
            QStringLiteral("DELETE FROM VU_INCHIDERI; DELETE FROM vu_Banca; DELETE FROM "
                           "vu_Casa; DELETE FROM vu_Div; DELETE FROM vu_lin_c; DELETE FROM "
                           "vu_lin_v"));
        if (*c.setup) db.execute(QString::fromLatin1(c.setup));
        const QStringList setUp = state();
        data::NumeUtilizator = QString::fromLatin1(c.user);
        if (c.answer) responder.answer(c.answer);
        const journal::RezultatComanda result = journal::TransferaNotaCurenta(c.row);
        EXPECT_EQ(shown(), c.messages) << c.what;
        EXPECT_EQ(result.cautaDinNou, c.refresh) << c.what;
        EXPECT_FALSE(result.tinta) << c.what;
        EXPECT_EQ(state(), setUp) << c.what;
    }
    EXPECT_TRUE(log().isEmpty());
}

// Another user's pending rows and the user's header row alone do not block; the header is
// replaced by the note's.
TEST_F(NoteTransfer, OnlyTheUsersOwnLinesBlock) {
    bankNote(7);
    line(13, 1, "JC", "401", 0, 10, 2, "F2");
    line(13, 2, "JC", "628", 10, 0);
    db.execute(
        QStringLiteral("INSERT INTO vu_lin_c (Utilizator, DOC) VALUES ('ion', 'X'); "
                       "INSERT INTO vu_Banc2 (JURNAL, DOC, UserName, TVAINC) VALUES ('B01', "
                       "'VECHI', 'admin', 5)"));
    responder.answer(platform::kAnswerYes);
    EXPECT_EQ(journal::TransferaNotaCurenta(row(7, "B01")).tinta, TransferTarget::Bank);
    responder.answer(platform::kAnswerYes);
    EXPECT_EQ(journal::TransferaNotaCurenta(row(13, "JC")).tinta, TransferTarget::Purchase);
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM vu_Banc2")),
              QStringList{"B01|OP15|LEI|-|10.03.2026|admin|0"});
    EXPECT_EQ(rows(QStringLiteral("SELECT Utilizator, DOC, TOTAL, FARATVA FROM vu_lin_c "
                                  "ORDER BY rowid")),
              (QStringList{"ion|X|-|-", "admin|OP15|10|10"}));
}

// A bank receipt reopened: its lines leave the journal, the client line becomes the work row,
// the reference it settled opens again on the same partner and account only (an analytic's line
// marked by hand, which the lines never settled, keeps its mark), the user is told and the log
// has the move.
TEST_F(NoteTransfer, ABankNoteMovesAndReopensItsReference) {
    bankNote(1234);
    line(20, 1, "JV", "4111", 100, 0, 1, "F1", "A");  // the invoice it settled
    line(20, 2, "JV", "707", 0, 100, kNull, "F1", "A");
    line(21, 1, "JV", "461", 5, 0, 1, "F1", "A");    // another account
    line(22, 1, "JV", "4111", 5, 0, 2, "F1", "A");   // another partner
    line(23, 1, "JV", "41111", 5, 0, 1, "F1", "A");  // an analytic, marked by hand
    responder.answer(platform::kAnswerYes);
    const journal::RezultatComanda result = journal::TransferaNotaCurenta(
        row(1234, "B01"), [] { return QDateTime(QDate(2026, 12, 10), QTime(14, 5, 40)); });
    EXPECT_TRUE(result.cautaDinNou);
    EXPECT_EQ(result.tinta, TransferTarget::Bank);
    EXPECT_EQ(shown(), (QStringList{kQuestion.arg(1234), kMoved}));
    EXPECT_EQ(log(), QByteArray("10.12.2026_14:05:40_admin_Transfer NDI1234_B01_OP15\r\n"));
    EXPECT_EQ(rows(QStringLiteral("SELECT NDI, NRLINIE, LITM FROM Vu_LINII ORDER BY NDI, "
                                  "NRLINIE")),
              (QStringList{"20|1|-", "20|2|A", "21|1|A", "22|1|A", "23|1|A"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT NRLINIE, CONT, EXPL, TERT, NUMETERT, MARCA, PLATA, "
                                  "INCASARE, UserName FROM vu_Banca")),
              QStringList{"2|4111|expl|1|ALFA SRL|F1|0|100|admin"});
}

// A purchase invoice on an analytic, settled by a payment on the synthetic account that marked
// both: reopening the invoice reopens the payment too; another reference stays marked.
TEST_F(NoteTransfer, AnInvoiceNoteReopensThePaymentThatMarkedIt) {
    line(13, 1, "JC", "4011", 0, 10, 1, "F1", "A");
    line(13, 2, "JC", "628", 10, 0);
    line(30, 1, "B01", "401", 10, 0, 1, "F1", "A");  // the payment
    line(30, 2, "B01", "5121", 0, 10);
    line(31, 1, "B01", "401", 5, 0, 1, "F2", "A");
    responder.answer(platform::kAnswerYes);
    EXPECT_EQ(journal::TransferaNotaCurenta(row(13, "JC")).tinta, TransferTarget::Purchase);
    EXPECT_EQ(rows(QStringLiteral("SELECT NDI, NRLINIE, LITM FROM Vu_LINII ORDER BY NDI, "
                                  "NRLINIE")),
              (QStringList{"30|1|-", "30|2|-", "31|1|A"}));
}

// Text columns left Null (a note from an import) move as empty texts.
TEST_F(NoteTransfer, ANoteWithoutDocumentNumberMoves) {
    bankNote(1234);
    db.execute(QStringLiteral("UPDATE Vu_LINII SET DOC = NULL WHERE NDI = 1234"));
    responder.answer(platform::kAnswerYes);
    const journal::RezultatComanda result = journal::TransferaNotaCurenta(
        row(1234, "B01"), [] { return QDateTime(QDate(2026, 12, 10), QTime(14, 5, 40)); });
    EXPECT_EQ(result.tinta, TransferTarget::Bank);
    EXPECT_EQ(shown(), (QStringList{kQuestion.arg(1234), kMoved}));
    EXPECT_EQ(log(), QByteArray("10.12.2026_14:05:40_admin_Transfer NDI1234_B01_\r\n"));
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE NDI = 1234")),
              QStringList{"0"});
}

// A cash note with a VAT group: the rate stays on the base line only; another user's group of
// the same number keeps its rates.
TEST_F(NoteTransfer, ACashNoteTakesTheGridsRates) {
    line(11, 1, "CR", "5311", 0, 119);
    line(11, 2, "CR", "628", 100, 0, kNull, kNull, kNull, 3, 19);
    line(11, 3, "CR", "4426", 19, 0, kNull, kNull, kNull, 3, 19);
    db.execute(
        QStringLiteral("INSERT INTO vu_Casa (NRLINIE, CONT, LINREF, COTATVA, USERNAME) "
                       "VALUES (1, '628', 3, 5, 'ion'), (2, '4426', 3, 5, 'ion')"));
    responder.answer(platform::kAnswerYes);
    EXPECT_EQ(journal::TransferaNotaCurenta(row(11, "CR")).tinta, TransferTarget::Cash);
    EXPECT_EQ(
        rows(QStringLiteral("SELECT USERNAME, NRLINIE, CONT, LINREF, COTATVA FROM vu_Casa "
                            "ORDER BY ID")),
        (QStringList{"ion|1|628|3|5", "ion|2|4426|3|5", "admin|2|628|3|19", "admin|3|4426|3|-"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM vu_Casa2")),
              QStringList{"CR|OP15|LEI|-|10.03.2026|admin"});
}

// Taking a receipt into the till out of the journal, when a later payment spent it, asks first:
// "Nu" (the default) moves nothing and the list is searched again; "Da" moves it.
TEST_F(NoteTransfer, TakingOutAReceiptTheTillSpentAsksFirst) {
    line(11, 1, "CR", "5311", 500, 0);
    line(11, 2, "CR", "758", 0, 500);
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, DEBIT, CREDIT, COD) VALUES "
        "(12, 1, 'CR', '2026-03-12', '5311', 0, 300, 'LEI'), "
        "(12, 2, 'CR', '2026-03-12', '628', 300, 0, 'LEI')"));
    const QString till = QStringLiteral(
        "Dupa acest document soldul casei (contul 5311) ajunge la -300,00 LEI pe 12.03.2026. "
        "Soldul casei nu poate fi negativ. Salvati totusi documentul ?|292|Dureska");
    const QStringList before = state();
    responder.answer(platform::kAnswerYes);
    const journal::RezultatComanda declined = journal::TransferaNotaCurenta(row(11, "CR"));
    EXPECT_EQ(shown(), (QStringList{kQuestion.arg(11), till}));
    EXPECT_TRUE(declined.cautaDinNou);
    EXPECT_FALSE(declined.tinta);
    EXPECT_EQ(state(), before);

    responder.answer(platform::kAnswerYes).answer(platform::kAnswerYes);
    EXPECT_EQ(journal::TransferaNotaCurenta(row(11, "CR")).tinta, TransferTarget::Cash);
    EXPECT_EQ(shown(), (QStringList{kQuestion.arg(11), till, kMoved}));
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE NDI = 11")),
              QStringList{"0"});
}

// Invoice notes the one pending row cannot hold are refused and nothing changes.
TEST_F(NoteTransfer, InvoiceNotesThatWouldLoseLinesAreRefused) {
    line(13, 1, "JC", "401", 0, 30, 1, "F1", "A");  // two expense lines
    line(13, 2, "JC", "628", 10, 0);
    line(13, 3, "JC", "623", 20, 0);
    line(14, 1, "JV", "4111", 0, 30, 1, "F2", "A");  // black-reversed sale
    line(14, 2, "JV", "707", 30, 0);
    const QStringList before = state();
    responder.answer(platform::kAnswerYes);
    EXPECT_TRUE(journal::TransferaNotaCurenta(row(13, "JC")).cautaDinNou);
    responder.answer(platform::kAnswerYes);
    EXPECT_FALSE(journal::TransferaNotaCurenta(row(14, "JV")).tinta);
    EXPECT_EQ(shown(), (QStringList{kQuestion.arg(13),
                                    "Documentul cu NDI = 13 nu se poate transfera in grila de "
                                    "Cumparare fara pierderea unor linii !|16|Dureska",
                                    kQuestion.arg(14),
                                    "Documentul cu NDI = 14 nu se poate transfera in grila de "
                                    "Vanzari fara pierderea unor linii !|16|Dureska"}));
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(log().isEmpty());
}

// A failure after the header row was written (the journal has no account) rolls everything
// back: the note, its marks, the user's old header.
TEST_F(NoteTransfer, AFailureRollsTheWholeMoveBack) {
    bankNote(30, "B02");
    line(20, 1, "JV", "4111", 100, 0, 1, "F1", "A");
    db.execute(QStringLiteral(
        "INSERT INTO vu_Banc2 (JURNAL, DOC, UserName) VALUES ('B01', 'VECHI', 'admin')"));
    const QStringList before = state();
    responder.answer(platform::kAnswerYes);
    const journal::RezultatComanda result = journal::TransferaNotaCurenta(row(30, "B02"));
    EXPECT_EQ(shown(),
              (QStringList{kQuestion.arg(30), "Invalid use of Null Linia 40|16|Transfer"}));
    EXPECT_TRUE(result.cautaDinNou);
    EXPECT_FALSE(result.tinta);
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(log().isEmpty());
}

// A note gone since the list was shown is reported as such.
TEST_F(NoteTransfer, ANoteGoneMeanwhileIsReported) {
    responder.answer(platform::kAnswerYes);
    EXPECT_TRUE(journal::TransferaNotaCurenta(row(99, "B01")).cautaDinNou);
    EXPECT_EQ(shown(),
              (QStringList{kQuestion.arg(99),
                           "Documentul cu NDI = 99 nu mai exista ! Linia 20|16|Transfer"}));
    EXPECT_TRUE(rows(QStringLiteral("SELECT * FROM vu_Banc2")).isEmpty());
}

// A month that another connection closes while the question is open stops the move inside its
// transaction, with the closed month's refusal; nothing changes.
TEST_F(NoteTransfer, AMonthClosedDuringTheQuestionStopsTheMove) {
    bankNote(7);
    const QStringList before = state();
    bool closed = false;
    responder.answerWith([&](const platform::DialogRequest&, QWidget*) {
        if (!closed)
            platform::db::Connection(login.company.path())
                .execute(QStringLiteral("INSERT INTO VU_INCHIDERI (AN, ID_LUNA) VALUES (2026, 3)"));
        closed = true;
        platform::DialogAnswer yes;
        yes.value = platform::kAnswerYes;
        return yes;
    });
    EXPECT_FALSE(journal::TransferaNotaCurenta(row(7, "B01")).tinta);
    EXPECT_EQ(shown(),
              (QStringList{kQuestion.arg(7),
                           "Inregistrarea este efectuata intr-o perioada care este inchisa. Nu "
                           "poate fi modificata|64|Dureska"}));
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(log().isEmpty());
}

// Lines the user added to the target after the first test stop the move inside the
// transaction, before anything is deleted.
TEST_F(NoteTransfer, LinesAddedMeanwhileStopTheMove) {
    bankNote(7);
    db.execute(QStringLiteral("INSERT INTO vu_Banca (NRLINIE, UserName) VALUES (1, 'admin')"));
    const QStringList before = state();
    EXPECT_EQ(
        journal::TransferDocument(db, TransferTarget::Bank, 7, QStringLiteral("LEI"),
                                  QStringLiteral("admin"), journal::ConturiTransfer::curente())
            .stare,
        journal::RezultatTransfer::Stare::TintaOcupata);
    EXPECT_EQ(state(), before);
}

// A log that cannot be written is reported after the move, which stays.
TEST_F(NoteTransfer, ALogFailureLeavesTheMove) {
    bankNote(7);
    data::SalveazaCaleBazeDate(login.company.folder() + QStringLiteral("lipsa/"));
    responder.answer(platform::kAnswerYes);
    EXPECT_EQ(journal::TransferaNotaCurenta(row(7, "B01")).tinta, TransferTarget::Bank);
    const QStringList messages = shown();
    ASSERT_EQ(messages.size(), 3);
    EXPECT_EQ(messages[1], kMoved);
    EXPECT_TRUE(messages[2].startsWith(
        QStringLiteral("Documentul cu NDI = 7 a fost transferat, dar linia lui nu a fost scrisa "
                       "in jurnalul Dureska.txt: Path/File access error: ")));
    EXPECT_TRUE(messages[2].endsWith(QStringLiteral("|16|Transfer")));
    EXPECT_TRUE(rows(QStringLiteral("SELECT * FROM Vu_LINII")).isEmpty());
}

}  // namespace

namespace {

// A voucher is read in the browser row's money (an empty one is lei); a bank note in its bank
// line's, whichever row is chosen.
TEST_F(NoteTransfer, TheMoneyTheNoteIsReadIn) {
    line(7, 1, "JD", "628", 100, 0);
    line(7, 2, "JD", "401", 0, 100, 1);
    line(8, 1, "B01", "4111", 0, 100, 1);
    line(8, 2, "B01", "5121", 100, 0);
    db.execute(QStringLiteral(
        "UPDATE Vu_LINII SET DEVCREDIT = 20 WHERE NDI = 7 AND NRLINIE = 2; "
        "UPDATE Vu_LINII SET COD = 'EUR', DEVDEBIT = 20 WHERE NDI = 8 AND NRLINIE = 2"));
    const QString user = QStringLiteral("admin");
    for (const char* cod : {"", "EUR"}) {
        platform::db::Transaction undone(db);  // rolled back at the end of each case
        for (const TransferTarget tinta : {TransferTarget::Voucher, TransferTarget::Bank})
            journal::TransferDocument(db, tinta, tinta == TransferTarget::Bank ? 8 : 7,
                                      QString::fromLatin1(cod), user,
                                      journal::ConturiTransfer::curente());
        EXPECT_EQ(rows(QStringLiteral("SELECT INCASARE FROM vu_Div WHERE CONT = '401' UNION ALL "
                                      "SELECT INCASARE FROM vu_Banca")),
                  (QStringList{*cod ? QStringLiteral("20") : QStringLiteral("100"),
                               QStringLiteral("20")}))
            << cod;
    }
}

// An error of the command before the move goes to the system box "Transfer document".
TEST_F(NoteTransfer, AnErrorOfTheCommandShowsTheSystemBox) {
    line(14, 1, "JV", "4111", 10, 0, 1);
    db.execute(QStringLiteral("DROP TABLE vu_lin_v"));
    responder.answer(platform::kAnswerYes);
    const journal::RezultatComanda result = journal::TransferaNotaCurenta(row(14, "JV"));
    EXPECT_FALSE(result.cautaDinNou);
    EXPECT_EQ(shown(), (QStringList{kQuestion.arg(14),
                                    "no such table: vu_lin_v Linia 40|16|Transfer document"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM Vu_LINII")), QStringList{"1"});
}

}  // namespace
