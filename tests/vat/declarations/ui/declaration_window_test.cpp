/*
 * Drives the tax declaration window through the main window's command and compares what its two
 * grids show with what the database holds. The fixture builds a logged-in company, a second
 * connection to its database, a responder for the dialogs and the main window, anew for each test.
 * Tests type or click in the grids, then read the result three ways: the cell texts and footer,
 * SQL over VU_LDECIMP and VU_tmp_IMPOZIT, and the dialogs the responder recorded. Opening the
 * window creates the rows, so statements that change existing lines or payments come after a first
 * opening.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "controls/WriteThroughModel.h"
#include "controls/ui/GridView.h"
#include "controls/ui/OptionalDateEdit.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "shell/ui/frmMain.h"
#include "support/LoggedInCompany.h"
#include "support/Messages.h"
#include "support/ReportTexts.h"
#include "support/ui/GridEditing.h"
#include "support/ui/Screenshot.h"
#include "support/ui/WindowFit.h"
#include "vat/declarations/ui/DeclarationCommands.h"
#include "vat/declarations/ui/frmRapDeclarImpozitListFinal.h"

using platform::DialogRequest;
using vat::declarations::ui::frmRapDeclarImpozitListFinal;

namespace {

// The main window with the declarations' commands over a company of ALFA SRL, fiscal code
// "RC", logged in as "ana" (typed with blanks); every dialog answered by the responder.
class DeclarationWindow : public ::testing::Test {
protected:
    // The members are built in the order they are declared, so login must stay above db, which
    // opens the database at login's path. Destruction runs in reverse: the main window goes first,
    // while the responder and the connection still exist.
    DeclarationWindow() : db(login.company.path()) {
        // ExportWritesTheFileOrSaysWhyNot relies on this name: it becomes the folder
        // "Declaratii/ALFA SRL/2024/03".
        db.execute(QStringLiteral("UPDATE Vu_Info SET DENUMIRE = 'ALFA SRL', CODFISCAL = 'RC'"));
        // The size is fixed before the window is shown, so the fit checks and screenshots don't
        // depend on the machine's screen.
        main.setGeometry(QRect(QPoint(0, 0), testsupport::kScreenSize));
        main.show();
    }

    // Returns whatever window is active in the MDI area once the command has run, so a second call
    // gives the same object when the command only brings the open window forward. The check is an
    // EXPECT because a fatal gtest assertion can't stand in a function that returns a value.
    frmRapDeclarImpozitListFinal& open() {
        main.command(QStringLiteral("mnumnuRapmnuRapImp"))->trigger();
        auto* w =
            qobject_cast<frmRapDeclarImpozitListFinal*>(main.mdiArea->activeSubWindow()->widget());
        EXPECT_TRUE(w);
        return *w;
    }

    // The grid must already have a WriteThroughModel: the cast's result is dereferenced without a
    // test for null.
    static controls::WriteThroughModel& model(const controls::GridView& grid) {
        return *qobject_cast<controls::WriteThroughModel*>(grid.model());
    }

    // The shown texts of a field's column.
    static QStringList column(const controls::GridView& grid, const QString& field) {
        // Reads the display role, so the texts are formatted as the user sees them ("0,00"),
        // unlike the raw values that table() returns ("0.0"). They come in row order, which lets
        // tests compare whole lists or index by row.
        const controls::WriteThroughModel& m = model(grid);
        QStringList texts;
        for (int row = 0; row < m.rowCount(); ++row)
            texts << m.index(row, m.columnOfField(field)).data().toString();
        return texts;
    }

    // The total under VALOARE in the amounts grid, as formatted text such as "1.500,49".
    static QString footer(const frmRapDeclarImpozitListFinal& w) {
        return w.dbgDecIMP->footerText(
            model(*w.dbgDecIMP).columnOfField(QStringLiteral("VALOARE")));
    }

    // Returns a single value as text, so the queries fold several rows into one with group_concat
    // or COUNT. It reads through the fixture's own connection, which shows that an amount has
    // really reached the table and not just the model.
    QString table(const QString& sql) { return db.scalar(sql).toText(); }

    // The blanks around the name are deliberate: the first test expects the lines to be stored
    // under "ana".
    testsupport::LoggedInCompany login{QStringLiteral(" ana ")};
    platform::db::Connection db;
    platform::ScriptedResponder responder;
    shell::frmMain main{{vat::declarations::commands()}};
};

QStringList repeated(const QString& text, int times) {
    QStringList texts;
    for (int i = 0; i < times; ++i) texts << text;
    return texts;
}

}  // namespace

// The first opening makes the user's 34 zero lines and the 16 payment rows (the table held one);
// the window fits the main window and comes forward again when reopened.
TEST_F(DeclarationWindow, FirstOpeningShows34ZeroLinesAnd16PaymentRows) {
    // A leftover payment of 5 in row 1. The 16 zero payments expected below show that opening
    // replaces it and doesn't just add the missing rows. Index is an SQL keyword, hence the
    // quotes.
    db.execute(QStringLiteral("INSERT INTO VU_tmp_IMPOZIT (\"Index\", Valoare) VALUES (1, 5)"));
    frmRapDeclarImpozitListFinal& w = open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Completare Declaratie de Impozit"));
    QStringList numbers;
    // Doubles as the expected payment indexes further down, where mid(0, 16) keeps 1 to 16.
    for (int nr = 1; nr <= 34; ++nr) numbers << QString::number(nr);
    EXPECT_EQ(column(*w.dbgDecIMP, QStringLiteral("NR")), numbers);
    EXPECT_EQ(column(*w.dbgDecIMP, QStringLiteral("VALOARE")),
              repeated(QStringLiteral("0,00"), 34));
    EXPECT_EQ(footer(w), QStringLiteral("0,00"));
    // Each line beside its name on the form: its section's letter and its caption, the whole
    // section heading in the tip; a line without a caption named by its section.
    const struct {
        int nr;
        const char* name;
        // Only the beginning of the heading, since the tip is compared with startsWith.
        const char* section;
    } lines[] = {
        {1, "A. Datorat cumulat, la sfarsitul perioadei precedente", "A. IMPOZIT PE PROFIT"},
        {5, "B. Accize din vanzarea uleiurilor minerale", "B. ACCIZE"},
        {9, "C. Datorat pentru perioada de raportare", "C. IMPOZIT LA TITEIUL"},
        {19, "F. Datorat pentru perioada de raportare", "F. IMPOZIT PE VENITURILE MICRO"},
        {33, "J. ALTE IMPOZITE SI TAXE DATORATE BUGETULUI DE STAT", "J. ALTE IMPOZITE"},
    };
    const controls::WriteThroughModel& sume = model(*w.dbgDecIMP);
    EXPECT_EQ(sume.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Denumire"));
    for (const auto& line : lines) {
        const QModelIndex cell = sume.index(line.nr - 1, 1);
        EXPECT_EQ(cell.data().toString(), QString::fromLatin1(line.name)) << line.nr;
        EXPECT_TRUE(cell.data(Qt::ToolTipRole).toString().startsWith(QLatin1String(line.section)))
            << line.nr;
        EXPECT_FALSE(sume.flags(cell) & Qt::ItemIsEditable) << line.nr;
    }
    // One text checks both facts: the count of lines joined to the user name. USERNAME stands
    // outside an aggregate, so SQLite takes it from one of the rows.
    EXPECT_EQ(table(QStringLiteral("SELECT COUNT(*) || USERNAME FROM VU_LDECIMP")),
              QStringLiteral("34ana"));
    EXPECT_EQ(column(*w.grdImpozit, QStringLiteral("Index")), numbers.mid(0, 16));
    EXPECT_EQ(column(*w.grdImpozit, QStringLiteral("Valoare")),
              repeated(QStringLiteral("0,00"), 16));
    EXPECT_EQ(w.cmdExport->text(), QStringLiteral(" Export TXT"));
    EXPECT_EQ(w.CmdReset->toolTip(), QStringLiteral("Initializare caseta de impozite platite"));
    EXPECT_TRUE(testsupport::fitsInside(*main.mdiArea->activeSubWindow(),
                                        main.mdiArea->viewport()->rect()));
    EXPECT_TRUE(testsupport::hasTitleAndCloseOnly(*main.mdiArea->activeSubWindow()));
    ASSERT_FALSE(
        testsupport::saveScreenshot(*main.mdiArea->activeSubWindow(), QStringLiteral("frmDecl100"))
            .isEmpty());

    // Reopening must give back the same object and leave one subwindow, so no second window edits
    // the same rows.
    EXPECT_EQ(&open(), &w);
    EXPECT_EQ(main.mdiArea->subWindowList().size(), 1);
    // No dialog is expected in this test; any that was asked is reported with its own text.
    for (const DialogRequest& r : responder.requests()) ADD_FAILURE() << r.text.toStdString();
}

// A typed amount goes into the table at once and the footer shows the total, a cleared one
// written as 0. The button that sets the lines back to 0 says so; with amounts typed it asks
// first, default "Nu", and "Nu" keeps them; "Da" sets them and the footer back to 0.
TEST_F(DeclarationWindow, AmountsWrittenAsTypedAndCalculSetsThemBackTo0) {
    frmRapDeclarImpozitListFinal& w = open();
    QTableView* grid = w.dbgDecIMP->table();
    const int valoare = model(*w.dbgDecIMP).columnOfField(QStringLiteral("VALOARE"));
    testsupport::typeCell(grid, 0, valoare, QStringLiteral("1500,49"));
    testsupport::typeCell(grid, 33, valoare, QStringLiteral("-0,49"));
    QCoreApplication::processEvents();
    EXPECT_EQ(table(QStringLiteral("SELECT group_concat(VALOARE, ' ') FROM VU_LDECIMP "
                                   "WHERE NR IN (1, 34)")),
              QStringLiteral("1500.49 -0.49"));
    EXPECT_EQ(footer(w), QStringLiteral("1.500,00"));
    // An empty text clears the cell. The typeof below tells a real 0.0 from a NULL or an empty
    // string, which the grid alone might not distinguish.
    testsupport::typeCell(grid, 33, valoare, QString());
    QCoreApplication::processEvents();
    EXPECT_EQ(table(QStringLiteral("SELECT typeof(VALOARE) || ' ' || VALOARE FROM VU_LDECIMP "
                                   "WHERE NR = 34")),
              QStringLiteral("real 0.0"));
    EXPECT_EQ(footer(w), QStringLiteral("1.500,49"));

    EXPECT_EQ(w.cmdCalcul->text(), QStringLiteral("Sume la 0"));
    // The amount still being typed counts among those the question names.
    grid->setCurrentIndex(grid->model()->index(4, valoare));
    grid->edit(grid->currentIndex());
    QWidget* editor = testsupport::openEditor(grid);
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("7"));
    w.cmdCalcul->click();
    const QString question = QStringLiteral(
        "Sumele datorate introduse pe 2 din cele 34 de linii vor fi puse pe 0. "
        "Continuati ?|292|Dureska");
    // No answer was scripted, so this click takes the default. The amounts stay, the 7 is now in
    // the table, and the footer is 1500,49 + 7 = 1507,49.
    EXPECT_EQ(testsupport::takeMessages(responder), QStringList{question});
    EXPECT_EQ(table(QStringLiteral("SELECT group_concat(VALOARE, ' ') FROM VU_LDECIMP "
                                   "WHERE NR IN (1, 5)")),
              QStringLiteral("1500.49 7.0"));
    EXPECT_EQ(footer(w), QStringLiteral("1.507,49"));

    // Must be set before the click, because the question is asked and answered while click() is
    // still running.
    responder.answer(platform::kAnswerYes);
    w.cmdCalcul->click();
    EXPECT_EQ(testsupport::takeMessages(responder), QStringList{question});
    // A count of 34 also shows that the lines are set to 0 and not deleted.
    EXPECT_EQ(table(QStringLiteral("SELECT COUNT(*) FROM VU_LDECIMP WHERE VALOARE = 0")),
              QStringLiteral("34"));
    EXPECT_EQ(column(*w.dbgDecIMP, QStringLiteral("VALOARE")),
              repeated(QStringLiteral("0,00"), 34));
    EXPECT_EQ(footer(w), QStringLiteral("0,00"));
}

// An amount that is no number, or lies beyond 999.999.999.999,99, is refused with a message in
// both grids, the limit named for the latter: the cell, the table and the footer keep the amount
// they had.
TEST_F(DeclarationWindow, WhatIsNoAmountIsRefused) {
    frmRapDeclarImpozitListFinal& w = open();
    QTableView* sume = w.dbgDecIMP->table();
    const int valoare = model(*w.dbgDecIMP).columnOfField(QStringLiteral("VALOARE"));
    // A valid amount to fall back on: a refusal must bring back 12, not 0.
    testsupport::typeCell(sume, 0, valoare, QStringLiteral("12"));
    QCoreApplication::processEvents();
    QTableView* plati = w.grdImpozit->table();
    const int plata = model(*w.grdImpozit).columnOfField(QStringLiteral("Valoare"));
    const QString numar = QStringLiteral("Va rugam introduceti o valoare numerica !|16|Dureska");
    const QString limita = QStringLiteral(
        "Suma trebuie sa fie cuprinsa intre -999.999.999.999,99 si 999.999.999.999,99 "
        "!|16|Dureska");
    // refusal is a reference to numar or limita, so both must be declared before this table and
    // outlive it.
    const struct {
        const char* typed;
        // 1.000.000.000.000 is just 0,01 above the limit, and its negative just 0,01 below the
        // lower one.
        const QString& refusal;
    } cases[] = {{"12abc", numar}, {"1.000.000.000.000", limita}, {"-1.000.000.000.000", limita}};
    for (const auto& [typed, refusal] : cases) {
        testsupport::typeCell(sume, 0, valoare, QString::fromLatin1(typed));
        testsupport::typeCell(plati, 0, plata, QString::fromLatin1(typed));
        // Leaving the payment's row must not raise the refusal again: the list below allows one
        // message from the amounts grid and one from the payments grid.
        plati->setCurrentIndex(plati->model()->index(1, plata));
        QCoreApplication::processEvents();
        EXPECT_EQ(testsupport::takeMessages(responder), (QStringList{refusal, refusal})) << typed;
        // Joining an empty string turns the number into text, so a stored 12 reads "12.0".
        EXPECT_EQ(table(QStringLiteral("SELECT VALOARE || '' FROM VU_LDECIMP WHERE NR = 1")),
                  QStringLiteral("12.0"));
        EXPECT_EQ(table(QStringLiteral("SELECT Valoare || '' FROM VU_tmp_IMPOZIT "
                                       "WHERE \"Index\" = 1")),
                  QStringLiteral("0.0"));
        EXPECT_EQ(column(*w.dbgDecIMP, QStringLiteral("VALOARE"))[0], QStringLiteral("12,00"));
        EXPECT_EQ(footer(w), QStringLiteral("12,00"));
    }
}

// A click in "Data platii" opens a date box on the cell's date; left untouched, the cell keeps
// its date (or none); a date picked is written. Other columns open no date box.
TEST_F(DeclarationWindow, ThePaymentDateBoxWritesOnlyAChosenDate) {
    // The first opening creates the 16 payment rows. Only then can the date be put straight into
    // row 1, and the window is opened again to load it.
    open().cmdAnulare->click();
    db.execute(QStringLiteral("UPDATE VU_tmp_IMPOZIT SET Data = '2024-03-05' WHERE \"Index\" = 1"));
    frmRapDeclarImpozitListFinal& w = open();
    QTableView* grid = w.grdImpozit->table();
    const int data = model(*w.grdImpozit).columnOfField(QStringLiteral("Data"));
    // Clicks the middle of a cell and returns its date box, or null when the open editor is of
    // another kind or there is none. The click also leaves the box opened before it, which is how
    // the tests below finish an edit.
    const auto clickCell = [&](int row, int column) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(row, column)).center());
        QCoreApplication::processEvents();
        return qobject_cast<controls::OptionalDateEdit*>(testsupport::openEditor(grid));
    };

    controls::OptionalDateEdit* box = clickCell(0, data);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->date(), std::optional<QDate>(QDate(2024, 3, 5)));
    box = clickCell(1, data);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->date(), std::nullopt);
    // Moving on from row 1 closes its empty box untouched; the "-" expected for that payment below
    // shows that no date was written.
    EXPECT_EQ(clickCell(2, data - 1), nullptr);
    box = clickCell(2, data);
    ASSERT_NE(box, nullptr);
    // The box on an empty cell holds no date, so it is ticked before one is set.
    box->checkBox()->setChecked(true);
    box->dateEdit()->setDate(QDate(2024, 3, 20));
    ASSERT_FALSE(testsupport::saveScreenshot(*main.mdiArea->activeSubWindow(),
                                             QStringLiteral("frmDecl100Data"))
                     .isEmpty());
    // Leaves the date box so that its date is written; the query below would otherwise run with
    // the edit still open.
    clickCell(5, data + 1);
    // group_concat skips NULL, so COALESCE keeps the undated second payment visible as "-". The
    // inner query fixes the order of the rows. The result reads as three values: 2024-03-05, none,
    // 2024-03-20.
    EXPECT_EQ(table(QStringLiteral("SELECT group_concat(COALESCE(Data, '-'), ' ') FROM (SELECT "
                                   "Data FROM VU_tmp_IMPOZIT WHERE \"Index\" <= 3 "
                                   "ORDER BY \"Index\")")),
              QStringLiteral("2024-03-05 - 2024-03-20"));
    EXPECT_EQ(column(*w.grdImpozit, QStringLiteral("Data")).mid(0, 3),
              (QStringList{"05.03.2024", "", "20.03.2024"}));

    // Clears the dates without asking: the loop at the end fails on any dialog.
    w.CmdReset->click();
    EXPECT_EQ(table(QStringLiteral("SELECT COUNT(*) FROM VU_tmp_IMPOZIT WHERE Data IS NULL")),
              QStringLiteral("16"));
    EXPECT_EQ(column(*w.grdImpozit, QStringLiteral("Data")), repeated(QString(), 16));
    for (const DialogRequest& r : responder.requests()) ADD_FAILURE() << r.text.toStdString();
}

// "Listare" previews the form of the picked month with the amounts and payments as typed, an
// open date box's date included; without the company row it reports the failure and shows no
// preview.
TEST_F(DeclarationWindow, ListarePreviewsTheFormOfThePickedMonth) {
    frmRapDeclarImpozitListFinal& w = open();
    w.LunaAn->setDate(QDate(2024, 10, 1));
    testsupport::typeCell(w.dbgDecIMP->table(), 1,
                          model(*w.dbgDecIMP).columnOfField(QStringLiteral("VALOARE")),
                          QStringLiteral("12,5"));
    // A payment whose date box is still open when "Listare" is pressed.
    QTableView* plati = w.grdImpozit->table();
    testsupport::typeCell(plati, 0, model(*w.grdImpozit).columnOfField(QStringLiteral("Valoare")),
                          QStringLiteral("7"));
    const QModelIndex data =
        plati->model()->index(0, model(*w.grdImpozit).columnOfField(QStringLiteral("Data")));
    QTest::mouseClick(plati->viewport(), Qt::LeftButton, {}, plati->visualRect(data).center());
    QCoreApplication::processEvents();
    auto* box = qobject_cast<controls::OptionalDateEdit*>(testsupport::openEditor(plati));
    ASSERT_NE(box, nullptr);
    box->checkBox()->setChecked(true);
    // Nothing is clicked between this and "Listare", so the command itself has to take the date
    // from the open box; lblIRS2 shows whether it did.
    box->dateEdit()->setDate(QDate(2024, 10, 5));
    w.cmdListare->click();
    const platform::report::Document* form = testsupport::lastPreview(responder);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(responder.last().title,
              QStringLiteral("Declaratie Obligatii de plata la Bugetul de Stat"));
    EXPECT_EQ(testsupport::controlTexts(*form, QStringLiteral("lblLunaN")),
              QStringList{QStringLiteral("octombrie")});
    EXPECT_EQ(testsupport::controlTexts(*form, QStringLiteral("lblLunaNR")),
              QStringList{QStringLiteral("10")});
    EXPECT_EQ(testsupport::controlTexts(*form, QStringLiteral("lblV2")),
              QStringList{QStringLiteral("12,50")});
    EXPECT_EQ(testsupport::controlTexts(*form, QStringLiteral("lblV35")),
              QStringList{QStringLiteral("12,50")});
    EXPECT_EQ(testsupport::controlTexts(*form, QStringLiteral("lblIRS2")),
              QStringList{QStringLiteral("05.10.2024")});
    EXPECT_EQ(testsupport::controlTexts(*form, QStringLiteral("lblIRS3")),
              QStringList{QStringLiteral("7,00")});
    // Drops the preview already checked, so that what follows is judged on the second click alone.
    // The reads of form have to stay above this.
    responder.clear();

    // The window stays open, so the failure shows that the company row is read again at each
    // listing.
    db.execute(QStringLiteral("DELETE FROM Vu_Info"));
    w.cmdListare->click();
    const QStringList messages = testsupport::takeMessages(responder);
    ASSERT_EQ(messages.size(), 1);
    // The error's number and the line after "Linia: " are left out of the comparison; only the
    // fixed parts of the message are checked.
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Eroare ")));
    EXPECT_TRUE(messages[0].contains(QStringLiteral(
        " in procedura cmdListare_Click din Form frmRapDeclarImpozitListFinal Linia: ")))
        << messages[0].toStdString();
}

// " Export TXT" writes the month's file and says which file in which folder; a missing line is
// refused with no folder made; a failure is reported naming pExport.
TEST_F(DeclarationWindow, ExportWritesTheFileOrSaysWhyNot) {
    frmRapDeclarImpozitListFinal& w = open();
    w.LunaAn->setDate(QDate(2024, 3, 1));
    w.cmdExport->click();
    // The month gives both names: March 2024 becomes the folder 2024/03 and the 0324 in the file
    // name. folder() is joined without a separator, so it must end in one.
    const QString folder = login.company.folder() + QStringLiteral("Declaratii/ALFA SRL/2024/03");
    EXPECT_EQ(testsupport::takeMessages(responder),
              QStringList{QStringLiteral("Declaratie terminata! Fisierul 100_0324_JC.txt a fost "
                                         "generat in catalogul ") +
                          folder + QStringLiteral(".|64|Dureska")});
    QFile file(folder + QStringLiteral("/100_0324_JC.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("100,C,03,2024,,"));
    // The whole tree goes, or the check below that a refused export makes no folder would find
    // this one.
    QDir(login.company.folder() + QStringLiteral("Declaratii")).removeRecursively();

    // With 33 lines left, the export must stop before it creates anything.
    db.execute(QStringLiteral("DELETE FROM VU_LDECIMP WHERE NR = 34"));
    w.cmdExport->click();
    EXPECT_EQ(testsupport::takeMessages(responder),
              QStringList{QStringLiteral("Nu s-a calculat bine declaratia de impozit|16|Dureska")});
    EXPECT_FALSE(QDir(login.company.folder() + QStringLiteral("Declaratii")).exists());

    // Puts the deleted line back: with it still missing, the next export would end in the refusal
    // above and not reach the error tested here. The amounts are all 0, so no question is asked,
    // and the single message below confirms it.
    w.cmdCalcul->click();
    // The company's name is part of the folder's path, so a NULL makes the export itself fail.
    db.execute(QStringLiteral("UPDATE Vu_Info SET DENUMIRE = NULL"));
    w.cmdExport->click();
    const QStringList messages = testsupport::takeMessages(responder);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Eroare 94 - ")));
    EXPECT_TRUE(messages[0].contains(
        QStringLiteral(" in procedura pExport din Form frmRapDeclarImpozitListFinal Linia: ")))
        << messages[0].toStdString();
}
