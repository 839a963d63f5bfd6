/*
 * Brings up the program's confirmation questions one after another and checks, in the request that
 * the scripted responder records, which button is the default. The fixture prepares the rows the
 * questions need and offers helpers that open a window by its menu command and delete a row of its
 * list. The test is a table of cases, pairing the start of a question with the steps that raise
 * it, and one loop runs them all. The cases share one database and one main window, so the answer
 * is No each time, to leave the rows in place for the cases after it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <functional>

#include "app/ui/ProgramCommands.h"
#include "closing/ui/frmPrelRedes.h"
#include "controls/ui/EntryForm.h"
#include "controls/ui/GridView.h"
#include "data/CompanyListFile.h"
#include "data/PostingChecks.h"
#include "documents/invoices/ui/FereastraFactura.h"
#include "journal/BulkDeletion.h"
#include "journal/ui/frmLinii.h"
#include "masterdata/ui/frmCentreCost.h"
#include "masterdata/ui/frmCentreCostVal.h"
#include "masterdata/ui/frmCoteTVA.h"
#include "masterdata/ui/frmJurnale.h"
#include "masterdata/ui/frmPC.h"
#include "masterdata/ui/frmTerti.h"
#include "masterdata/ui/frmValute.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "shell/ui/frmMain.h"
#include "shell/ui/frmSocietati.h"
#include "shell/ui/frmUtilizatori.h"
#include "statements/ui/DesignerTree.h"
#include "statements/ui/FormsPanel.h"
#include "statements/ui/PairsPanel.h"
#include "statements/ui/RowsPanel.h"
#include "statements/ui/frmConfBilant.h"
#include "support/LoggedInCompany.h"
#include "support/ui/WindowFit.h"

namespace {

// The main window over a company with a note of this month from the journal OD, a second user,
// a cost centre with its budget and a second company in the list.
class DestructiveQuestions : public ::testing::Test {
protected:
    // The main window already exists when this body runs, as a member, but its child windows are
    // opened only by the tests, so they find the rows inserted here.
    DestructiveQuestions() : db(login.company.path()) {
        const QDate today = QDate::currentDate();
        db.execute(QStringLiteral("INSERT INTO Vu_TER (COD, NUME) VALUES (1, 'ALFA SRL')"));
        // The two lines form one balanced note, 100 debit on 4111 against 100 credit on 707. Both
        // dates are the first of the current month, so the note belongs to this month on whatever
        // day the test runs.
        db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, "
                                  "DEBIT, CREDIT, DOC, COD, TERT) VALUES "
                                  "(1, 1, 'OD', ?, '4111', 100, 0, 'F1', 'LEI', 1), "
                                  "(1, 2, 'OD', ?, '707', 0, 100, 'F1', 'LEI', NULL)"),
                   {QDate(today.year(), today.month(), 1), QDate(today.year(), today.month(), 1)});
        db.execute(
            QStringLiteral("INSERT INTO UTILIZATORI (Nume, Parola, TIP) VALUES "
                           "('ion', 'x', 1)"));
        db.execute(QStringLiteral("INSERT INTO vu_cc (COD, TIP) VALUES ('A1', ' ')"));
        // The budget hangs on the cost centre A1 inserted just before; the budget question needs
        // both.
        db.execute(QStringLiteral("INSERT INTO vu_CC_VAL (COD, B1) VALUES ('A1', 5)"));
        platform::rowsetxml::Rowset list;
        for (const char* column : {"COD", "DENUMIRE", "NUMEBD"}) {
            list.columns.emplace_back();
            list.columns.back().name = QLatin1String(column);
        }
        // The order matters: 02 lands in row 1, which the company case selects.
        list.rows = {{"01", "SOCIETATE", "Tavelo01.mdb"}, {"02", "BETA SRL", "Tavelo02.mdb"}};
        data::ScrieListaSocietati(login.company.folder(), list);
        main.setGeometry(QRect(QPoint(0, 0), testsupport::kScreenSize));
        main.show();
    }

    // The window a menu command opened as a child of the main window.
    template <typename Window>
    Window& open(const char* command) {
        // The window is reached through the active child, so this relies on the command leaving
        // its window active when trigger() returns.
        main.command(QString::fromLatin1(command))->trigger();
        return active<Window>();
    }
    // "Stergere" on a row of the list of the window a menu command opened.
    template <typename Window>
    void deleteRow(const char* command, int row = 0) {
        // The row is made current before the click, as the button acts on the current row. The
        // users case passes row 1 to reach 'ion'; the other callers take the first row.
        auto& window = open<Window>(command);
        window.grdDataGrid->setCurrentRow(row);
        window.cmdSterge->click();
    }
    template <typename Window>
    Window& active() {
        // Also used without open(), for a window that a button of another child has opened: the
        // new one is then the active child.
        auto* window = qobject_cast<Window*>(main.mdiArea->activeSubWindow()->widget());
        EXPECT_TRUE(window);
        return *window;
    }

    // The order of these members counts. The database takes its path from the login, so the login
    // is built first, and the main window, built last, is destroyed first, while the responder,
    // the connection and the company still exist.
    testsupport::LoggedInCompany login;
    platform::db::Connection db;
    platform::ScriptedResponder responder;
    shell::frmMain main{app::programCommands()};
};

}  // namespace

// Every question whose "Da" deletes, removes, replaces or undoes something has "Nu" as its
// default button: Enter leaves things as they are.
TEST_F(DestructiveQuestions, DefaultToNu) {
    using statements::ui::frmConfBilant;
    // The node chosen in the tree decides which panel the cases work on: "F" for the list of
    // forms, "F20" for the rows and pairs of one form. The reference return type is needed,
    // because a lambda would otherwise return the window by value and a widget can't be copied.
    const auto designer = [this](const char* node) -> frmConfBilant& {
        auto& window = open<frmConfBilant>("RapConfigurare");
        window.treeFormulare->setCurrentItem(
            statements::ui::findNode(window.treeFormulare, QString::fromLatin1(node)));
        return window;
    };
    // Switches the form from its rows to its pairs and makes the first pair current, so that both
    // the button and the Delete key have something to ask about.
    const auto firstPair = [&]() -> statements::ui::PairsPanel& {
        frmConfBilant& window = designer("F20");
        window.optPerechi->click();
        QTreeWidget* pairs = window.pctRanduriPerechi->lstPerechi;
        pairs->setCurrentItem(pairs->topLevelItem(0));
        return *window.pctRanduriPerechi;
    };
    // Row 0 is the note inserted by the fixture, which is why the deletion question names document
    // 1.
    const auto entries = [this]() -> journal::frmLinii& {
        auto& window = open<journal::frmLinii>("mnumnuTabelemnuPrelInreg");
        window.TDBGrid1->setCurrentRow(0);
        return window;
    };
    // Only the start of a question is compared, so a case need not spell out what follows, such as
    // a name or a date. The steps are stored as functions and run later in the loop, when the
    // responder is ready for them.
    const struct {
        const char* question;  // its start
        std::function<void()> ask;
    } cases[] = {
        {"Sunteti sigur ca doriti sa stornati documentul", [&] { entries().cmdStornare->click(); }},
        {"Sigur doriti sa stergeti documentul 1", [&] { entries().cmdDelete->click(); }},
        {"Sunteti sigur ca doriti sa modificati documentul",
         [&] { entries().cmdTransfera->click(); }},
        {"Sigur doriti sa stergeti notele contabile",
         [this] {
             // A line of the year before the one in force, which the opening note carries.
             const QDate start = data::readFiscalDates(db).yearStart;
             // The first line falls one day before the start of the year, so for a year starting
             // on 1 January it is dated 31 December. The second, on the start itself, is the
             // opening note. The deletion is then called directly, without a window.
             db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, DOC) "
                                       "VALUES (90, 1, ?, NULL), (91, 1, ?, 'REDESCHIDERE')"),
                        {start.addDays(-1), start});
             journal::StergeNoteVechi(start);
         }},
        {"Sunteti sigur ca doriti sa stergeti toate inregistrarile",
         [this] { open<controls::EntryForm>("mnumnuPrelDocmnuPrelDiverse").cmdSterge->click(); }},
        {"Sunteti sigur ca doriti sa stergeti inregistrarile",
         [this] {
             open<invoices::FereastraFactura>("mnumnuPrelDocmnuPrelCumparare").cmdSterge->click();
         }},
        {"Sunteti sigur ca doriti sa stergeti societatea : 02",
         [this] {
             auto& window = open<shell::frmSocietati>("mnuFilemnuSocCre");
             // Row 1 is company 02, the second in the list written by the fixture.
             window.TDBGrid1->setCurrentIndex(window.TDBGrid1->model()->index(1, 0));
             window.cmdSterge->click();
         }},
        {"Sunteti sigur ca doriti sa stergeti utilizatorul : ion",
         [this] { deleteRow<shell::frmUtilizatori>("mnuUtilizatori", 1); }},
        {"Sunteti sigur ca doriti sa stergeti centrul de cost",
         [this] { deleteRow<masterdata::frmCentreCost>("mnuBugete"); }},
        {"Sunteti sigur ca doriti sa stergeti bugetele",
         [this] {
             // The budgets have no menu command here: their window opens from the cost centre
             // list, for the centre that is current, and becomes the active child.
             auto& codes = open<masterdata::frmCentreCost>("mnuBugete");
             codes.grdDataGrid->setCurrentRow(0);
             codes.cmdPlanificare->click();
             active<masterdata::frmCentreCostVal>().cmdSterge->click();
         }},
        {"Sunteti sigur ca doriti sa stergeti contul",
         [this] { deleteRow<masterdata::frmPC>("mnumnuTabelemnuTabConturi"); }},
        {"Sunteti sigur ca doriti sa stergeti valuta cu codul : EUR",
         [this] {
             // No row is selected here, so the EUR in the question comes from the row that is
             // current when the window opens. The question is raised by the Delete key, not by a
             // button.
             QTableView* rows =
                 open<masterdata::frmValute>("mnumnuTabelemnuPrelValuta").grdValute->table();
             rows->setFocus();
             QTest::keyClick(rows, Qt::Key_Delete);
         }},
        {"Sunteti sigur ca doriti sa stergeti cota TVA",
         [this] { deleteRow<masterdata::frmCoteTVA>("mnumnuTabelemnuTabTVA"); }},
        {"Sunteti sigur ca doriti sa stergeti jurnalul cu codul : OD",
         [this] { deleteRow<masterdata::frmJurnale>("mnumnuTabelemnuPrelJurnale"); }},
        {"Sunteti sigur ca doriti sa stergeti societatea : ALFA SRL",
         [this] {
             auto& window = open<masterdata::frmTerti>("mnumnuTabelemnuPrelTerti");
             window.TDBGrid1->setCurrentRow(0);
             window.cmdSterge->click();
         }},
        {"Nu exista inregistrari marcate",
         [this] {
             // The text starts with a statement that no records are marked, so this case is
             // recognised by that and not by a verb of deletion.
             auto& window = open<closing::ui::frmPrelRedes>("mnuPrelucrariRedeschidere");
             window.chkCompSold->setChecked(true);
             window.cmdOK->click();
         }},
        {"Sigur doriti sa stergeti formularul",
         [&] {
             statements::ui::FormsPanel& forms = *designer("F").pctFormulare;
             forms.grdFormulare->setCurrentRow(0);
             forms.cmdStergeFormular->click();
         }},
        {"Sigur doriti sa stergeti randul din formular",
         [&] {
             QTreeWidget* rows = designer("F20").pctRows->lstRows;
             // The Delete key works on the current item, so a row has to be current before the key
             // is sent.
             rows->setCurrentItem(rows->topLevelItem(0));
             QTest::keyClick(rows, Qt::Key_Delete);
         }},
        {"Sigur doriti sa stergeti asocierile de randuri",
         [&] { designer("F20").pctRows->cmdStergeAsocieri->click(); }},
        {"Sigur doriti sa stergeti perechea", [&] { firstPair().cmdStergePereche->click(); }},
        {"Sigur doriti sa stergeti?",
         [&] { QTest::keyClick(firstPair().lstPerechi, Qt::Key_Delete); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        // Requests of the case before are dropped first, so that front() below is this case's own
        // question. The answer is set again after the clearing and before the steps run, since the
        // question is answered while they are running.
        responder.clear();
        responder.answer(platform::kAnswerNo);
        c.ask();
        // Stops the test when a case raised no question, because front() on an empty list is
        // undefined.
        ASSERT_FALSE(responder.requests().empty());
        // The first request is the one checked; any dialogs that follow it in the same case are
        // ignored.
        const platform::DialogRequest& asked = responder.requests().front();
        EXPECT_TRUE(asked.text.startsWith(QLatin1String(c.question))) << asked.text.toStdString();
        // The default is checked apart from the answer given: the responder replies No whichever
        // button is the default.
        EXPECT_EQ(asked.defaultValue, platform::kAnswerNo);
    }
}
