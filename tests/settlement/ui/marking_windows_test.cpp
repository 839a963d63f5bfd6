/*
 * Drives the manual and the automatic marking windows against a small company database and checks
 * both what the user is told and what is stored in LITM. The fixture fills the tables and sets the
 * fiscal year before each test. The tests then press the windows' buttons, collect messages from a
 * scripted responder and read the marks back through a separate connection. Manual marking goes
 * from partner to account to search to ticks to "Ok", while automatic marking works on the lines
 * up to a date.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "controls/ui/GridView.h"
#include "data/ParametriSocietate.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "settlement/ManualMarking.h"
#include "settlement/ui/SettlementCommands.h"
#include "settlement/ui/frmMarcareAuto.h"
#include "settlement/ui/frmPrelMMa.h"
#include "shell/ui/frmMain.h"
#include "support/LoggedInCompany.h"
#include "support/Messages.h"
#include "support/ui/Screenshot.h"

using platform::db::Connection;

namespace {

// ALFA's lines on 4111: an invoice of 1250.5 and payments of 1000 and 250.5, a settled pair, and
// a line on 401; a row waiting in vu_LiniiMarcare.
class MarkingWindows : public ::testing::Test {
protected:
    // The fiscal year lives in globals that the windows take their first dates from, so it must be
    // set before a test builds a window. The old values are kept for TearDown. The open lines of
    // ALFA carry NULL, an empty text and a single space in LITM on purpose: the searches must
    // treat the three as unmarked.
    void SetUp() override {
        start_ = data::DataInceputExercitiu;
        end_ = data::DataSfarsitExercitiu;
        data::DataInceputExercitiu = QDate(2026, 1, 1);
        data::DataSfarsitExercitiu = QDate(2026, 12, 31);
        Connection db(login.company.path());
        db.execute(QStringLiteral(
            "INSERT INTO Vu_TER (COD, NUME, TIP) VALUES (1, 'ALFA SRL', 'C'), (2, 'BETA SRL', "
            "'F'), (3, 'FARA LINII', 'C');"
            "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, DEBIT, CREDIT, TERT, "
            "MARCA, LITM, COD, DOC) VALUES "
            "(1, 1, 'JV', '2026-03-01', '4111', 1250.5, 0, 1, 'F1', NULL, 'LEI', 'F1'),"
            "(2, 1, 'JB', '2026-03-10', '4111', 0, 1000, 1, 'F1', '', 'LEI', 'OP1'),"
            "(3, 1, 'JC', '2026-03-12', '4111', 0, 250.5, 1, 'F1', ' ', 'LEI', 'C1'),"
            "(4, 1, 'JV', '2026-02-01', '4111', 80, 0, 1, 'F0', 'A', 'LEI', 'F0'),"
            "(5, 1, 'JB', '2026-02-03', '4111', 0, 80, 1, 'F0', 'A', 'LEI', 'OP0'),"
            "(6, 1, 'JV', '2026-02-03', '401', 0, 70, 1, 'A1', NULL, 'LEI', 'A1'),"
            "(7, 1, 'JV', '2026-02-03', '401', 0, 30, 2, 'A2', NULL, 'LEI', 'A2');"
            "INSERT INTO vu_LiniiMarcare (NDI, JURNAL, DATAINR, TERT, CONT, DOC, MARCA, DEBIT) "
            "VALUES (99, 'JV', '2025-12-31', 1, '4111', 'VECHI', 'V1', 12)"));
    }
    // Puts the globals back, so that later tests in the same process do not inherit the year 2026.
    void TearDown() override {
        data::DataInceputExercitiu = start_;
        data::DataSfarsitExercitiu = end_;
    }

    // One string for the state of the whole table, as "note=mark" in the order of NDI. NULL is
    // written "~" to tell it from an empty mark. A mark of one space shows as an extra blank: note
    // 3 followed by note 4 reads "3=  4=A".
    std::string marks() {
        Connection db(login.company.path());
        return db
            .scalar(QStringLiteral("SELECT group_concat(NDI || '=' || ifnull(LITM, '~'), ' ') "
                                   "FROM (SELECT * FROM Vu_LINII ORDER BY NDI)"))
            .toText()
            .toStdString();
    }

    // The messages shown since the last call, one a line.
    std::string shown() {
        return testsupport::takeMessages(responder).join(QLatin1Char('\n')).toStdString();
    }

    testsupport::LoggedInCompany login;
    platform::ScriptedResponder responder;
    QDate start_;
    QDate end_;
};

// Debit total, a slash, then credit total, as formatted by the grid.
std::string footers(const settlement::frmPrelMMa& w) {
    return (w.TDBGrid1->footerText(8) + QLatin1Char('/') + w.TDBGrid1->footerText(9)).toStdString();
}

// Ticks the row of the note through the grid's check box, with the space key.
void tick(settlement::frmPrelMMa& w, int ndi) {
    QTableView* table = w.TDBGrid1->table();
    for (int row = 0; row < table->model()->rowCount(); ++row)
        if (table->model()->index(row, 0).data().toString() == QString::number(ndi)) {
            table->setFocus();
            table->setCurrentIndex(table->model()->index(row, 7));
            QTest::keyClick(table, Qt::Key_Space);
            return;
        }
    ADD_FAILURE() << "no row of note " << ndi;
}

TEST_F(MarkingWindows, ManualMarking) {
    settlement::frmPrelMMa w;
    w.resize(1200, 700);
    w.show();
    QStringList partners;
    for (int i = 0; i < w.cboTerti->count(); ++i) partners << w.cboTerti->itemText(i);
    // FARA LINII is left out because it has no lines.
    EXPECT_EQ(partners, QStringList({"ALFA SRL", "BETA SRL"}));
    EXPECT_EQ(w.cboTerti->currentIndex(), -1);
    EXPECT_EQ(w.dtInceput->date(), QDate(2026, 1, 1));
    EXPECT_EQ(w.dtSfarsit->date(), QDate(2026, 12, 31));
    EXPECT_TRUE(w.Option1[0]->isChecked());
    // Before the first search: the rows of vu_LiniiMarcare, and "Ok" does nothing.
    EXPECT_EQ(w.TDBGrid1->table()->model()->rowCount(), 1);
    EXPECT_EQ(w.TDBGrid1->table()->model()->index(0, 5).data().toString(), QStringLiteral("VECHI"));
    // "Ok" is pressed before the search and the messages are read once after both, so the single
    // text expected also proves that "Ok" was silent.
    w.cmdValidare->click();
    w.cmdCauta->click();
    EXPECT_EQ(shown(), "Va rugam selectati un tert !|16|Dureska");

    // Called directly because setCurrentIndex moves no focus. Without a partner it stays quiet;
    // with ALFA chosen it fills the account list with 4111 and 401 and selects neither.
    w.cboTerti_LostFocus();
    EXPECT_EQ(shown(), "");
    w.cboTerti->setCurrentIndex(0);
    w.cboTerti_LostFocus();
    ASSERT_EQ(w.cboCont->count(), 2);
    EXPECT_EQ(w.cboCont->currentIndex(), -1);
    w.cmdCauta->click();
    EXPECT_EQ(shown(), "Va rugam selectati un cont !|16|Dureska");
    w.cboCont->setCurrentIndex(w.cboCont->findData(QStringLiteral("4111")));
    w.dtInceput->setDate(QDate(2026, 12, 31));
    w.dtSfarsit->setDate(QDate(2026, 1, 1));
    w.cmdCauta->click();
    EXPECT_EQ(
        shown(),
        "Data de inceput a perioadei trebuie sa fie mai mica decat data de sfarsit !|16|Dureska");
    w.dtInceput->setDate(QDate(2026, 1, 1));
    w.dtSfarsit->setDate(QDate(2026, 12, 31));

    // The open lines; ticks add up in the footers and are checked by "Ok".
    w.cmdCauta->click();
    // Notes 1, 2 and 3. The pair 4 and 5 is already marked, and note 6 is on another account.
    EXPECT_EQ(w.lblNo->text().toStdString(), "3");
    EXPECT_EQ(footers(w), "0,00/0,00");
    tick(w, 1);
    tick(w, 2);
    EXPECT_EQ(footers(w), "1.250,50/1.000,00");
    EXPECT_FALSE(testsupport::saveScreenshot(w, QStringLiteral("frmPrelMMa")).isEmpty());
    // 1250.5 against 1000 does not balance, so the marks must stay as they were, down to the
    // difference between NULL, empty and space.
    w.cmdValidare->click();
    EXPECT_EQ(
        shown(),
        "Total Debit =  1250.5 <> Total Credit  1000 ! Marcarea nu se poate efectua !|16|Dureska");
    EXPECT_EQ(marks(), "1=~ 2= 3=  4=A 5=A 6=~ 7=~");
    // The earlier ticks survive the refusal: adding 250.5 to the 1000 already ticked brings the
    // credit to 1250.5, and "Ok" now writes A on the three notes.
    tick(w, 3);
    w.cmdValidare->click();
    EXPECT_TRUE(responder.requests().empty());
    EXPECT_EQ(marks(), "1=A 2=A 3=A 4=A 5=A 6=~ 7=~");
    // Searched again: the marked lines are gone from the open ones.
    EXPECT_EQ(w.lblNo->text().toStdString(), "");
    EXPECT_EQ(footers(w), "0,00/0,00");
    w.cmdValidare->click();
    EXPECT_EQ(shown(),
              "Nu exista facturi pentru marcare ! Validarea nu se poate efectua !|16|Dureska");

    // "Facturi marcate", "Demarcare", "Ok": the lines shown are opened again.
    w.Option1[1]->setChecked(true);
    w.cmdCauta->click();
    // The three notes just marked and the older pair: 1250.5 + 80 on debit and 1000 + 250.5 + 80
    // on credit, both 1330.5.
    EXPECT_EQ(w.lblNo->text().toStdString(), "5");
    EXPECT_EQ(footers(w), "1.330,50/1.330,50");
    // "Demarcare" clears the totals but writes nothing yet; the database changes at "Ok". The
    // marks then become empty texts, even for note 1, which began as NULL.
    w.cmdDemarcare->click();
    EXPECT_EQ(footers(w), "0,00/0,00");
    EXPECT_EQ(marks(), "1=A 2=A 3=A 4=A 5=A 6=~ 7=~");
    w.cmdValidare->click();
    EXPECT_TRUE(responder.requests().empty());
    EXPECT_EQ(marks(), "1= 2= 3= 4= 5= 6=~ 7=~");
    EXPECT_EQ(w.lblNo->text().toStdString(), "");
}

// In the main window: opening "Marcare manuala", passing through its lists and leaving it by
// "Iesire" ask for nothing; only the search, which needs a partner, asks for one.
TEST_F(MarkingWindows, ManualMarkingAsksForAPartnerOnlyToSearch) {
    shell::frmMain main({settlement::commands()});
    main.resize(1280, 800);
    main.show();
    main.activateWindow();
    // Focus moves between widgets only in an active window, so the Tab keys below would prove
    // nothing without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    main.command(QStringLiteral("mnuMarcareManuala"))->trigger();
    QMdiSubWindow* sub = main.mdiArea->activeSubWindow();
    ASSERT_TRUE(sub);
    auto* w = qobject_cast<settlement::frmPrelMMa*>(sub->widget());
    ASSERT_TRUE(w);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(), "");

    w->cboTerti->setFocus();
    QTest::keyClick(w->cboTerti, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w->cboCont);
    QTest::keyClick(w->cboCont, Qt::Key_Tab);
    EXPECT_EQ(shown(), "");
    w->cmdCauta->click();
    EXPECT_EQ(shown(), "Va rugam selectati un tert !|16|Dureska");

    w->cboTerti->setFocus();
    const QPointer<QMdiSubWindow> watched(sub);
    // A real mouse click rather than click(), so that focus can leave the partner list on the way
    // out, which is when an unwanted question would appear.
    QTest::mouseClick(w->cmdIesire, Qt::LeftButton);
    EXPECT_EQ(shown(), "");
    // The closed subwindow may be deleted or just hidden; the QPointer makes both outcomes
    // testable.
    EXPECT_TRUE(!watched || watched->isHidden());
}

// A mark set elsewhere after the search: "Ok" writes nothing, says so and searches again.
TEST_F(MarkingWindows, ManualMarkingAfterAMarkChangedElsewhere) {
    settlement::frmPrelMMa w;
    w.show();
    w.cboTerti->setCurrentIndex(0);
    w.cboTerti_LostFocus();
    w.cboCont->setCurrentIndex(w.cboCont->findData(QStringLiteral("4111")));
    w.cmdCauta->click();
    // All three are ticked, so the totals balance at 1250.5 and the refusal below cannot come from
    // the balance check.
    tick(w, 2);
    tick(w, 3);
    tick(w, 1);
    {
        Connection db(login.company.path());
        db.execute(QStringLiteral("UPDATE Vu_LINII SET LITM = 'A' WHERE NDI = 3"));
    }
    w.cmdValidare->click();
    EXPECT_EQ(shown(), settlement::mesajMarcajeSchimbate().toStdString() + "|16|Dureska");
    EXPECT_EQ(marks(), "1=~ 2= 3=A 4=A 5=A 6=~ 7=~");
    // Notes 1 and 2 remain open after the new search, with no ticks carried over.
    EXPECT_EQ(w.lblNo->text().toStdString(), "2");
    EXPECT_EQ(footers(w), "0,00/0,00");
}

TEST_F(MarkingWindows, AutomaticMarking) {
    settlement::frmMarcareAuto w;
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Marcare automata"));
    EXPECT_EQ(w.DTPanaLa->date(), QDate(2026, 12, 31));
    EXPECT_FALSE(w.CheckDemarcare->isChecked());
    EXPECT_FALSE(testsupport::saveScreenshot(w, QStringLiteral("frmMarcareAuto")).isEmpty());
    w.cmdOK->click();
    // The five are notes 1 to 5: F1 balances at 1250.5 and F0 at 80. The F0 pair counts although
    // it already had its mark. A1 and A2 hold a credit alone and stay NULL.
    EXPECT_EQ(shown(),
              "Marcarea automata s-a realizat cu succes. S-au marcat 5 inregistrari|64|Dureska");
    EXPECT_EQ(marks(), "1=A 2=A 3=A 4=A 5=A 6=~ 7=~");
    // The earliest line is dated 1 February, so marking and unmarking up to 31 January both find
    // nothing.
    w.DTPanaLa->setDate(QDate(2026, 1, 31));
    w.cmdOK->click();
    w.CheckDemarcare->setChecked(true);
    w.cmdOK->click();
    // Up to 10 March there are six lines, notes 6 and 7 included although they had no mark. Note
    // 3, dated 12 March, keeps its A. Unmarking here stores NULL, where the manual window stores
    // an empty text.
    w.DTPanaLa->setDate(QDate(2026, 3, 10));
    w.cmdOK->click();
    EXPECT_EQ(shown(),
              "Nu au fost gasite inregistrari valide pentru marcare|0|Dureska\nNu au fost gasite "
              "inregistrari valide pentru demarcare|0|Dureska\nDeMarcarea automata s-a realizat cu "
              "succes. S-au demarcat 6 inregistrari|64|Dureska");
    EXPECT_EQ(marks(), "1=~ 2=~ 3=A 4=~ 5=~ 6=~ 7=~");
    EXPECT_TRUE(w.isVisible());

    // A failed run writes nothing and is reported naming the procedure.
    {
        Connection db(login.company.path());
        // The trigger aborts the update of note 1. The box for unmarking is still ticked, so this
        // run would also clear note 3; its A surviving shows that no part of the run was kept.
        db.execute(
            QStringLiteral("CREATE TRIGGER oprire BEFORE UPDATE OF LITM ON Vu_LINII "
                           "WHEN NEW.NDI = 1 BEGIN SELECT RAISE(ABORT, 'oprit'); END"));
    }
    w.DTPanaLa->setDate(QDate(2026, 12, 31));
    w.cmdOK->click();
    const QStringList messages = testsupport::takeMessages(responder);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(
        messages[0].contains(QStringLiteral(" in procedura MarcareToate din Form frmPrelMMa")))
        << messages[0].toStdString();
    EXPECT_EQ(marks(), "1=~ 2=~ 3=A 4=~ 5=~ 6=~ 7=~");
}

}  // namespace
