/*
 * Drives the year reopening window through the main window's command and compares what it shows,
 * writes and copies. The fixture builds a small company database, opens its own connection to it
 * and scripts the dialog answers; a test then changes the data it needs, opens the window and
 * clicks "Ok". The outcome is read from three places: the texts taken from the responder, the
 * journal and year end joined into one string, and the backup folder. Answers have to be queued
 * before the click, because the dialogs are answered while click() is still running.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <optional>

#include "closing/ui/ClosingCommands.h"
#include "closing/ui/frmPrelInchid.h"
#include "closing/ui/frmPrelRedes.h"
#include "data/LoginState.h"
#include "data/ParametriSocietate.h"
#include "data/SessionRegistry.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "shell/OtherInstance.h"
#include "shell/ui/frmMain.h"
#include "support/JournalTotals.h"
#include "support/LoggedInCompany.h"
#include "support/Messages.h"
#include "support/QStringPrint.h"
#include "support/ReadOnlyFolder.h"
#include "support/ui/Screenshot.h"
#include "support/ui/TabChain.h"
#include "support/ui/WindowFit.h"

using closing::ui::frmPrelRedes;
using platform::DialogRequest;

namespace {

// Expected messages have the form shown() returns: text, number and box title with bars between.
// This one comes up when carrying the settled lines is ticked and no line is marked in LITM.
const std::string kQuestion =
    "Nu exista inregistrari marcate. Sigur doriti REDESCHIDERE cu preluare componenta soldului "
    "?|260|Dureska";
// What the refusal of open expense and revenue balances says to do.
const std::string kInchideti =
    "Inchideti-le cu \"Inchidere cheltuieli/venituri\" la 31.12.2026, apoi reluati redeschiderea.";
// Asked once the first round of checks has passed and before the copy and the write. The date in
// it is the fixture's year end, so a test that moves DATASN needs another text.
const std::string kConfirmation =
    "Operatia de redeschidere va sterge inregistrarile pana la 31.12.2026 inclusiv si va genera "
    "nota de redeschidere. Continuati ?|292|Dureska";

// The main window with the period-end commands over a company whose year 2026 holds one balanced
// note, and a line of 2027; the classes 6 and 7 loaded as at login.
class ReopeningWindow : public ::testing::Test {
protected:
    // Note 1 balances 2026 with 100 on each side. The line of 2027 has a debit of 7 and no credit,
    // so a reopening that succeeds also shows that the balance check stops at 31.12.2026.
    ReopeningWindow() : db(login.company.path()) {
        // Set before a window is opened: the name ends up in the file name of the copy, and
        // classes 6 and 7 decide which accounts, such as 601 or 765, must stand at zero.
        data::DenumireSocietate = QStringLiteral("Alfa Construct SRL");
        data::ClasaCheltuieli = 6;
        data::ClasaVenituri = 7;
        db.execute(QStringLiteral(
            "INSERT INTO Vu_LINII (NDI, NRLINIE, CONT, DATAINR, DEBIT, CREDIT, COD) VALUES "
            "(1, 1, '5311', '2026-03-01', 100, 0, 'LEI'), "
            "(1, 2, '1012', '2026-03-01', 0, 100, 'LEI'), "
            "(2, 1, '5311', '2027-01-05', 7, 0, 'LEI')"));
        // A fixed size before show() keeps the fit check and the screenshot independent of the
        // desktop the tests run on.
        main.setGeometry(QRect(QPoint(0, 0), testsupport::kScreenSize));
        main.show();
    }
    ~ReopeningWindow() override {
        // These variables outlive the fixture, so they are put back for the tests that follow in
        // the same process.
        data::DenumireSocietate.clear();
        data::ClasaCheltuieli = 0;
        data::ClasaVenituri = 0;
    }

    // The command opens the window synchronously and leaves it as the active child, which is where
    // it is picked up. The reference is good only while that window exists; a reopening that
    // succeeds closes it.
    frmPrelRedes& open() {
        main.command(QStringLiteral("mnuPrelucrariRedeschidere"))->trigger();
        auto* w = qobject_cast<frmPrelRedes*>(main.mdiArea->activeSubWindow()->widget());
        EXPECT_TRUE(w);
        return *w;
    }

    // The journal and the fiscal-year end, to see that nothing was written.
    std::string state() {
        // The inner select sorts the lines before they are joined, so equal journals give equal
        // texts. In SQL a null operand makes the whole concatenation null, so this needs at least
        // one journal line and a DATASN that is set.
        return db
            .scalar(QStringLiteral(
                "SELECT group_concat(NDI || ' ' || CONT || ' ' || DATAINR || ' ' || DEBIT || '/' "
                "|| CREDIT, ', ') || ' | ' || (SELECT DATASN FROM vu_PAR) FROM "
                "(SELECT * FROM Vu_LINII ORDER BY NDI, NRLINIE)"))
            .toText()
            .toStdString();
    }
    // The messages shown since the last call, one a line.
    std::string shown() { return testsupport::takeMessages(responder).join('\n').toStdString(); }
    QString backupFolder() const { return login.company.folder() + QStringLiteral("Salv_Tavelo"); }
    QStringList copies() const { return QDir(backupFolder()).entryList(QDir::Files, QDir::Name); }

    // The order of these members matters: db is built from the path held by login, and main,
    // declared last, is destroyed first, while the connection, the responder and the company still
    // exist.
    testsupport::LoggedInCompany login;
    platform::db::Connection db;
    platform::ScriptedResponder responder;
    shell::frmMain main{{closing::commands()}};
};

}  // namespace

TEST_F(ReopeningWindow, OpensOnTheEndOfTheFiscalYear) {
    frmPrelRedes& w = open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Redeschidere Exercitiu Financiar"));
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Important!"));
    EXPECT_EQ(w.Text1->toPlainText().count(QLatin1Char('\n')), 6);
    EXPECT_TRUE(w.Text1->toPlainText().startsWith(
        QStringLiteral("  Operatia de redeschidere va sterge inregistrarile")));
    EXPECT_EQ(w.Label2->text(), QStringLiteral("La data"));
    EXPECT_EQ(w.lblData->text(), QStringLiteral("31.12.2026"));
    EXPECT_EQ(w.chkCompSold->text(), QStringLiteral("Preluare componenta solduri"));
    EXPECT_FALSE(w.chkCompSold->isChecked());
    EXPECT_EQ(w.cmdOK->text(), QStringLiteral("Ok"));
    EXPECT_EQ(w.cmdOK->toolTip(), QStringLiteral("Lansare operatiune de REDESCHIDERE"));
    EXPECT_TRUE(w.cmdOK->isEnabled());
    EXPECT_EQ(w.cmdCancel->text(), QStringLiteral("Iesire"));
    EXPECT_TRUE(testsupport::fitsInside(*main.mdiArea->activeSubWindow(),
                                        main.mdiArea->viewport()->rect()));
    EXPECT_TRUE(testsupport::hasTitleAndCloseOnly(*main.mdiArea->activeSubWindow()));
    EXPECT_EQ(w.focusWidget(), w.chkCompSold);
    EXPECT_EQ(testsupport::tabChain(w), (QStringList{"chkCompSold", "cmdOK", "cmdCancel"}));
    ASSERT_FALSE(testsupport::saveScreenshot(*main.mdiArea->activeSubWindow(),
                                             QStringLiteral("frmPrelRedes"))
                     .isEmpty());

    // Running the command again must bring back the open window; comparing addresses tells it from
    // a second window with the same content.
    EXPECT_EQ(&open(), &w);
    EXPECT_EQ(main.mdiArea->subWindowList().size(), 1);
    w.cmdCancel->click();
    EXPECT_TRUE(main.mdiArea->subWindowList().isEmpty());
    EXPECT_TRUE(responder.requests().empty());
}

// Without the end of the fiscal year the window says so in the system box and "Ok" stays off.
TEST_F(ReopeningWindow, AnEmptyYearEndDisablesOk) {
    // Cleared before open(), because the year end is read, and its absence reported, while the
    // window opens and not on "Ok".
    db.execute(QStringLiteral("UPDATE vu_PAR SET DATASN = NULL"));
    frmPrelRedes& w = open();
    EXPECT_FALSE(w.cmdOK->isEnabled());
    EXPECT_TRUE(w.lblData->text().isEmpty());
    ASSERT_EQ(responder.requests().size(), 1u);
    // The kind of box is not part of the text from shown(), so it is checked on the request
    // itself.
    EXPECT_EQ(responder.last().kind, DialogRequest::Kind::StandardMessage);
    EXPECT_EQ(shown(), "Nu exista data sfarsit exercitiu !|16|" +
                           QCoreApplication::applicationName().toStdString());
}

// Carrying the settled lines when none is settled asks first; "Nu" ends it with nothing written
// and no copy.
TEST_F(ReopeningWindow, NoToTheQuestionWritesNothing) {
    const std::string before = state();
    frmPrelRedes& w = open();
    w.chkCompSold->setChecked(true);
    // A single answer is enough, since "Nu" must end the run here; a confirmation following it
    // would appear as a second message below.
    responder.answer(platform::kAnswerNo);
    w.cmdOK->click();
    EXPECT_EQ(shown(), kQuestion);
    EXPECT_EQ(state(), before);
    EXPECT_FALSE(QDir(backupFolder()).exists());
}

// Settled lines that do not balance stop nothing while they are not carried. The copy is made
// before the write, its message shown after the commit; the window then closes.
TEST_F(ReopeningWindow, ReopensAfterACopy) {
    // Only the debit line carries a mark, so the marked lines total 3 against 0. The note itself
    // balances, which leaves the general check content.
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, CONT, DATAINR, DEBIT, CREDIT, COD, LITM) VALUES "
        "(3, 1, '5311', '2026-04-01', 3, 0, 'LEI', 'A'), "
        "(3, 2, '1012', '2026-04-01', 0, 3, 'LEI', NULL)"));
    frmPrelRedes& w = open();
    responder.answer(platform::kAnswerYes);
    w.cmdOK->click();
    EXPECT_EQ(shown(), kConfirmation +
                           "\nSalvare cu succes a bazei de date Tavelo01.mdb|64|Dureska\n"
                           "Operatia de redeschidere s-a desfasurat cu succes !|64|Dureska");
    // The 2026 lines are replaced by note 4, the next free number, dated the first day of 2027:
    // 100 + 3 = 103 on each account. Note 2 of 2027 is untouched and the year end moves on by one
    // year.
    EXPECT_EQ(state(),
              "2 5311 2027-01-05 7.0/0.0, 4 1012 2027-01-01 0.0/103.0, "
              "4 5311 2027-01-01 103.0/0.0 | 2027-12-31");
    EXPECT_TRUE(testsupport::journalTotalsMismatches(db).isEmpty());
    ASSERT_EQ(copies().size(), 1);
    // The name of the copy starts with the first ten characters of the company name, "Alfa Const",
    // then the name of the database.
    EXPECT_TRUE(copies()[0].startsWith(QStringLiteral("Alfa Const_Tavelo01_")));
    // The copy is opened as a database of its own. Its five lines are the fixture's three and the
    // two added above, while the live journal is down to three, so the copy dates from before the
    // deletion.
    EXPECT_EQ(platform::db::Connection(backupFolder() + QLatin1Char('/') + copies()[0])
                  .scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII"))
                  .toInt(),
              5);
    EXPECT_TRUE(main.mdiArea->subWindowList().isEmpty());
}

// A copy that cannot be made stops the reopening: journal and dates stay as they were.
TEST_F(ReopeningWindow, ACopyThatFailsStopsTheReopening) {
    const std::string before = state();
    // The folder is made beforehand so that there is something to turn read-only; otherwise the
    // reopening creates it itself.
    ASSERT_TRUE(QDir(login.company.folder()).mkdir(QStringLiteral("Salv_Tavelo")));
    frmPrelRedes& w = open();
    {
        // The block keeps the folder read-only just for the click and ends before the folder is
        // listed.
        const testsupport::ReadOnlyFolder readOnly(backupFolder());
        responder.answer(platform::kAnswerYes);
        w.cmdOK->click();
    }
    const std::string message = shown();
    EXPECT_EQ(message.find(kConfirmation + '\n'), 0U) << message;
    EXPECT_NE(message.find(" Linia: 110|0|Salvare"), std::string::npos) << message;
    // The search starts after the line break that ends the confirmation. Finding no other break
    // means that one single-line message followed, so no success was reported after the failed
    // copy.
    EXPECT_EQ(message.find('\n', kConfirmation.size() + 1), std::string::npos) << message;
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(copies().isEmpty());
}

// Each check refuses with its message before anything is written or copied.
TEST_F(ReopeningWindow, ARefusedCheckWritesNothing) {
    // Each case trips one check and leaves the others satisfied. In the first, an empty LITM
    // counts as unmarked, so the marked lines total 0,60 against 0,00 although the note balances.
    // In the second, 0.006 on 601 is refused and printed rounded, as 0,01. In the third, a single
    // line of 0.06 leaves note 3, and with it the journal, off by that amount.
    const struct {
        const char* name;
        bool componentaSold;
        const char* lines;
        std::string message;
    } cases[] = {
        {"settled lines off by 0.60", true,
         "(3, 1, '5311', '2026-04-01', 0.6, 0, 'A'), (3, 2, '1012', '2026-04-01', 0, 0.6, '')",
         "Inregistrarile marcate sunt dezechilibrate. Redeschiderea cu componenta soldului nu se "
         "poate efectua\nInregistrari marcate pana la 31.12.2026: Total Debit 0,60, Total Credit "
         "0,00.\nVerificati marcarea sau debifati \"Preluare componenta solduri\", apoi reluati "
         "redeschiderea.|0|Dureska"},
        {"an expense balance", false,
         "(3, 1, '601', '2026-04-01', 0.006, 0, ''), (3, 2, '1012', '2026-04-01', 0, 0.006, '')",
         "Soldul conturilor de cheltuieli si venituri nu este 0 ! Validarea nu se poate efectua "
         "!\nSolduri la 31.12.2026 (Debit - Credit):\n601 0,01\n" +
             kInchideti + "|16|Dureska"},
        {"the journal off by 0.06", false, "(3, 1, '5311', '2026-04-01', 0.06, 0, '')",
         "Total Debit <> Total Credit! Redeschiderea nu se poate efectua !\nDiferenta (Debit - "
         "Credit): 0,06.\nNote dezechilibrate (Debit - Credit):\nNota 3 din 01.04.2026: 0,06\n"
         "Corectati inregistrarile dezechilibrate, apoi reluati redeschiderea.|16|Dureska"},
    };
    frmPrelRedes& w = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes away the note of the previous case, so that the refusal comes from the present
        // lines alone.
        db.execute(QStringLiteral("DELETE FROM Vu_LINII WHERE NDI = 3"));
        db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, CONT, DATAINR, DEBIT, "
                                  "CREDIT, LITM) VALUES ") +
                   QLatin1String(c.lines));
        const std::string before = state();
        // The same window serves all the cases, so the box is set each time and not left as the
        // previous case had it.
        w.chkCompSold->setChecked(c.componentaSold);
        w.cmdOK->click();
        EXPECT_EQ(shown(), c.message);
        EXPECT_EQ(state(), before);
        EXPECT_FALSE(QDir(backupFolder()).exists());
    }
}

// What changes while the confirmation is open is read again under the write: an expense line
// posted meanwhile stops the reopening after the answer, with nothing written or copied.
TEST_F(ReopeningWindow, ChecksReadAgainUnderTheWrite) {
    std::string before;
    // The first answer goes to the question about unmarked lines. The second is a function that
    // runs while the confirmation is open and posts note 3 before it says yes. That note balances,
    // 5 against 5, so only the expense balance on 601 can stop the run.
    responder.answer(platform::kAnswerYes).answerWith([&](const DialogRequest&, QWidget*) {
        db.execute(QStringLiteral(
            "INSERT INTO Vu_LINII (NDI, NRLINIE, CONT, DATAINR, DEBIT, CREDIT) VALUES "
            "(3, 1, '601', '2026-06-01', 5, 0), (3, 2, '5311', '2026-06-01', 0, 5)"));
        // Taken after the insert, since the posted note belongs to the state that the refused
        // reopening must leave alone.
        before = state();
        platform::DialogAnswer yes;
        yes.value = platform::kAnswerYes;
        return yes;
    });
    frmPrelRedes& w = open();
    w.chkCompSold->setChecked(true);
    w.cmdOK->click();
    EXPECT_EQ(shown(), kQuestion + '\n' + kConfirmation +
                           "\nSoldul conturilor de cheltuieli si venituri nu este 0 ! Validarea "
                           "nu se poate efectua !\nSolduri la 31.12.2026 (Debit - Credit):\n"
                           "601 5,00\n" +
                           kInchideti + "|16|Dureska");
    EXPECT_EQ(state(), before);
    EXPECT_FALSE(QDir(backupFolder()).exists());
}

// An error of the checks is reported under "Validare" and ends the reopening.
TEST_F(ReopeningWindow, AnErrorOfTheChecksEndsIt) {
    // Renaming the table makes the checks fail on a database error. state() reads only Vu_LINII
    // and vu_PAR, so it still works.
    db.execute(QStringLiteral("ALTER TABLE Vu_RULAJE RENAME TO Vu_RULAJE_lipsa"));
    const std::string before = state();
    frmPrelRedes& w = open();
    w.cmdOK->click();
    const std::string message = shown();
    EXPECT_NE(message.find("Vu_RULAJE"), std::string::npos) << message;
    EXPECT_TRUE(QString::fromStdString(message).endsWith(QStringLiteral("|16|Validare")))
        << message;
    EXPECT_EQ(state(), before);
    EXPECT_FALSE(QDir(backupFolder()).exists());
}

// The reopening asks before it starts; "Nu", the default, ends it with nothing written or copied.
// While another user has the company file open it is refused naming them, before any check.
TEST_F(ReopeningWindow, AsksFirstAndNeedsTheFileToItself) {
    const std::string before = state();
    frmPrelRedes& w = open();
    // No answer is queued, so the confirmation gets its default, "Nu", and the window stays open
    // for the next click.
    w.cmdOK->click();
    EXPECT_EQ(shown(), kConfirmation);

    // With this session registered too, the refusal must name only the other user and not "admin".
    data::registerThisSession(login.company.path(), QStringLiteral("admin"));
    std::optional<testsupport::OtherSession> other;
    // Held in an optional so that the other session can be ended halfway through the test.
    other.emplace(login.company.path(), QStringLiteral("CONTABIL2"), QStringLiteral("maria"));
    w.cmdOK->click();
    EXPECT_EQ(shown(),
              "Baza de date este deschisa si de alti utilizatori: CONTABIL2 (maria). "
              "Redeschiderea nu se poate efectua !|16|Dureska");
    EXPECT_EQ(state(), before);
    EXPECT_FALSE(QDir(backupFolder()).exists());

    other.reset();  // its program ended
    responder.answer(platform::kAnswerYes);
    w.cmdOK->click();
    EXPECT_EQ(shown(), kConfirmation +
                           "\nSalvare cu succes a bazei de date Tavelo01.mdb|64|Dureska\n"
                           "Operatia de redeschidere s-a desfasurat cu succes !|64|Dureska");
    // The registration is shared by the process, so it is withdrawn before the next test.
    data::unregisterThisSession();
}

// A balance-sheet account posted against class 9, which the opening note does not carry, is
// refused by the checks naming its note and what to change, before the question; no copy is made.
TEST_F(ReopeningWindow, ABalanceSheetAccountAgainstClassNineIsRefused) {
    // Note 3 balances as posted, 30 against 30. With class 9 left out, only the credit on 1012
    // counts, so the journal stands at 100 against 130, the -30,00 of the message.
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, CONT, DATAINR, DEBIT, CREDIT, COD) VALUES "
        "(3, 1, '901', '2026-04-01', 30, 0, 'LEI'), (3, 2, '1012', '2026-04-01', 0, 30, 'LEI')"));
    const std::string before = state();
    frmPrelRedes& w = open();
    w.cmdOK->click();
    EXPECT_EQ(shown(),
              "Total Debit <> Total Credit! Redeschiderea nu se poate efectua !\n"
              "Diferenta (Debit - Credit): -30,00.\n"
              "Note dezechilibrate (Debit - Credit):\n"
              "Nota 3 din 01.04.2026: -30,00\n"
              "Conturile din clasele 8 si 9 nu intra in nota de redeschidere: inregistrati-le doar "
              "intre ele, nu in corespondenta cu alte conturi.\n"
              "Corectati inregistrarile dezechilibrate, apoi reluati redeschiderea.|16|Dureska");
    EXPECT_EQ(state(), before);
    EXPECT_FALSE(QDir(backupFolder()).exists());
}

// A revaluation posted after the year's expense and revenue closing, on the same day: the
// reopening names the accounts it leaves open and what to do; a second closing on that day
// closes them and the year reopens.
TEST_F(ReopeningWindow, ARevaluationAfterTheClosingIsClosedOnTheSameDay) {
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, CONT, DATAINR, DEBIT, CREDIT, COD) VALUES "
        "(3, 1, '601', '2026-05-04', 1000, 0, 'LEI'), (3, 2, '5311', '2026-05-04', 0, 1000, "
        "'LEI'), "
        "(4, 1, '5311', '2026-06-10', 1500, 0, 'LEI'), (4, 2, '707', '2026-06-10', 0, 1500, "
        "'LEI')"));
    const auto closeOn31December = [this] {
        main.command(QStringLiteral("mnuPrelucrariCheVen"))->trigger();
        auto* closingWindow =
            qobject_cast<closing::ui::frmPrelInchid*>(main.mdiArea->activeSubWindow()->widget());
        // A fatal assertion returns only from the lambda, which therefore has to return void; the
        // test itself goes on.
        ASSERT_TRUE(closingWindow);
        closingWindow->DTPicker1->setDate(QDate(2026, 12, 31));
        closingWindow->cmdOK->click();
    };
    const std::string kClosed =
        "Documentul de soldare a conturilor de cheltuieli si venituri si stabilire  a "
        "profitului/pierderii a fost generat (Lista inregistrari) !|64|Dureska";
    closeOn31December();
    EXPECT_EQ(shown(), kClosed);
    // The revaluation balances, with 27178.73 on each side, so only the open accounts 665 and 765
    // can be refused. Its number 6 makes the second closing note 7.
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, CONT, DATAINR, DEBIT, CREDIT, COD, DOC) VALUES "
        "(6, 1, '665', '2026-12-31', 23201.22, 0, 'LEI', 'REEVALUARE'), "
        "(6, 2, '5311', '2026-12-31', 0, 23201.22, 'LEI', 'REEVALUARE'), "
        "(6, 3, '5311', '2026-12-31', 3977.51, 0, 'LEI', 'REEVALUARE'), "
        "(6, 4, '765', '2026-12-31', 0, 3977.51, 'LEI', 'REEVALUARE')"));

    frmPrelRedes& w = open();
    w.cmdOK->click();
    // 601 and 707 are not listed, because the first closing brought them to zero. A credit balance
    // such as that of 765 is shown as negative.
    EXPECT_EQ(shown(),
              "Soldul conturilor de cheltuieli si venituri nu este 0 ! Validarea nu se poate "
              "efectua !\nSolduri la 31.12.2026 (Debit - Credit):\n665 23.201,22\n765 "
              "-3.977,51\n" +
                  kInchideti + "|16|Dureska");

    closeOn31December();
    EXPECT_EQ(shown(), kClosed);
    // Each account is closed on its opposite side against 121: 665 is credited with its debit of
    // 23201.22 and 765 debited with its credit of 3977.51. 601 and 707 get no lines, so the second
    // closing takes only what is still open.
    EXPECT_EQ(db.scalar(QStringLiteral(
                            "SELECT group_concat(NRLINIE || ' ' || CONT || ' ' || DEBIT || '/' || "
                            "CREDIT, ', ') FROM (SELECT * FROM Vu_LINII WHERE NDI = 7 ORDER BY "
                            "NRLINIE)"))
                  .toText(),
              QStringLiteral("1 665 0.0/23201.22, 2 121 23201.22/0.0, 3 765 3977.51/0.0, "
                             "4 121 0.0/3977.51"));

    responder.answer(platform::kAnswerYes);
    // The window opened before the second closing is used again; "Ok" reads the balances afresh,
    // so it need not be reopened.
    w.cmdOK->click();
    EXPECT_EQ(shown(), kConfirmation +
                           "\nSalvare cu succes a bazei de date Tavelo01.mdb|64|Dureska\n"
                           "Operatia de redeschidere s-a desfasurat cu succes !|64|Dureska");
    EXPECT_TRUE(testsupport::journalTotalsMismatches(db).isEmpty());
}
