/*
 * Works the journals window frmJurnale through its frame, its grid and its buttons, and compares
 * the messages, the grid and the rows of Vu_JUR after each step. A test adds its journals before
 * it creates the window, which loads them on construction. Selecting a row fills the frame,
 * "Adaugare" and "Modificare" write the frame, and edits in the grid are checked cell by cell and
 * stored by commitRow(). Dialogs are recorded by a scripted responder, so answers are set before
 * the click, and shown() hands over a message and clears it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "controls/ui/GridView.h"
#include "controls/ui/MdiChild.h"
#include "masterdata/ui/frmJurnale.h"
#include "platform/AppInfo.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "shell/OtherInstance.h"
#include "support/LoggedInCompany.h"
#include "support/ui/GridEditing.h"
#include "support/ui/Screenshot.h"

using masterdata::frmJurnale;
using platform::DialogRequest;

namespace {

// Grid columns counted from 0, in the order of the captions the first test compares: "Cont" is 2,
// "Nr de la" 9 and "pana la" 10. They must follow that list if a column is inserted.
constexpr int kContJurnal = 2;
constexpr int kNrDeLa = 9;
constexpr int kPanaLa = 10;

// The whole text expected when "Modificare" is clicked with no current journal; the adjacent
// literals join into one string.
const char* const kNoRowError =
    "Eroare 3021 - Either BOF or EOF is True, or the current record has been deleted. Requested "
    "operation requires a current record. in procedura CmdModificare_Click din Form frmJurnale "
    "Linia: 0";

// A company whose journals are only those a test adds, shown in the window.
class JournalsWindow : public ::testing::Test {
protected:
    // The lines go as well as the journals, so a journal counts as used only when the test itself
    // inserts a line naming it.
    JournalsWindow() : db(login.company.path()) {
        db.execute(QStringLiteral("DELETE FROM Vu_JUR"));
        db.execute(QStringLiteral("DELETE FROM Vu_LINII"));
    }

    // The text is pasted into the statement as SQL, so the caller writes the brackets, quotes and
    // NULLs, seven values per journal in the order of the columns below.
    void addRows(const QString& values) {
        db.execute(QStringLiteral("INSERT INTO Vu_JUR (COD, TITLU, CONT, TIP, FEL, NrInceput, "
                                  "NrSfarsit) VALUES ") +
                   values);
    }

    // The given columns of every journal, by code, one "|"-separated line each.
    QStringList journals(const QString& columns = QStringLiteral("COD, TITLU, CONT, TIP, FEL")) {
        // Reads the stored rows by the company's path and not from the grid. A NULL comes out as
        // an empty field, so the range 7 to NULL reads "7|".
        return testsupport::rawRows(
            login.company.path(),
            QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM Vu_JUR ORDER BY COD"));
    }

    // Looks the row up by its code in column 0, so tests do not depend on where sorting puts a
    // journal. Making the row current also fills the frame, replacing what a test typed there
    // before.
    void selectJournal(frmJurnale& form, const QString& code) {
        const QAbstractItemModel* model = form.grdDataGrid->table()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, 0).data().toString() == code) {
                form.grdDataGrid->setCurrentRow(row);
                return;
            }
        // Not fatal: the test goes on with the row that was current before, so later failures may
        // only follow from this one.
        ADD_FAILURE() << "no journal " << code.toStdString();
    }

    // The one message shown since the last call, as "text|buttons|title".
    std::string shown() {
        // No message gives an empty text and several give only their number, so comparing with ""
        // proves that an action was silent.
        std::string text;
        if (responder.requests().size() == 1) {
            const DialogRequest& r = responder.last();
            text = (r.text + QLatin1Char('|') + QString::number(r.buttons) + QLatin1Char('|') +
                    r.title)
                       .toStdString();
        } else if (!responder.requests().empty()) {
            text = std::to_string(responder.requests().size()) + " messages";
        }
        responder.clear();
        return text;
    }

    // Declared before db because db opens this company's path; in reverse, db is closed first.
    testsupport::LoggedInCompany login;
    platform::db::Connection db;
    platform::ScriptedResponder responder;
};

using testsupport::openEditor;

// Types a cell's new text (empty clears it) and leaves the cell for another of its row.
void typeIntoJournals(QTableView* table, int row, int column, const QString& text) {
    const QModelIndex cell = table->model()->index(row, column);
    table->setCurrentIndex(cell);
    table->edit(cell);
    auto* editor = qobject_cast<QLineEdit*>(openEditor(table));
    // In a helper an ASSERT leaves only the helper, so the test itself continues after this
    // failure.
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    // An empty text sends no keys at all, so the old content has to be deleted explicitly for the
    // cell to become empty.
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, text);
    // Leaving the cell ends the edit and triggers its check. The target is column 0, or column 1
    // when column 0 was edited, so the row stays the same and is not yet stored.
    table->setCurrentIndex(table->model()->index(row, column == 0 ? 1 : 0));
}

// Builds the same "text|buttons|title" form that shown() returns, so the two can be compared
// directly.
std::string withTitle(const char* text, int buttons, const QString& title) {
    return std::string(text) + "|" + std::to_string(buttons) + "|" + title.toStdString();
}

}  // namespace

TEST_F(JournalsWindow, OpensWithTheJournalsAndTheFirstEntries) {
    // V1 is inserted first, but the grid lists by code, so B1 is expected in row 0.
    addRows(
        QStringLiteral("('V1', 'VANZARI', '4111', 'V', 12, NULL, NULL), "
                       "('B1', 'BANCA', '5121', 'B', NULL, 1, 50)"));
    frmJurnale form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Jurnale"));
    EXPECT_EQ(form.fraInput->title(), QStringLiteral("Jurnal"));
    const QAbstractItemModel* model = form.grdDataGrid->table()->model();
    QStringList captions;
    for (int c = 0; c < model->columnCount(); ++c)
        captions << model->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(captions,
              (QStringList{"Cod", "Titlu", "Cont", "Tip", "Banca", "Adresa", "Oras", "Cont Bancar",
                           "Serie Chitante", "Nr de la", "pana la", "Regim TVA"}));
    EXPECT_EQ(model->index(0, 0).data().toString(), QStringLiteral("B1"));
    // The stored regime 12 is shown as its text, not as a number.
    EXPECT_EQ(model->index(1, 11).data().toString(), QStringLiteral("V-Bunuri taxabile"));
    EXPECT_EQ(model->index(0, kPanaLa).data().toString(), QStringLiteral("50"));

    // No row is current yet, so the boxes hold their starting entries and not those of B1.
    EXPECT_TRUE(form.cboCont->currentText().isEmpty());
    EXPECT_GT(form.cboCont->count(), 100);
    EXPECT_EQ(form.cboTip->currentText(), QStringLiteral("B (Banca)"));
    EXPECT_EQ(form.cboTip->count(), 6);
    EXPECT_EQ(form.CboFel->currentText(), QStringLiteral(" -"));
    EXPECT_EQ(form.CboFel->count(), 22);

    // Four keys leave three characters: the code is cut to "BXY" and put in upper case while
    // typing.
    QTest::keyClicks(form.txtCodJurnal, QStringLiteral("bxyz"));
    QTest::keyClicks(form.txtTitluJurnal, QStringLiteral("incasari"));
    EXPECT_EQ(form.txtCodJurnal->text(), QStringLiteral("BXY"));
    EXPECT_EQ(form.txtTitluJurnal->text(), QStringLiteral("INCASARI"));
    EXPECT_TRUE(responder.requests().empty());
}

// The regime a journal keeps: an add stores the regime's index whatever the kind, picked from the
// list or typed in full; "Modificare" only where the regime's letter fits the kind.
TEST_F(JournalsWindow, RegimeOfAddedAndChangedJournals) {
    addRows(
        QStringLiteral("('R1', 'CASA', '5311', 'R', 5, NULL, NULL), "
                       "('C1', 'CUMPARARI', '401', 'C', 5, NULL, NULL), "
                       "('V1', 'VANZARI', '4111', 'V', 12, NULL, NULL)"));
    frmJurnale form;
    // The adds use kind 0 (Banca) and store even regime 12, which belongs to V. Of the changes, R1
    // takes 21, C1 keeps its 5 because 21 does not fit kind C, and V1 takes 13 from a text typed
    // in lower case.
    const struct {
        const char* code;
        bool change;  // "Modificare" of the journal, else "Adaugare"
        int kind;
        int regime;         // the entry picked, or -1 for the typed text
        const char* typed;  // keys typed into the cleared box
    } cases[] = {
        {"B1", false, 0, 0, ""},
        {"B2", false, 0, 12, ""},
        {"B3", false, 0, -1, "V-Bunuri taxabile-12"},
        {"R1", true, 3, 21, ""},
        {"C1", true, 1, 21, ""},
        {"V1", true, 4, -1, "v-bunuri taxabile cu taxa inversa-13"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const QString code = QString::fromLatin1(c.code);
        if (c.change) {
            // Selecting fills the frame from the row, so only kind and regime need to be set for a
            // change.
            selectJournal(form, code);
        } else {
            form.txtCodJurnal->setText(code);
            form.txtTitluJurnal->setText(QStringLiteral("BANCA"));
            // An add wants an account chosen from the list, whose entries read "code-name"; the
            // dash keeps longer codes that begin with 5121 from matching. Only 5121 is stored.
            form.cboCont->setCurrentIndex(
                form.cboCont->findText(QStringLiteral("5121-"), Qt::MatchStartsWith));
        }
        // The kind comes before the regime because a change of kind can set the regime back to "
        // -".
        form.cboTip->setCurrentIndex(c.kind);
        if (c.regime >= 0) {
            form.CboFel->setCurrentIndex(c.regime);
        } else {
            // The old text is cleared first, otherwise the typed keys would be added to it.
            form.CboFel->clearEditText();
            QTest::keyClicks(form.CboFel->lineEdit(), QString::fromLatin1(c.typed));
        }
        (c.change ? form.CmdModificare : form.cmdAdauga)->click();
        // Also empty for C1: a regime that does not fit the kind is left unchanged without a
        // message.
        EXPECT_EQ(shown(), "");
    }
    EXPECT_EQ(journals(QStringLiteral("COD, CONT, TIP, FEL")),
              (QStringList{"B1|5121|B|0", "B2|5121|B|12", "B3|5121|B|12", "C1|401|C|5",
                           "R1|5311|R|21", "V1|4111|V|13"}));
}

// A regime text that names no entry is refused, by "Adaugare" and by "Modificare" alike.
TEST_F(JournalsWindow, ARegimeOutsideTheListIsRefused) {
    addRows(QStringLiteral("('V1', 'VANZARI', '4111', 'V', 12, NULL, NULL)"));
    frmJurnale form;
    form.show();
    // hasFocus() is true only in the active window, so the focus check below needs this.
    QApplication::setActiveWindow(&form);
    const std::string refusal = withTitle("Va rugam selectati un regim TVA din lista !",
                                          platform::kMsgCritical, platform::productName());

    selectJournal(form, QStringLiteral("V1"));
    // The title is changed too, so the final check proves that a refused regime keeps the whole
    // row from being written.
    form.txtTitluJurnal->setText(QStringLiteral("ALTUL"));
    form.CboFel->setEditText(QStringLiteral("V-altul"));
    form.CmdModificare->click();
    EXPECT_EQ(shown(), refusal);
    EXPECT_TRUE(form.CboFel->hasFocus());

    // The code is new and the refused regime text is still in its box, so the add meets the same
    // refusal.
    form.txtCodJurnal->setText(QStringLiteral("V2"));
    form.cmdAdauga->click();
    EXPECT_EQ(shown(), refusal);
    EXPECT_EQ(journals(), QStringList{"V1|VANZARI|4111|V|12"});
}

TEST_F(JournalsWindow, SelectingARowFillsTheFrameAndModificareWritesIt) {
    // X1 has regime 40, while the list has only 22 entries, 0 to 21.
    addRows(
        QStringLiteral("('V1', 'VANZARI', '4111', 'V', 12, NULL, NULL), "
                       "('X1', 'ALTUL', '5121', 'D', 40, NULL, NULL)"));
    frmJurnale form;
    selectJournal(form, QStringLiteral("V1"));
    EXPECT_EQ(form.txtCodJurnal->text(), QStringLiteral("V1"));
    EXPECT_EQ(form.txtTitluJurnal->text(), QStringLiteral("VANZARI"));
    // A selected row shows the bare account and the bare kind letter, not the longer list entries
    // such as "V (Vanzari)".
    EXPECT_EQ(form.cboCont->currentText(), QStringLiteral("4111"));
    EXPECT_EQ(form.cboTip->currentText(), QStringLiteral("V"));
    EXPECT_EQ(form.CboFel->currentIndex(), 12);

    form.txtCodJurnal->setText(QStringLiteral("ZZ"));  // the code is never changed here
    form.txtTitluJurnal->setText(QStringLiteral(" VANZARI MARFA "));
    form.CmdModificare->click();
    EXPECT_EQ(shown(), "");
    // The row keeps V1 although the code box says ZZ, and the blanks around the title are trimmed.
    EXPECT_EQ(journals().first(), QStringLiteral("V1|VANZARI MARFA|4111|V|12"));
    // The grid must show the new title without being loaded again by the test.
    EXPECT_EQ(form.grdDataGrid->table()->model()->index(0, 1).data().toString(),
              QStringLiteral("VANZARI MARFA"));

    // A regime outside the list is reported; the rest of the row is shown.
    selectJournal(form, QStringLiteral("X1"));
    EXPECT_EQ(shown(), withTitle("Eroare 380 - Invalid property value in procedura "
                                 "grdDataGrid_RowColChange din Form frmJurnale Linia: 0",
                                 0, platform::productName()));
    EXPECT_EQ(form.txtCodJurnal->text(), QStringLiteral("X1"));
}

TEST_F(JournalsWindow, ModificareWithoutARowOrAFailedWriteChangesNothing) {
    addRows(QStringLiteral("('V1', 'VANZARI', '4111', 'V', 12, NULL, NULL)"));
    frmJurnale form;
    // Nothing has been selected, so there is no record to write the title to.
    form.txtTitluJurnal->setText(QStringLiteral("ALTUL"));
    form.CmdModificare->click();
    EXPECT_EQ(shown(), withTitle(kNoRowError, 0, platform::productName()));

    // The trigger makes the UPDATE itself fail after the window's own checks have passed. 1811 is
    // SQLite's extended code for an abort raised by a trigger: 19 for a constraint plus 7 times
    // 256.
    db.execute(
        QStringLiteral("CREATE TRIGGER refuz BEFORE UPDATE ON Vu_JUR "
                       "BEGIN SELECT RAISE(ABORT, 'refuzat'); END"));
    selectJournal(form, QStringLiteral("V1"));
    form.txtTitluJurnal->setText(QStringLiteral("ALTUL"));
    form.CmdModificare->click();
    EXPECT_EQ(shown(), withTitle("Eroare 1811 - refuzat in procedura CmdModificare_Click din Form "
                                 "frmJurnale Linia: 0",
                                 0, platform::productName()));
    EXPECT_EQ(journals(), QStringList{"V1|VANZARI|4111|V|12"});
    // The grid must fall back to the stored title and not keep the one that failed to be written.
    EXPECT_EQ(form.grdDataGrid->table()->model()->index(0, 1).data().toString(),
              QStringLiteral("VANZARI"));
}

TEST_F(JournalsWindow, AddRefusalsAndFailures) {
    addRows(QStringLiteral("('V1', 'VANZARI', '4111', 'V', 12, NULL, NULL)"));
    frmJurnale form;
    form.show();
    QApplication::setActiveWindow(&form);
    form.txtCodJurnal->clear();  // the grid took the focus and its first journal
    form.txtTitluJurnal->setText(QStringLiteral("BANCA"));
    form.cmdAdauga->click();
    EXPECT_EQ(shown(), withTitle("Va rugam completati codul jurnalului  !", platform::kMsgCritical,
                                 platform::productName()));
    EXPECT_TRUE(form.txtCodJurnal->hasFocus());

    // With the code filled in, the add gets past the first check and reaches the account.
    form.txtCodJurnal->setText(QStringLiteral("B1"));
    // The bare code is typed text and not an entry of the list, so it is refused although the
    // account exists in it.
    form.cboCont->setEditText(QStringLiteral("5121"));
    form.cmdAdauga->click();
    EXPECT_EQ(shown(), withTitle("Contul \"5121\" nu este ales din lista conturilor "
                                 "(cod-denumire) !",
                                 platform::kMsgCritical, QStringLiteral("AdaugaJurnal")));
    EXPECT_EQ(journals().size(), 1);
}

// Cells are checked before their new value is kept: the account's length, and the receipt
// numbers ("Nr de la" never above "pana la", an empty one set to 0). A journal that lines use
// keeps its code.
TEST_F(JournalsWindow, GridCellsAreChecked) {
    // The range starts at 7 and has no end, so the first edit can set an end below the start.
    addRows(QStringLiteral("('V1', 'VANZARI', '4111', 'V', 12, 7, NULL)"));
    // This line makes V1 a journal in use, which locks its code.
    db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL) VALUES (1, 1, 'V1')"));
    frmJurnale form;
    form.show();
    QTableView* table = form.grdDataGrid->table();
    const QString range = QStringLiteral("CONT, NrInceput, NrSfarsit");

    // 5 is below the stored start of 7, so the cell is refused.
    typeIntoJournals(table, 0, kPanaLa, QStringLiteral("5"));
    EXPECT_EQ(shown(), withTitle("Nr de la trebuie sa fie mai mic decat Nr pana la",
                                 platform::kMsgInformation, platform::productName()));
    typeIntoJournals(table, 0, kPanaLa, QStringLiteral("abc"));
    EXPECT_EQ(shown(), withTitle("Va rog introduceti o valoare numerica!",
                                 platform::kMsgInformation, platform::productName()));
    // Two characters and none at all both miss the minimum of three and give the same message.
    for (const char* account : {"51", ""}) {
        typeIntoJournals(table, 0, kContJurnal, QString::fromLatin1(account));
        EXPECT_EQ(shown(), withTitle("Introduceti un cont format din minim 3 caractere !",
                                     platform::kMsgCritical, platform::productName()));
    }
    typeIntoJournals(table, 0, 0, QStringLiteral("V2"));
    EXPECT_EQ(shown(), withTitle("Codul jurnalului nu se poate modifica deoarece este utilizat in "
                                 "Inregistrari !",
                                 platform::kMsgCritical, platform::productName()));
    // Committing after the refused edits must write the old values: had one been kept in the grid,
    // it would reach the table here.
    ASSERT_TRUE(form.grdDataGrid->commitRow());
    EXPECT_EQ(journals(QStringLiteral("COD, ") + range), QStringList{"V1|4111|7|"});

    // An end equal to the start is accepted, so a range of one number, 7 to 7, is valid.
    typeIntoJournals(table, 0, kPanaLa, QStringLiteral("7"));
    ASSERT_TRUE(form.grdDataGrid->commitRow());
    EXPECT_EQ(journals(range), QStringList{"4111|7|7"});
    // The cleared start is stored as 0 and not as NULL, unlike the end, which was NULL until it
    // was typed.
    typeIntoJournals(table, 0, kNrDeLa, QString());
    ASSERT_TRUE(form.grdDataGrid->commitRow());
    EXPECT_EQ(journals(range), QStringList{"4111|0|7"});
    // Covers both accepted edits, as nothing has read the messages since the refusal of the code.
    EXPECT_EQ(shown(), "");
}

// A use test that fails is reported in the standard form and the journal keeps its code.
TEST_F(JournalsWindow, AFailedUseTestKeepsTheCode) {
    addRows(QStringLiteral("('V1', 'VANZARI', '4111', 'V', 12, 7, NULL)"));
    // The use test reads this view, so dropping it makes the question itself fail, not its answer.
    db.execute(QStringLiteral("DROP VIEW qryJurnalLinii"));
    frmJurnale form;
    form.show();
    typeIntoJournals(form.grdDataGrid->table(), 0, 0, QStringLiteral("V2"));
    const std::string message = shown();
    // Only part of the message is searched for; the error number in front of it is left open.
    EXPECT_NE(message.find("no such table: qryJurnalLinii in procedura "
                           "grdDataGrid_BeforeColUpdate din Form frmJurnale Linia: 0|0|"),
              std::string::npos)
        << message;
    // The commit succeeds because the refused code never became part of the row.
    ASSERT_TRUE(form.grdDataGrid->commitRow());
    EXPECT_EQ(journals(QStringLiteral("COD")), QStringList{"V1"});
}

TEST_F(JournalsWindow, DeletesAfterTheQuestionUnlessLinesUseTheJournal) {
    addRows(
        QStringLiteral("('OD', 'DIVERSE', '', 'D', 0, NULL, NULL), "
                       "('V1', 'VANZARI', '4111', 'V', 12, NULL, NULL)"));
    // Only OD is in use, which leaves V1 free to be deleted at the end.
    db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL) VALUES (1, 1, 'OD')"));
    frmJurnale form;
    // Without a current journal the button does nothing: no question and no error.
    form.cmdSterge->click();  // no current journal
    EXPECT_EQ(shown(), "");

    selectJournal(form, QStringLiteral("V1"));
    responder.answer(platform::kAnswerNo);
    form.cmdSterge->click();
    // The flags ask yes or no with the second button as default, so a hasty Enter does not delete.
    EXPECT_EQ(shown(),
              withTitle("Sunteti sigur ca doriti sa stergeti jurnalul cu codul : V1 ?",
                        platform::kMsgYesNo | platform::kMsgQuestion | platform::kMsgDefaultButton2,
                        QStringLiteral("Confirmare stergere")));

    selectJournal(form, QStringLiteral("OD"));
    responder.answer(platform::kAnswerYes);
    form.cmdSterge->click();
    // The use of the journal is tested only after "Da", so there are two messages, the question
    // and the refusal. shown() would give just their number, so the last one is read directly.
    ASSERT_EQ(responder.requests().size(), 2u);
    EXPECT_EQ(
        responder.last().text,
        QStringLiteral("Jurnalul nu se poate sterge deoarece este utilizat in Inregistrari !"));
    EXPECT_EQ(responder.last().buttons, platform::kMsgCritical);
    responder.clear();
    EXPECT_EQ(journals(QStringLiteral("COD")), (QStringList{"OD", "V1"}));

    selectJournal(form, QStringLiteral("V1"));
    responder.answer(platform::kAnswerYes);
    form.cmdSterge->click();
    EXPECT_EQ(journals(QStringLiteral("COD")), QStringList{"OD"});
    // The row must leave the grid as well as the table.
    EXPECT_EQ(form.grdDataGrid->table()->model()->rowCount(), 1);
}

TEST_F(JournalsWindow, OpensMaximisedAndIesireClosesIt) {
    QMdiArea area;
    area.resize(900, 700);
    area.show();
    auto* form = new frmJurnale;
    // Only asks whether the window wants to be maximised; the area here shows it at normal size.
    EXPECT_TRUE(controls::opensMaximised(form));  // the main window shows it maximised
    QMdiSubWindow* sub = area.addSubWindow(form);
    // The sub-window owns the form, so closing it deletes both, and neither raw pointer may be
    // used after the click.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->show();
    QPointer<QMdiSubWindow> watched(sub);
    form->cmdIesire->click();
    // The deletion may be put off until the event loop runs, so a sub-window that is hidden but
    // still there counts as closed too.
    EXPECT_TRUE(!watched || watched->isHidden());
}

// A kind outside the list is refused by "Adaugare" and "Modificare"; the regime list offers " -"
// and the regimes of the kind chosen, a regime of another kind going back to " -"; the regime
// box shows its longest entry whole.
TEST_F(JournalsWindow, KindFromTheListAndRegimesOfTheKind) {
    addRows(QStringLiteral("('V1', 'VANZARI', '4111', 'V', 12, NULL, NULL)"));
    frmJurnale form;
    // A fixed size, because the width of the regime box is measured at the end.
    form.resize(1280, 800);
    form.show();
    QApplication::setActiveWindow(&form);
    const std::string refusal = withTitle("Va rugam selectati un tip de jurnal din lista !",
                                          platform::kMsgCritical, platform::productName());
    form.txtCodJurnal->setText(QStringLiteral("O1"));
    form.txtTitluJurnal->setText(QStringLiteral("ALTUL"));
    // Code, title and account are all valid, so the kind "O" is the only thing left to refuse.
    form.cboCont->setCurrentIndex(
        form.cboCont->findText(QStringLiteral("5121-"), Qt::MatchStartsWith));
    form.cboTip->setEditText(QStringLiteral("O"));
    form.cmdAdauga->click();
    EXPECT_EQ(shown(), refusal);
    EXPECT_TRUE(form.cboTip->hasFocus());
    selectJournal(form, QStringLiteral("V1"));
    form.cboTip->setEditText(QStringLiteral("O"));
    form.CmdModificare->click();
    EXPECT_EQ(shown(), refusal);
    EXPECT_EQ(journals(), QStringList{"V1|VANZARI|4111|V|12"});

    // Regimes of other kinds are hidden in the list view and not removed, so an entry's index
    // remains the number stored in FEL. The visible entries are reduced to their first two
    // characters and joined by blanks.
    const auto offered = [&form] {
        QStringList texts;
        auto* list = qobject_cast<QListView*>(form.CboFel->view());
        for (int i = 0; i < form.CboFel->count(); ++i)
            if (!list->isRowHidden(i)) texts << form.CboFel->itemText(i).left(2);
        return texts.join(QLatin1Char(' '));
    };
    form.cboTip->setCurrentIndex(4);  // V (Vanzari)
    // The " -" entry followed by the nine regimes of kind V.
    EXPECT_EQ(offered(), QStringLiteral(" - V- V- V- V- V- V- V- V- V-"));
    // 12 is a regime of V, so the change to kind R below has to take it back to entry 0.
    form.CboFel->setCurrentIndex(12);
    form.cboTip->setCurrentIndex(3);  // R (Casa)
    EXPECT_EQ(offered(), QStringLiteral(" - O-"));
    EXPECT_EQ(form.CboFel->currentIndex(), 0);
    form.cboTip->setCurrentIndex(1);  // C (Cumparari)
    EXPECT_TRUE(offered().startsWith(QStringLiteral(" - C- C-")));
    EXPECT_FALSE(offered().contains(QStringLiteral("V-")));

    QString longest;
    // The longest entry is found by its number of characters; its width in the box's own font is
    // then compared with the box.
    for (int i = 0; i < form.CboFel->count(); ++i)
        if (form.CboFel->itemText(i).size() > longest.size()) longest = form.CboFel->itemText(i);
    EXPECT_GE(form.CboFel->lineEdit()->width(),
              form.CboFel->lineEdit()->fontMetrics().horizontalAdvance(longest));
    EXPECT_FALSE(testsupport::saveScreenshot(form, QStringLiteral("frmJurnale")).isEmpty());
}

// The regime list opens high enough for the regimes of the kind, whichever kind it is, in a window
// of 1280 x 800.
TEST_F(JournalsWindow, TheRegimeListShowsEveryRegimeOfTheKind) {
    frmJurnale form;
    // The room for the list depends on the window, so the size is fixed before it opens.
    form.resize(1280, 800);
    form.show();
    QApplication::setActiveWindow(&form);
    for (const int kind : {4, 3, 1}) {  // V (Vanzari), R (Casa), C (Cumparari)
        SCOPED_TRACE(form.cboTip->itemText(kind).toStdString());
        form.cboTip->setCurrentIndex(kind);
        // Opened after the kind is set, so the height is worked out for the entries still visible.
        form.CboFel->showPopup();
        auto* list = qobject_cast<QListView*>(form.CboFel->view());
        ASSERT_TRUE(list && list->isVisible());
        int offered = 0;
        for (int i = 0; i < form.CboFel->count(); ++i) {
            // Hidden entries take no room and must not be measured or counted.
            if (list->isRowHidden(i)) continue;
            ++offered;
            // Each offered row must lie wholly inside the viewport, which means the user can see
            // it without scrolling.
            const QRect row = list->visualRect(form.CboFel->model()->index(i, 0));
            EXPECT_TRUE(list->viewport()->rect().contains(row)) << i;
        }
        // More than the " -" entry must be offered; a list with everything else hidden would pass
        // the loop above.
        EXPECT_GT(offered, 1);
        if (kind == 4) {
            EXPECT_FALSE(
                testsupport::saveScreenshot(*list->window(), QStringLiteral("frmJurnale-CboFel"))
                    .isEmpty());
        }
        // Closed before the next kind so that showPopup() lays the list out anew.
        form.CboFel->hidePopup();
    }
}
