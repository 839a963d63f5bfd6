/*
 * Drives the two VAT journal dialogs as a user would, from the menu command to the journal window
 * and its printed listing. Each test opens a dialog with open(), sets its boxes and dates, presses
 * the OK button and then checks the open windows, the work table rows or the recorded runs.
 * Messages never wait for a user: the scripted responder collects them, and tests that expect none
 * report each one as a failure. The key accounts, the fiscal year and the user name are
 * program-wide variables, so they are set before a dialog opens and put back afterwards.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include "controls/WriteThroughModel.h"
#include "controls/ui/GridView.h"
#include "data/LoginState.h"
#include "data/ParametriSocietate.h"
#include "data/VatJournalRuns.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "shell/ui/frmMain.h"
#include "support/FiscalYear.h"
#include "support/ListingAnswers.h"
#include "support/LoggedInCompany.h"
#include "support/ui/Screenshot.h"
#include "support/ui/WindowFit.h"
#include "vat/journals/ColumnAssignment.h"
#include "vat/journals/ui/JournalCommands.h"
#include "vat/journals/ui/JournalDialog.h"
#include "vat/journals/ui/JournalGridWindow.h"

using platform::DialogRequest;
using vat::Parte;
using vat::ui::DialogJurnal;

namespace {

const char* menuItem(Parte parte) {
    return parte == Parte::Cumparari ? "mnumnuRapmnuJCT" : "mnumnuRapmnuRapJVT";
}

// The main window with the journals' commands over a company with one purchase and one sales
// journal, the key accounts set and a fiscal year 2026; every dialog answered by the responder.
class JournalDialogs : public ::testing::Test {
protected:
    // The run needs its side's key accounts: FailedRunShowsItsStageAndOpensNoWindow empties one to
    // make it fail. One journal per side makes the list's count and first text predictable.
    void SetUp() override {
        platform::db::Connection db(login.company.path());
        db.execute(QStringLiteral(
            "DELETE FROM Vu_JUR;"
            "INSERT INTO Vu_JUR (COD, TITLU, TIP) VALUES ('C01', 'Cumparari marfa', 'C'),"
            " ('V01', 'Vanzari marfa', 'V')"));
        data::ContFurnizori = QStringLiteral("401");
        data::ContTVACumparare = QStringLiteral("4426");
        data::ContClienti = QStringLiteral("4111");
        data::ContTVAVanzare = QStringLiteral("4427");
        data::ContTVANeexigibila = QStringLiteral("4428");
        testsupport::setFiscalYear(login.company.path(), QDate(2026, 1, 1), QDate(2026, 12, 31));
        main.setGeometry(QRect(QPoint(0, 0), testsupport::kScreenSize));
        main.show();
    }
    // These globals outlive the fixture, so without this a later test in the same process would
    // start with this company's accounts and year.
    void TearDown() override {
        for (QString* cont : {&data::ContFurnizori, &data::ContTVACumparare, &data::ContClienti,
                              &data::ContTVAVanzare, &data::ContTVANeexigibila})
            cont->clear();
        data::DataInceputExercitiu = data::DataSfarsitExercitiu = QDate(1899, 12, 30);
    }

    // Goes through the menu command, so the wiring of the command is tested along with the dialog.
    // The reference points into a window of the MDI area; read what is needed from it before the
    // OK or exit button closes that window.
    DialogJurnal& open(Parte parte) {
        main.command(QString::fromLatin1(menuItem(parte)))->trigger();
        auto* dialog = qobject_cast<DialogJurnal*>(main.mdiArea->activeSubWindow()->widget());
        EXPECT_TRUE(dialog);
        return *dialog;
    }

    // Names the inner widgets, not the MDI frames. Comparing with a list of one name checks both
    // which window is open and that no other is.
    QStringList windows() const {
        QStringList names;
        for (const QMdiSubWindow* w : main.mdiArea->subWindowList())
            names << w->widget()->objectName();
        return names;
    }

    // Counts through a connection of its own, so it sees what the run left committed in the file
    // and nothing pending elsewhere.
    int rowsOf(Parte parte) {
        return platform::db::Connection(login.company.path())
            .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE UTILIZATOR = 'admin'")
                        .arg(vat::tabelJurnal(parte)))
            .toInt();
    }

    // Declared before main, so the company and its login exist when the main window is built and
    // until after it is destroyed.
    testsupport::LoggedInCompany login;
    platform::ScriptedResponder responder;
    shell::frmMain main{{vat::journals::commands()}};
};

}  // namespace

// Each dialog opens on the fiscal year, its end being today while the year has not ended, on
// the layout of OMF 1372/2008 and rate 21, with its side's journals and the first one as text;
// the journal list is enabled and coloured with "Pt. &Jurnalul"; the rate boxes settle.
TEST_F(JournalDialogs, OpenOnTheirDefaults) {
    // The two sides differ in small spellings, Check_TVAINC against CheckTVAINC and "Ok" against
    // "OK", and the checks below compare them exactly.
    const struct {
        Parte parte;
        const char* fereastra;
        const char* titlu;
        const char* lista;
        const char* primul;
        const char* incasare;
        const char* ok;
    } cazuri[] = {
        {Parte::Cumparari, "frmRapJCTVA", "Jurnal de cumparare cu TVA", "cboJurnalCumparare",
         "C01-Cumparari marfa", "Check_TVAINC", "Ok"},
        {Parte::Vanzari, "frmRapJVTVA", "Jurnal de vanzare cu TVA", "cboJurnalVanzare",
         "V01-Vanzari marfa", "CheckTVAINC", "OK"},
    };
    // Colours are compared with the application's own palette rather than fixed values, so the
    // test holds under any theme.
    const QPalette look = QApplication::palette();
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.fereastra);
        // Needed on every pass, because the previous one ends with the fiscal year set to 2025.
        testsupport::setFiscalYear(login.company.path(), QDate(2026, 1, 1), QDate(2026, 12, 31));
        DialogJurnal& d = open(c.parte);
        EXPECT_EQ(d.objectName(), QLatin1String(c.fereastra));
        EXPECT_EQ(d.windowTitle(), QLatin1String(c.titlu));
        EXPECT_EQ(d.DTPickerdela->date(), QDate(2026, 1, 1));
        // On 10 May 2026 this expects 10 May; from 31 December 2026 onwards it expects 31
        // December.
        EXPECT_EQ(d.DTPickerla->date(), std::min(QDate(2026, 12, 31), QDate::currentDate()));
        EXPECT_EQ(d.cboJurnal->objectName(), QLatin1String(c.lista));
        EXPECT_EQ(d.cboJurnal->count(), 1);
        EXPECT_EQ(d.cboJurnal->currentText(), QLatin1String(c.primul));
        EXPECT_EQ(d.CheckTVAINC->objectName(), QLatin1String(c.incasare));
        EXPECT_EQ(d.CmdJTVAOKu->text(), QLatin1String(c.ok));
        EXPECT_EQ(d.cmdAnulare->text(), QStringLiteral("Iesire"));
        EXPECT_TRUE(d.CheckOMF1372->isChecked());
        EXPECT_FALSE(d.CheckTVAINC->isChecked());
        EXPECT_FALSE(d.ckbJurnal->isChecked());
        EXPECT_FALSE(d.cboJurnal->isEnabled());
        EXPECT_EQ(d.cboJurnal->palette().color(QPalette::Base), look.color(QPalette::Button));
        d.ckbJurnal->click();
        EXPECT_TRUE(d.cboJurnal->isEnabled());
        EXPECT_EQ(d.cboJurnal->palette().color(QPalette::Base), look.color(QPalette::ToolTipBase));
        // The request carries the code alone: "C01-Cumparari marfa" gives "C01", the part before
        // the dash. Unticking the box afterwards leaves the dialog as it opened.
        EXPECT_EQ(d.cerere().jurnal, QString::fromLatin1(c.primul).left(3));
        d.ckbJurnal->click();
        EXPECT_FALSE(d.cboJurnal->isEnabled());

        // The order in the tuple is 21, 19, 20, 24, which is not the numeric order.
        const auto casete = [&d] {
            return std::tuple(d.CheckTVA21->isChecked(), d.CheckTVA19->isChecked(),
                              d.CheckTVA20->isChecked(), d.CheckTVA24->isChecked());
        };
        EXPECT_EQ(casete(), std::tuple(true, false, false, false));
        // Ticking 19 and 24 drops 21, and the two may stand together. Unticking both leaves no
        // rate chosen, so 20 comes on by itself. Ticking 21 then drops 20 and restores the opening
        // state.
        d.CheckTVA19->click();
        d.CheckTVA24->click();
        EXPECT_EQ(casete(), std::tuple(false, true, false, true));
        d.CheckTVA19->click();
        d.CheckTVA24->click();
        EXPECT_EQ(casete(), std::tuple(false, false, true, false));
        d.CheckTVA21->click();
        EXPECT_EQ(casete(), std::tuple(true, false, false, false));
        // Taken while the dialog is still open and back on its defaults; an empty result means
        // that no picture was saved.
        ASSERT_FALSE(testsupport::saveScreenshot(*main.mdiArea->activeSubWindow(),
                                                 QLatin1String(c.fereastra))
                         .isEmpty());
        d.cmdAnulare->click();

        // A year that has already ended must give its own last day, not today's date.
        testsupport::setFiscalYear(login.company.path(), QDate(2025, 1, 1), QDate(2025, 12, 31));
        EXPECT_EQ(open(c.parte).DTPickerla->date(), QDate(2025, 12, 31));
        // The command must bring back the dialog opened on the line above instead of adding a
        // second one: a single click on exit has to leave the area empty for the check after the
        // loop.
        open(c.parte).cmdAnulare->click();
    }
    EXPECT_TRUE(main.mdiArea->subWindowList().isEmpty());
    for (const DialogRequest& r : responder.requests()) ADD_FAILURE() << r.text.toStdString();
}

// "Conform OMF 1372/2008" and VAT on collection choose the layout's kind and the window that
// shows the journal; the dialog closes once the journal shows.
TEST_F(JournalDialogs, OptionsChooseTheKindAndTheWindow) {
    // VAT on collection outweighs the OMF box: with it ticked, both OMF settings give C1 or V1 and
    // the frmRapJCOMTVAINC window. Without it, the OMF box alone decides between C and C1, or V
    // and V1, in a window that both sides share.
    const struct {
        Parte parte;
        bool omf, incasare;
        const char* tip;
        const char* fereastra;
    } cazuri[] = {
        {Parte::Cumparari, false, false, "C", "frmRapJCOMTVA"},
        {Parte::Cumparari, true, false, "C1", "frmRapJCOMTVA"},
        {Parte::Cumparari, true, true, "C1", "frmRapJCOMTVAINC"},
        {Parte::Cumparari, false, true, "C1", "frmRapJCOMTVAINC"},
        {Parte::Vanzari, false, false, "V", "frmRapJCOMTVA"},
        {Parte::Vanzari, true, false, "V1", "frmRapJCOMTVA"},
        {Parte::Vanzari, true, true, "V1", "frmRapJCOMTVAINC"},
        {Parte::Vanzari, false, true, "V1", "frmRapJCOMTVAINC"},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(std::string(c.tip) + " " + c.fereastra);
        DialogJurnal& d = open(c.parte);
        d.CheckOMF1372->setChecked(c.omf);
        d.CheckTVAINC->setChecked(c.incasare);
        // Read before the OK button is pressed, as the dialog closes once the journal shows.
        const vat::CerereJurnal cerere = d.cerere();
        EXPECT_EQ(vat::tipMacheta(cerere.parte, cerere.macheta()), QLatin1String(c.tip));
        EXPECT_EQ(cerere.laIncasare, c.incasare);
        EXPECT_EQ(cerere.utilizator, QStringLiteral("admin"));
        EXPECT_EQ(cerere.inceputExercitiu, QDate(2026, 1, 1));
        // The journal box is unticked, so the empty code asks for every journal of the side.
        EXPECT_TRUE(cerere.jurnal.isEmpty());
        d.CmdJTVAOKu->click();
        QMdiSubWindow* shown = main.mdiArea->activeSubWindow();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->widget()->objectName(), QLatin1String(c.fereastra));
        EXPECT_TRUE(shown->isMaximized());
        EXPECT_EQ(windows(), QStringList{QLatin1String(c.fereastra)});
        // subWindowList() returns a copy, so closing windows inside the loop does not disturb it.
        // Any window left open would show up in the next case's windows().
        for (QMdiSubWindow* w : main.mdiArea->subWindowList()) w->close();
    }
    for (const DialogRequest& r : responder.requests()) ADD_FAILURE() << r.text.toStdString();
}

// A failed run, or one journal asked for by a text without "-", shows the error naming the
// run's stage and the dialog, opens no window and leaves the user's rows as they were.
TEST_F(JournalDialogs, FailedRunShowsItsStageAndOpensNoWindow) {
    // One earlier row per side: a count still at 1 afterwards shows that the failed run did not
    // leave the table emptied or added to.
    platform::db::Connection(login.company.path())
        .execute(QStringLiteral("INSERT INTO vu_jct_UE (UTILIZATOR, NDP) VALUES ('admin', 'P1');"
                                "INSERT INTO vu_jvt_UE (UTILIZATOR, NDP) VALUES ('admin', 'F1')"));
    // Each side fails in two ways, by an empty key account and by a journal text without a code.
    // Purchases report in a standard message whose title names the procedure; sales use a program
    // message that names the procedure and form in its text.
    const struct {
        Parte parte;
        bool faraCod;  // else the side's key account left empty
        DialogRequest::Kind fel;
        const char* text;
        const char* titlu;
    } cazuri[] = {
        {Parte::Cumparari, false, DialogRequest::Kind::StandardMessage, "", "JCOMTVA_UE"},
        {Parte::Cumparari, true, DialogRequest::Kind::StandardMessage,
         "5 - Invalid procedure call or argument", "JCOMTVA_UE"},
        {Parte::Vanzari, false, DialogRequest::Kind::ProgramMessage,
         " in procedura JVTVA_UE din Form frmRapJVTVA", ""},
        {Parte::Vanzari, true, DialogRequest::Kind::ProgramMessage,
         "Eroare 5 - Invalid procedure call or argument in procedura JVTVA_UE din Form "
         "frmRapJVTVA",
         ""},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(std::string(c.titlu) + c.text);
        // A reference to the global itself, so clearing it changes what the run reads; the saved
        // value is put back at the end of the pass for the next case.
        QString& cont = c.parte == Parte::Cumparari ? data::ContFurnizori : data::ContClienti;
        const QString pus = cont;
        if (!c.faraCod) cont.clear();
        DialogJurnal& d = open(c.parte);
        if (c.faraCod) {
            // The tick comes first because the list's text counts only while one journal is asked
            // for. This text has no "-", so no code can be taken from it.
            d.ckbJurnal->click();
            d.cboJurnal->setEditText(QStringLiteral("0_Nu exista inregistrari !"));
        }
        // Drops earlier requests so that the count of one below covers the click alone.
        responder.clear();
        d.CmdJTVAOKu->click();
        ASSERT_EQ(responder.requests().size(), 1u);
        const DialogRequest& r = responder.last();
        EXPECT_EQ(r.kind, c.fel);
        EXPECT_TRUE(r.text.contains(QLatin1String(c.text))) << r.text.toStdString();
        if (c.fel == DialogRequest::Kind::StandardMessage) {
            EXPECT_EQ(r.title, QLatin1String(c.titlu));
            EXPECT_EQ(r.icon, QStringLiteral("critical"));
        }
        // The dialog stays open after the error and no journal window has joined it.
        EXPECT_EQ(windows(), QStringList{d.objectName()});
        EXPECT_EQ(rowsOf(c.parte), 1);
        d.cmdAnulare->click();
        cont = pus;
    }
}

// From the menu to the listing: a month's purchase in journal C01, "Ok", its row and total in the
// journal window, then "Listare": the preview and the journal's HTML file where the user chose.
TEST_F(JournalDialogs, AMonthFromTheMenuToItsListing) {
    // Holds the listing's HTML file and is removed with it when the test ends.
    QTemporaryDir programFolder;
    // A balanced invoice: 1000 on 371 plus 190 on 4426 equals the 1190 owed on 401, and 190 is 19%
    // of 1000. The base and VAT lines share TVA_LINREF 1, and the document's date falls within the
    // March period chosen below.
    platform::db::Connection(login.company.path())
        .execute(QStringLiteral(
            "UPDATE Vu_JUR SET FEL = 3 WHERE COD = 'C01';"
            "DELETE FROM vu_COTE; INSERT INTO vu_COTE (COD, CONT, PROCENT) VALUES (1, '4426', 19);"
            "INSERT INTO Vu_TER (COD, NUME, TIP, CODFISCAL) VALUES (901, 'FURNIZOR SRL', 'F', "
            "'RO9');"
            "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, DOC, CONT, DEBIT, CREDIT, TERT,"
            " TVA_LINREF, COTATVA) VALUES"
            " (1, 1, 'C01', '2026-03-10', 'F1', '401', 0, 1190, 901, NULL, NULL),"
            " (1, 2, 'C01', '2026-03-10', 'F1', '371', 1000, 0, 901, 1, NULL),"
            " (1, 3, 'C01', '2026-03-10', 'F1', '4426', 190, 0, 901, 1, 19)"));
    DialogJurnal& d = open(Parte::Cumparari);
    d.DTPickerdela->setDate(QDate(2026, 3, 1));
    d.DTPickerla->setDate(QDate(2026, 3, 31));
    d.CmdJTVAOKu->click();
    auto* w = qobject_cast<vat::ui::FereastraJurnal*>(main.mdiArea->activeSubWindow()->widget());
    ASSERT_TRUE(w);
    auto* model = qobject_cast<controls::WriteThroughModel*>(w->grila->model());
    ASSERT_TRUE(model);
    EXPECT_EQ(w->grila->objectName(), QStringLiteral("TDB_Ordin_1372"));
    EXPECT_EQ(model->index(0, model->columnOfField(QStringLiteral("NUME"))).data().toString(),
              QStringLiteral("FURNIZOR SRL"));
    // With a single row in the period, the footer's sum equals that invoice's total, 1190, written
    // with a dot for thousands and a comma for decimals.
    EXPECT_EQ(w->grila->footerText(model->columnOfField(QStringLiteral("TOTAL"))),
              QStringLiteral("1.190,00"));
    // COL7 holds the VAT whose base stands in COL6 under this layout, so it must sum to the 190
    // posted on 4426.
    EXPECT_EQ(w->grila->footerText(model->columnOfField(QStringLiteral("COL7"))),
              QStringLiteral("190,00"));

    responder.clear();
    testsupport::answerListing(responder, 3,
                               programFolder.filePath(QStringLiteral("Jurnal_Cumparari.htm")));
    w->cmdListare->click();
    // The requests are the listing's alone after the clear above. The count is asserted first
    // because the next line indexes the second one, the preview.
    ASSERT_EQ(responder.requests().size(), 3u);
    EXPECT_EQ(responder.requests()[1].kind, DialogRequest::Kind::Preview);
    QFile html(programFolder.filePath(QStringLiteral("Jurnal_Cumparari.htm")));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    // Finding the formatted total in the file shows that the listing carries the journal's figures
    // and not just its headings.
    EXPECT_TRUE(html.readAll().contains("1.190,00"));
}

// A login typed with blanks builds and records the journals under the trimmed name, the key
// the declarations read.
TEST_F(JournalDialogs, TheRunsAreKeptUnderTheTrimmedLogin) {
    // Set after the fixture's login, so the dialogs opened below see the name with its blanks; the
    // request must already carry "ana".
    data::NumeUtilizator = QStringLiteral(" ana ");
    for (const Parte parte : {Parte::Cumparari, Parte::Vanzari}) {
        DialogJurnal& d = open(parte);
        d.DTPickerdela->setDate(QDate(2026, 3, 1));
        d.DTPickerla->setDate(QDate(2026, 3, 31));
        EXPECT_EQ(d.cerere().utilizator, QStringLiteral("ana"));
        d.CmdJTVAOKu->click();
    }
    // Put back for whatever runs next, since the name is program-wide and the other tests look for
    // "admin".
    data::NumeUtilizator = QStringLiteral("admin");
    platform::db::Connection db(login.company.path());
    for (const auto jurnal : {data::JurnalTva::Cumparari, data::JurnalTva::Vanzari}) {
        // Looked up by the trimmed name: a run recorded under " ana " would not be found here. The
        // dates confirm that the record holds the chosen month rather than the dialog's default
        // period.
        const auto rulare = data::rulareJurnal(db, QStringLiteral("ana"), jurnal);
        ASSERT_TRUE(rulare);
        EXPECT_EQ(rulare->de, QDate(2026, 3, 1));
        EXPECT_EQ(rulare->panaLa, QDate(2026, 3, 31));
    }
    for (const DialogRequest& r : responder.requests()) ADD_FAILURE() << r.text.toStdString();
}
